// The progress line of a long run, with the clock and the terminal made up by the test; and a
// whole run with one, whose standard output stays what it always was.
#include "converter/progress.h"

#include <errno.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "converter/converter.h"
#include "host/files/dos_file_service.h"
#include "support/temp_dir.h"

namespace datinc {
namespace {

constexpr uint64_t MiB = 1024 * 1024;

struct ProgressRun {
  double now = 0;
  std::ostringstream err;
  Progress progress;
  explicit ProgressRun(Progress::Terminal t) : progress(err, t, [this] { return now; }) {}
  void At(double seconds) { now = seconds; }
};

std::string Clear(size_t width) {
  std::string line(width + 2, ' ');
  line.front() = line.back() = '\r';
  return line;
}

TEST(ProgressTest, OnATerminalAfterASecondRedrawnAtMostTenTimesASecondThenCleared) {
  ProgressRun run({true, 80});
  run.progress.Start(3 * MiB);
  run.progress.File("a.bin");
  run.At(0.5);
  run.progress.Advance(MiB);
  EXPECT_EQ(run.err.str(), "") << "nothing within the first second";
  run.At(1.2);
  run.progress.Advance(MiB);
  const std::string first = "\r2.0 MiB of 3.0 MiB (66%)  a.bin";
  EXPECT_EQ(run.err.str(), first);
  run.At(1.25);
  run.progress.Advance(MiB / 2);
  EXPECT_EQ(run.err.str(), first) << "not redrawn within a tenth of a second";
  run.At(1.4);
  run.progress.File("much-longer-name.bin");
  const std::string second = "\r2.5 MiB of 3.0 MiB (83%)  much-longer-name.bin";
  run.At(1.6);
  run.progress.File("c.bin");
  const std::string third = "\r2.5 MiB of 3.0 MiB (83%)  c.bin";
  const std::string blanks(second.size() - third.size(), ' ');  // over the longer line's end
  EXPECT_EQ(run.err.str(), first + second + third + blanks);
  run.progress.Finish();
  run.progress.Finish();
  EXPECT_EQ(run.err.str(), first + second + third + blanks + Clear(third.size() - 1))
      << "cleared once";
  run.At(5);
  run.progress.Advance(MiB);
  EXPECT_TRUE(run.err.str().ends_with(Clear(third.size() - 1))) << "nothing after the end";
}

TEST(ProgressTest, NothingOffATerminalOrInAQuickRun) {
  for (bool terminal : {false, true}) {
    ProgressRun run({terminal, 80});
    run.progress.Start(MiB);
    run.progress.File("a.bin");
    run.At(terminal ? 0.99 : 30);
    run.progress.Advance(MiB);
    run.progress.Finish();
    EXPECT_EQ(run.err.str(), "") << (terminal ? "a quick run" : "off a terminal");
  }
}

TEST(ProgressTest, TheLineNeverWraps) {
  struct Case {
    const char* what;
    int columns;
    int64_t total;
    const char* line;
  } cases[] = {
      {"the name's end", 40, 3 * MiB, "1.0 MiB of 3.0 MiB (33%)  ...l\xC3\xA4tter.bin"},
      {"no room for the name", 27, 3 * MiB, "1.0 MiB of 3.0 MiB (33%)"},
      {"narrower than the figures", 12, 3 * MiB, "1.0 MiB of "},
      {"size unknown", 80, -1, "1.0 MiB  sprites/bl\xC3\xA4tter.bin"},
  };
  for (const Case& c : cases) {
    ProgressRun run({true, c.columns});
    run.progress.Start(c.total);
    run.progress.File("sprites/bl\xC3\xA4tter.bin");
    run.At(2);
    run.progress.Advance(MiB);
    EXPECT_EQ(run.err.str(), std::string("\r") + c.line) << c.what;
  }
}

TEST(ProgressTest, ControlCharactersOfANameNeverReachTheTerminal) {
  ProgressRun run({true, 80});
  run.progress.Start(-1);
  // An escape sequence, a line feed, DEL and a C1 control (CSI) in UTF-8; "ä" stays.
  run.progress.File(
      "a\x1b[2Jb\nc\x7f\xC2\x9B"
      "d\xC3\xA4.bin");
  run.At(2);
  run.progress.Advance(MiB);
  EXPECT_EQ(run.err.str(), "\r1.0 MiB  a?[2Jb?c??d\xC3\xA4.bin");
}

TEST(ByteCountTest, BytesThenBinaryUnits) {
  const std::pair<uint64_t, const char*> cases[] = {{0, "0 bytes"},
                                                    {1023, "1023 bytes"},
                                                    {1024, "1.0 KiB"},
                                                    {1536, "1.5 KiB"},
                                                    {3 * MiB, "3.0 MiB"},
                                                    {5 * 1024 * MiB, "5.0 GiB"},
                                                    {1024 * 1024 * MiB, "1.0 TiB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(ByteCount(bytes), text) << bytes;
}

// A whole run that takes long (every look at the clock is 0.6 s later): the files and their
// sizes come from the directory, standard output holds what it holds without a terminal, and
// the line is gone before the error message of a failed run.
TEST(ProgressTest, AWholeRunShowsTheFilesAndLeavesStandardOutputAlone) {
  zorva::testing::TempDir dir;
  dir.Put("a.bin", std::string(300000, 'a'));
  dir.Put("b.bin", std::string(700000, 'b'));
  for (bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "a read error in b.bin" : "a good run");
    dosfs::LowLevelIo io = dosfs::SystemIo();
    auto reads = std::make_shared<int>(0);
    if (fail) {
      io.read = [reads](int fd, void* d, size_t n) -> long {
        return ++*reads > 3 ? (errno = EIO, -1) : ::read(fd, d, n);
      };
    }
    dosfs::DosFileService files(io);
    std::ostringstream out, err;
    double now = 0;
    Progress progress(err, {true, 80}, [&now] { return now += 0.6; });
    const int code = RunConverter({dir / "*.BIN", dir / "ALL.INC"}, files, out, "test", &progress);
    if (fail) {
      EXPECT_EQ(code, 100);
      EXPECT_EQ(out.str(), "Runtime error 100: disk read error (" + (dir / "b.bin") + ")\n");
    } else {
      EXPECT_EQ(code, 0);
      EXPECT_EQ(out.str(), "");
      EXPECT_NE(err.str().find(" of 976.6 KiB ("), std::string::npos) << err.str();
      EXPECT_NE(err.str().find("  b.bin"), std::string::npos) << err.str();
    }
    EXPECT_NE(err.str().find("  a.bin"), std::string::npos) << err.str();
    // The end: a carriage return, blanks over the whole line, a carriage return.
    const std::string text = err.str();
    ASSERT_TRUE(text.ends_with(" \r")) << text;
    const size_t clear = text.rfind('\r', text.size() - 2);
    EXPECT_EQ(text.find_first_not_of(' ', clear + 1), text.size() - 1) << text;
    const size_t line = text.rfind('\r', clear - 1);
    EXPECT_GE(text.size() - clear, clear - line) << "blanks as wide as the line";
  }
}

}  // namespace
}  // namespace datinc
