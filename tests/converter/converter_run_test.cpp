// Input and output errors in the middle of a run, made to happen through the file service's
// system-call seam: the run stops with the error's number and leaves any old output as it was.
#include <errno.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "converter/converter.h"
#include "host/files/dos_file_service.h"
#include "support/case_label.h"
#include "support/temp_dir.h"

namespace datinc {
namespace {

using zorva::testing::CaseLabel;
using zorva::testing::TempDir;

struct MidRunCase {
  const char* label;
  bool fail_read;       // else the write fails
  size_t bytes_before;  // that pass before the failure
  std::string message;
  int exit_code;
  // GoogleTest prints the case through this function, so a failure shows the label and not the raw
  // bytes of the struct.
  friend void PrintTo(const MidRunCase& c, std::ostream* os) { *os << c.label; }
};

class MidRunError : public ::testing::TestWithParam<MidRunCase> {};

TEST_P(MidRunError, StopsAndKeepsTheOldOutput) {
  const MidRunCase& c = GetParam();
  TempDir dir;
  dir.Put("a.bin", std::string(5000, 'a'));
  dir.Put("b.bin", std::string(300000, 'b'));
  dir.Put("all.inc", "old");
  // The count is shared because the lambda is copied along with io: every copy must draw on one
  // budget that runs across both input files.
  auto budget = std::make_shared<size_t>(c.bytes_before);
  dosfs::LowLevelIo io = dosfs::SystemIo();
  auto fail_after = [budget](auto call) {
    return [budget, call](int fd, auto* data, size_t size) -> long {
      // The comma sets errno first and then yields -1, which is how a failed system call reports.
      if (*budget == 0) return errno = EIO, -1;
      // Cutting the call to what is left makes the failure start at an exact byte: with 3 left, a
      // call for 10 handles 3 and the next one fails.
      long n = call(fd, data, std::min(size, *budget));
      if (n > 0) *budget -= static_cast<size_t>(n);
      return n;
    };
  };
  if (c.fail_read)
    io.read = fail_after([](int fd, void* d, size_t n) { return ::read(fd, d, n); });
  else
    io.write = fail_after([](int fd, const void* d, size_t n) { return ::write(fd, d, n); });
  dosfs::DosFileService files(io);
  std::ostringstream out;
  std::string input = dir / "*.BIN", output = dir / "ALL.INC";
  EXPECT_EQ(RunConverter({input, output}, files, out, "test"), c.exit_code);
  // A read error names the input as it is found on disk, a write error the output as it was typed.
  EXPECT_EQ(out.str(), c.message + " (" + (c.fail_read ? dir / "b.bin" : output) + ")\n");
  EXPECT_EQ(dir.Get("all.inc"), "old");
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"a.bin", "all.inc", "b.bin"}));
}

// Reading stops 70000 bytes into b.bin, after the 5000 of a.bin. The text of a.bin takes 21917
// bytes, so a write budget of 100000 runs out in the second procedure. The whole text is 1334456
// bytes, so 1330000 runs out 4456 bytes before its end.
INSTANTIATE_TEST_SUITE_P(Cases, MidRunError,
                         ::testing::Values(MidRunCase{"ReadFailsInSecondFile", true, 5000 + 70000,
                                                      "Runtime error 100: disk read error", 100},
                                           MidRunCase{"WriteFailsInSecondFile", false, 100000,
                                                      "Runtime error 101: disk write error", 101},
                                           MidRunCase{"WriteFailsAtTheEnd", false, 1330000,
                                                      "Runtime error 101: disk write error", 101}),
                         CaseLabel());

}  // namespace
}  // namespace datinc
