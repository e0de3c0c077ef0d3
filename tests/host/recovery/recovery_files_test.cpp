// Which records belong to ended runs, what is cleaned up, who may take a record over, and who
// may read one: another process stands in for a running, a killed or another user's zorva.
#include "host/recovery/recovery_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>

#include "editor/files/recovery_record.h"
#include "host/recovery/recovery_directory.h"
#include "host/recovery/recovery_fixture.h"
#include "support/other_user.h"

namespace zorva::testing {
namespace {

using recovery::EndedRun;
using recovery::FindEndedRuns;
using recovery::RunRecord;

class RecoveryFilesTest : public RecoveryTest {
 protected:
  // A run that wrote its record at `time` and is still running (holding its lock) until the
  // returned pid is killed.
  pid_t RunningRun(const std::string& id, int64_t time) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      RunRecord record(Directory(), id);
      std::string why;
      const bool ok = record.Write(RecoveryBytes(e(), time), &why);
      [[maybe_unused]] const ssize_t n = ::write(ready[1], ok ? "y" : "n", 1);
      for (;;) ::pause();
    }
    char answer = 0;
    EXPECT_EQ(::read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    ::close(ready[0]);
    ::close(ready[1]);
    return pid;
  }
  static void Kill(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  // A run that wrote its record and ended normally, keeping it (its work was unsaved).
  void EndedRunOf(const std::string& id, int64_t time) {
    RunRecord record(Directory(), id);
    std::string why;
    ASSERT_TRUE(record.Write(RecoveryBytes(e(), time), &why)) << why;
  }
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const EndedRun& run : FindEndedRuns(Directory()))
      names.push_back(std::filesystem::path(run.path).filename().string());
    return names;
  }
  using Names = std::vector<std::string>;
};

TEST_F(RecoveryFilesTest, ListsTheRecordsOfEndedRunsOnlyNewestFirst) {
  e().FileName = "BALL.SPR";
  EndedRunOf("old", 100);
  const pid_t running = RunningRun("running", 300);
  EndedRunOf("newer", 200);
  EXPECT_EQ(Listed(), (Names{"newer.recovery", "old.recovery"}));
  const std::vector<EndedRun> ended = FindEndedRuns(Directory());
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[0].fileName, "BALL.SPR");
  EXPECT_EQ(ended[0].writtenAt, 200);
  // Killed with -9, the run has ended all the same.
  Kill(running);
  EXPECT_EQ(Listed(), (Names{"running.recovery", "newer.recovery", "old.recovery"}));
}

TEST_F(RecoveryFilesTest, CleansUpWhatEndedRunsLeftWithoutARecord) {
  EndedRunOf("kept", 100);
  dir.Put("state/zorva/cut.recovery.tmp", "half a record");
  dir.Put("state/zorva/lonely.lock", "");
  dir.Put("state/zorva/damaged.recovery", "not a record");
  dir.Put("state/zorva/notes.txt", "the user's own");
  const pid_t running = RunningRun("busy", 50);
  dir.Put("state/zorva/busy.recovery.tmp", "being written");
  EXPECT_EQ(Listed(), Names{"kept.recovery"});
  EXPECT_EQ(dir.Entries("state/zorva"), (Names{"busy.lock", "busy.recovery", "busy.recovery.tmp",
                                               "damaged.recovery", "kept.recovery", "notes.txt"}));
  Kill(running);
}

TEST_F(RecoveryFilesTest, OnlyAnEndedRunsRecordCanBeTakenOver) {
  const pid_t running = RunningRun("a", 100);
  std::string why;
  EXPECT_EQ(RunRecord::Adopt(Directory() + "/a.recovery", &why), nullptr);
  EXPECT_NE(why.find("still running"), std::string::npos) << why;
  Kill(running);
  std::unique_ptr<RunRecord> adopted = RunRecord::Adopt(Directory() + "/a.recovery", &why);
  ASSERT_NE(adopted, nullptr) << why;
  EXPECT_TRUE(adopted->HasRecord());
  EXPECT_EQ(Listed(), Names{}) << "held by this run now";
  EXPECT_EQ(InChild([&] { return RunRecord::Adopt(Directory() + "/a.recovery", &why) ? 1 : 0; }),
            0);
  adopted.reset();
  EXPECT_EQ(Listed(), Names{"a.recovery"});
}

TEST_F(RecoveryFilesTest, ANewRunNeverWritesOverAnEndedRunOfTheSameName) {
  EndedRunOf("same", 100);
  const std::string before = dir.Get("state/zorva/same.recovery");
  e().Image.at(0, 0) = 200;
  RunRecord again(Directory(), "same");
  std::string why;
  ASSERT_TRUE(again.Write(RecoveryBytes(e(), 300), &why)) << why;
  EXPECT_EQ(dir.Get("state/zorva/same.recovery"), before);
  EXPECT_EQ(again.RecordPath(), Directory() + "/same-2.recovery");
}

TEST_F(RecoveryFilesTest, TheDirectoryIsPrivate) {
  std::string why;
  ASSERT_TRUE(recovery::MakePrivateDirectory(Directory(), &why)) << why;
  EXPECT_EQ(Mode(Directory()), 0700u);
  ::chmod(Directory().c_str(), 0755);
  ASSERT_TRUE(recovery::MakePrivateDirectory(Directory(), &why)) << why;
  EXPECT_EQ(Mode(Directory()), 0700u);
}

class OtherUserTest : public RecoveryFilesTest {
 protected:
  void SetUp() override {
    if (!dosfs::testing::CanBecomeOtherUsers()) GTEST_SKIP() << "needs root to become another user";
  }
  // "" when body holds as the unprivileged user, else what went wrong.
  static std::string AsNobody(const std::function<bool()>& body) {
    using namespace dosfs::testing;
    return AsUser(Nobody, NobodyGroup, {}, [&] { return body() ? "" : std::string("failed"); });
  }
};

TEST_F(OtherUserTest, CannotReadARecord) {
  EndedRunOf("mine", 100);
  // A directory the other user may enter, so only the record's own mode stands in the way.
  ::chmod(dir.path().c_str(), 0755);
  ::chmod((dir / "state").c_str(), 0755);
  ::chmod(Directory().c_str(), 0755);
  const std::string record = Directory() + "/mine.recovery";
  EXPECT_EQ(AsNobody([&] { return ::open(record.c_str(), O_RDONLY) < 0; }), "");
  // And the directory made private again keeps out even the listing.
  std::string why;
  ASSERT_TRUE(recovery::MakePrivateDirectory(Directory(), &why));
  EXPECT_EQ(AsNobody([&] { return ::access(record.c_str(), F_OK) != 0; }), "");
}

TEST_F(OtherUserTest, ADirectoryOfAnotherUserIsRefused) {
  std::filesystem::create_directories(Directory());
  ASSERT_EQ(::chown(Directory().c_str(), dosfs::testing::Nobody, dosfs::testing::NobodyGroup), 0);
  std::string why;
  EXPECT_FALSE(recovery::MakePrivateDirectory(Directory(), &why));
  EXPECT_NE(why.find("another user"), std::string::npos) << why;
  RunRecord record(Directory(), "x");
  EXPECT_FALSE(record.Write(RecoveryBytes(e(), 1), &why));
}

}  // namespace
}  // namespace zorva::testing
