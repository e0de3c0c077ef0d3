// A save killed on its way leaves nothing behind where the file system has unnamed files, and
// whatever a dead run left is removed by the next save into that directory, while a live
// save's temporary is left alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "host/files/dos_file_service.h"
#include "host/files/save_support.h"
#include "support/case_label.h"
#include "support/temp_dir.h"

namespace dosfs {
namespace {

using testing::Temporaries;
using zorva::testing::TempDir;

enum class KilledAt { Sync, Rename };

struct KillCase {
  const char* label;
  Temporaries temporaries;
  KilledAt killed_at;
  size_t left_behind;  // entries besides the old file after the kill
  friend void PrintTo(const KillCase& c, std::ostream* os) { *os << c.label; }
};

class KilledSave : public ::testing::TestWithParam<KillCase> {};

TEST_P(KilledSave, LeavesOnlyWhatTheNextSaveRemoves) {
  const KillCase& c = GetParam();
  TempDir dir;
  dir.Put("pic.spr", "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    LowLevelIo io = testing::IoWith(c.temporaries);
    if (c.killed_at == KilledAt::Sync) io.fsync = [](int) { return ::raise(SIGKILL); };
    if (c.killed_at == KilledAt::Rename)
      io.rename = [](int, const char*, const char*) { return ::raise(SIGKILL); };
    DosFileService files(io);
    testing::Save(files, dir / "PIC.SPR", "new");
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save was not killed";
  EXPECT_EQ(dir.Get("pic.spr"), "old");
  EXPECT_EQ(dir.Entries().size(), 1 + c.left_behind);

  DosFileService files;
  ASSERT_TRUE(testing::Save(files, dir / "OTHER.SPR", "other"));
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"OTHER.SPR", "pic.spr"}));
  EXPECT_EQ(dir.Get("pic.spr"), "old");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KilledSave,
    ::testing::Values(KillCase{"UnnamedWhileWriting", Temporaries::Unnamed, KilledAt::Sync, 0},
                      // Named in the instant between its link and its rename.
                      KillCase{"UnnamedAtTheRename", Temporaries::Unnamed, KilledAt::Rename, 1},
                      KillCase{"NamedWhileWriting", Temporaries::Named, KilledAt::Sync, 1},
                      KillCase{"NamedAtTheRename", Temporaries::Named, KilledAt::Rename, 1}),
    zorva::testing::CaseLabel());

TEST(LiveSave, KeepsItsTemporaryWhileAnotherSaveCleansUp) {
  TempDir dir;
  DosFileService named(testing::IoWith(Temporaries::Named));
  std::unique_ptr<OutputFile> slow = named.Create(dir / "SLOW.SPR", nullptr);
  ASSERT_NE(slow, nullptr);
  ASSERT_EQ(dir.Entries().size(), 1u) << "the slow save's temporary";
  DosFileService files;
  ASSERT_TRUE(testing::Save(files, dir / "QUICK.SPR", "quick"));
  EXPECT_EQ(dir.Entries().size(), 2u);
  ASSERT_TRUE(slow->Write(reinterpret_cast<const uint8_t*>("slow"), 4));
  ASSERT_TRUE(slow->Commit());
  EXPECT_EQ(dir.Get("SLOW.SPR"), "slow");
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"QUICK.SPR", "SLOW.SPR"}));
}

}  // namespace
}  // namespace dosfs
