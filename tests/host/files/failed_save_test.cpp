// A failed save must leave the old file exactly as it was and nothing else behind, whichever
// step of the write path fails.
#include <errno.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

#include "host/files/dos_file_service.h"
#include "host/files/save_support.h"
#include "support/temp_dir.h"

namespace dosfs {
namespace {

using zorva::testing::TempDir;

enum class Step { Write, Fsync, Close, Rename };

struct FaultCase {
  const char* label;
  Step step;
  // The errno the failing call leaves behind; dos_error is what the service must turn it into.
  int errno_value;
  // Counted over all writes together; 0 makes the very first one fail.
  size_t bytes_before_failure;  // for Step::Write
  int dos_error;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.label; }
};

// The real system calls, except the one chosen to fail.
LowLevelIo FailingIo(const FaultCase& c) {
  LowLevelIo io = SystemIo();
  // Shared, so that copies of the write function draw on one count.
  auto budget = std::make_shared<size_t>(c.bytes_before_failure);
  int e = c.errno_value;
  switch (c.step) {
    case Step::Write:
      io.write = [budget, e](int fd, const void* data, size_t size) -> long {
        if (*budget == 0) {
          errno = e;
          return -1;
        }
        // A request beyond the budget is cut short, as on a filling disk, and only the next call
        // fails. With 5 bytes left, a larger request writes 5 and the one after it returns -1.
        size_t n = std::min(size, *budget);
        *budget -= n;
        return ::write(fd, data, n);
      };
      break;
    case Step::Fsync:
      io.fsync = [e](int) { return errno = e, -1; };
      break;
    case Step::Close:
      // The descriptor is really closed first, or each run would leak one; errno is set afterwards
      // because close may change it.
      io.close = [e](int fd) { return ::close(fd), errno = e, -1; };
      break;
    case Step::Rename:
      io.rename = [e](int, const char*, const char*) { return errno = e, -1; };
      break;
  }
  return io;
}

// Eight faults, each with both kinds of temporary, make 16 runs.
class FailedSave : public ::testing::TestWithParam<std::tuple<FaultCase, testing::Temporaries>> {};

TEST_P(FailedSave, LeavesTheOldFileAndNoTemporary) {
  const FaultCase& c = std::get<0>(GetParam());
  TempDir dir;
  std::string old(3000, '\0');
  // Since 7 is odd, the pattern runs through all 256 byte values before repeating, so damaged or
  // shifted content shows.
  for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<char>(i * 7);
  dir.Put("pic.spr", old);

  DosFileService files(testing::IoWith(std::get<1>(GetParam()), FailingIo(c)));
  int error = -1;
  std::unique_ptr<OutputFile> out = files.Create(dir / "PIC.SPR", &error);
  ASSERT_NE(out, nullptr);
  // 24 MB, enough for the background writeback to be under way when the failure comes.
  std::vector<uint8_t> content(300000, 0x5A);
  bool written = out->Write(content.data(), 100000);
  // Stops at the first refused write. In full it comes to 24,100,000 bytes, which puts the
  // 20,000,000 of DiskFullLate within reach.
  for (int i = 0; i < 80 && written; ++i) written = out->Write(content.data(), content.size());
  // Commit stands first so that it runs even after a failed write. Faults in sync, close or rename
  // can't be counted on to show before it.
  EXPECT_FALSE(out->Commit() && written);
  EXPECT_EQ(out->LastError(), c.dos_error);
  // A failed file stays failed.
  EXPECT_FALSE(out->Write(content.data(), 1));
  EXPECT_FALSE(out->Commit());
  // Destroyed before the directory is examined, so that any cleanup left to the destructor has
  // happened.
  out.reset();

  EXPECT_EQ(dir.Get("pic.spr"), old);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"pic.spr"}));
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, FailedSave,
    ::testing::Combine(
        ::testing::Values(
            FaultCase{"DiskFullAtOnce", Step::Write, ENOSPC, 0, error::DiskWrite},
            FaultCase{"DiskFullMidway", Step::Write, ENOSPC, 150001, error::DiskWrite},
            FaultCase{"QuotaExceeded", Step::Write, EDQUOT, 70000, error::DiskWrite},
            FaultCase{"WriteIoError", Step::Write, EIO, 5, error::DiskWrite},
            FaultCase{"DiskFullLate", Step::Write, ENOSPC, 20000000, error::DiskWrite},
            FaultCase{"SyncIoError", Step::Fsync, EIO, 0, error::DiskWrite},
            FaultCase{"CloseIoError", Step::Close, EIO, 0, error::DiskWrite},
            FaultCase{"RenameRefused", Step::Rename, EACCES, 0, error::AccessDenied}),
        ::testing::Values(testing::Temporaries::Unnamed, testing::Temporaries::Named)),
    [](const auto& test) {
      // Gives names such as DiskFullMidwayNamed; the suffix keeps the two runs of a fault apart.
      return std::string(std::get<0>(test.param).label) + testing::Label(std::get<1>(test.param));
    });

TEST(FailedRead, ReportsADiskReadError) {
  TempDir dir;
  dir.Put("pic.spr", "abc");
  LowLevelIo io = SystemIo();
  // Only reading fails; the open is real, so OpenRead succeeds and the error must come from Read,
  // as -1 rather than the 0 of a file's end.
  io.read = [](int, void*, size_t) -> long { return errno = EIO, -1; };
  DosFileService files(io);
  std::unique_ptr<InputFile> in = files.OpenRead(dir / "pic.spr", nullptr);
  ASSERT_NE(in, nullptr);
  uint8_t b[4];
  EXPECT_EQ(in->Read(b, sizeof b), -1);
  EXPECT_EQ(in->LastError(), error::DiskRead);
}

// A real full disk: a 64 KB tmpfs, where mounting is allowed.
class SmallDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    // Reached only after a successful mount, since GTEST_SKIP returns from SetUp. TearDown runs
    // even for a skipped test and must not unmount then.
    mounted = true;
  }
  void TearDown() override {
    // Done here because dir is destroyed after TearDown, and a mount point can't be removed while
    // in use.
    if (mounted) ::umount(dir.path().c_str());
  }
  TempDir dir;
  bool mounted = false;
};

TEST_F(SmallDisk, FullDiskLeavesTheOldFile) {
  std::string old(20000, 'o');
  dir.Put("OUT.INC", old);
  DosFileService files;
  std::unique_ptr<OutputFile> out = files.Create(dir / "out.inc", nullptr);
  ASSERT_NE(out, nullptr);
  std::vector<uint8_t> content(100000, 'n');
  // The new 100000 bytes alone exceed the 65536 of the disk, so the save can't fit, whatever the
  // old file takes.
  bool ok = out->Write(content.data(), content.size());
  // Commit is called even when Write has failed, and ok keeps either failure.
  ok = out->Commit() && ok;
  EXPECT_FALSE(ok);
  EXPECT_EQ(out->LastError(), error::DiskWrite);
  out.reset();
  EXPECT_EQ(dir.Get("OUT.INC"), old);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"OUT.INC"}));
}

}  // namespace
}  // namespace dosfs
