// The signals that end a program from outside: SIGTERM, SIGHUP (a closed terminal), SIGINT
// (Ctrl+C) and SIGQUIT. While a TerminationSignals lives they do not end the program at once:
// the handler only writes the signal's number into a pipe, the one thing a handler may safely
// do, and a thread of its own passes it on, so the program can keep its unsaved work first.
#pragma once

#include <functional>
#include <thread>

namespace zorva::recovery {

class TerminationSignals {
 public:
  // onSignal runs on the watching thread, once per signal. A second signal while the first is
  // still being dealt with ends the program at once, so a program stuck on its way out can
  // still be stopped.
  explicit TerminationSignals(std::function<void(int)> onSignal);
  // The default handlers come back.
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // Ends the program as the signal would have had nothing caught it, so the parent sees the
  // usual exit status.
  [[noreturn]] static void EndBy(int signal);

 private:
  void Watch();

  std::function<void(int)> onSignal_;
  int pipe_[2] = {-1, -1};
  std::thread watcher_;
};

}  // namespace zorva::recovery
