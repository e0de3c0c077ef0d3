// datinc: files into one Pascal include file of assembler procedures.
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "converter/converter.h"
#include "converter/progress.h"
#include "editor/version.h"
#include "host/files/dos_file_service.h"

namespace {

datinc::Progress::Terminal StandardError() {
  datinc::Progress::Terminal t;
  t.isTerminal = ::isatty(STDERR_FILENO) == 1;
  winsize size{};
  // The width is asked of a real terminal alone; a failed call or a reported width of 0 leaves
  // t.columns at its default.
  if (t.isTerminal && ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
    t.columns = size.ws_col;
  return t;
}

// The steady clock does not step back when the system time is set; its starting point is
// arbitrary, so only differences between two calls mean anything.
double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  dosfs::DosFileService files;
  datinc::Progress progress(std::cerr, StandardError(), Seconds);
  int code = datinc::RunConverter(args, files, std::cout, zorva::ZorvaVersion, &progress);
  std::cout.flush();
  return code;
}
