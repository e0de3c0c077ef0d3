/*
 * Turns termination signals into calls on an ordinary thread by way of a pipe. The handler writes
 * the signal's number to one end; Watch blocks on the other and calls onSignal_. Byte 0, which is
 * no signal's number, tells Watch to stop. Pipe and thread exist before the handlers are
 * installed, and the destructor takes things down in the opposite order.
 */
#include "host/recovery/termination_signals.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace zorva::recovery {

namespace {

constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// The handler's only state: where to write. Set before the handlers are installed.
std::atomic<int> signalPipe{-1};

void OnSignal(int signal) {
  // The write may change errno while the interrupted code is still about to read it.
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  const int fd = signalPipe.load();
  if (fd >= 0) {
    [[maybe_unused]] const ssize_t ignored = ::write(fd, &number, 1);
  }
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal)
    : onSignal_(std::move(onSignal)) {
  // Without a pipe no handler is installed, and the signals keep the effect they had.
  if (::pipe2(pipe_, O_CLOEXEC) != 0) return;
  signalPipe.store(pipe_[1]);
  watcher_ = std::thread([this] { Watch(); });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : Signals) ::sigaction(s, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  for (int s : Signals) ::signal(s, SIG_DFL);
  signalPipe.store(-1);
  if (watcher_.joinable()) {
    const unsigned char stop = 0;
    [[maybe_unused]] const ssize_t ignored = ::write(pipe_[1], &stop, 1);
    // Joined before the pipe is closed, so Watch cannot read from a closed descriptor.
    watcher_.join();
  }
  for (int fd : pipe_)
    if (fd >= 0) ::close(fd);
}

void TerminationSignals::Watch() {
  bool ending = false;
  for (;;) {
    unsigned char number = 0;
    const ssize_t n = ::read(pipe_[0], &number, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || number == 0) return;
    if (ending) EndBy(number);
    ending = true;
    onSignal_(number);
  }
}

// The default action is restored first, or raise would only run OnSignal again. Unblocking matters
// too, since a blocked signal would stay pending. If raise returns, the exit status still names
// the signal: 128 + 15 = 143 for SIGTERM.
void TerminationSignals::EndBy(int signal) {
  ::signal(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);  // a signal whose default is to be ignored
}

}  // namespace zorva::recovery
