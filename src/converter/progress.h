// The progress of a long run on standard error: one line, "12.5 MiB of 50.0 MiB (25%)  NAME",
// redrawn as the bytes go through and cleared at the end, so the terminal looks as if nothing
// had been there. Only on a terminal (a log or a pipe gets nothing) and only once the run has
// taken a second (a quick run shows nothing at all). Standard output never sees it.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace datinc {

class Progress {
 public:
  struct Terminal {
    bool isTerminal = false;  // is standard error a terminal
    int columns = 80;         // its width, so that the line never wraps
  };
  // clock: seconds since any fixed moment.
  Progress(std::ostream& err, Terminal terminal, std::function<double()> clock);

  // The bytes of all the inputs, when known (-1: not known).
  void Start(int64_t totalBytes);
  // Now converting this file.
  void File(std::string_view name);
  // More input bytes converted.
  void Advance(uint64_t bytes);
  // Clears the line if one is shown. Call before anything else is written to the terminal.
  void Finish();

 private:
  void MaybeShow();

  std::ostream& err_;
  Terminal terminal_;
  std::function<double()> clock_;
  double started_ = 0, shownAt_ = 0;
  bool shown_ = false, finished_ = false;
  int64_t total_ = -1;
  uint64_t done_ = 0;
  std::string file_;
  size_t width_ = 0;  // characters of the line now shown
};

// "512 bytes", "12.5 KiB", "3.0 MiB", "1.2 GiB".
std::string ByteCount(uint64_t bytes);

}  // namespace datinc
