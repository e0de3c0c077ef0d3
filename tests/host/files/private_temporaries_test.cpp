// While a save writes, its new content is for nobody the file's mode keeps out, and its
// temporary file cannot be found or blocked by guessing its name.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host/files/dos_file_service.h"
#include "host/files/save_support.h"
#include "host/files/temporary_file.h"
#include "support/case_label.h"
#include "support/other_user.h"
#include "support/temp_dir.h"

namespace dosfs {
namespace {

using testing::AsUser;
using testing::Temporaries;
using zorva::testing::TempDir;

// The temporaries of the directory, by name.
std::vector<std::string> TemporariesIn(const std::string& directory) {
  std::vector<std::string> found;
  for (const auto& e : std::filesystem::directory_iterator(directory)) {
    const std::string name = e.path().filename().string();
    if (IsTemporaryName(name)) found.push_back(name);
  }
  return found;
}

class UmaskOf022 : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = ::umask(022); }
  void TearDown() override { ::umask(saved_); }
  mode_t saved_ = 0;
};

struct ModeCase {
  const char* label;
  Temporaries temporaries;
  mode_t old_mode;  // 0: no old file
  mode_t final_mode;
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.label; }
};

// Calls hook(fd) on the file being written at every step from its creation to the moment
// before its rename (with -1 there, when it is looked at by name).
LowLevelIo Watched(Temporaries temporaries, std::function<void(int fd)> hook) {
  LowLevelIo io = testing::IoWith(temporaries);
  const LowLevelIo real = io;
  io.create = [real, hook](int directory, const char* name, unsigned mode) {
    const int fd = real.create(directory, name, mode);
    if (fd >= 0) hook(fd);
    return fd;
  };
  io.openUnnamed = [real, hook](int directory, unsigned mode) {
    const int fd = real.openUnnamed(directory, mode);
    if (fd >= 0) hook(fd);
    return fd;
  };
  io.write = [hook](int fd, const void* data, size_t size) -> long {
    hook(fd);
    const long n = ::write(fd, data, size);
    hook(fd);
    return n;
  };
  io.fsync = [hook](int fd) {
    hook(fd);
    return ::fsync(fd);
  };
  io.rename = [hook](int directory, const char* from, const char* to) {
    hook(-1);
    return ::renameat(directory, from, directory, to);
  };
  return io;
}

class PrivateWhileWritten : public UmaskOf022, public ::testing::WithParamInterface<ModeCase> {};

// From its creation on, the file being written and every temporary in the directory carry no
// permission the finished file will not have; the finished file has the old file's mode, or
// for a new file the mode a plain create gives, before it is renamed.
TEST_P(PrivateWhileWritten, NoPermissionBeyondTheFinishedFile) {
  const ModeCase& c = GetParam();
  TempDir dir;
  if (c.old_mode != 0) {
    dir.Put("pic.spr", "old");
    ::chmod((dir / "pic.spr").c_str(), c.old_mode);
  }
  auto seen = std::make_shared<std::set<mode_t>>();
  auto at_rename = std::make_shared<std::set<mode_t>>();
  const std::string directory = dir.path().string();
  DosFileService files(Watched(c.temporaries, [=](int fd) {
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0) seen->insert(st.st_mode & 07777);
    for (const std::string& name : TemporariesIn(directory)) {
      const mode_t mode = testing::Status(directory + "/" + name).st_mode & 07777;
      seen->insert(mode);
      if (fd < 0) at_rename->insert(mode);
    }
  }));
  ASSERT_TRUE(testing::Save(files, dir / "pic.spr", std::string(100000, 'n')));
  ASSERT_FALSE(seen->empty());
  for (mode_t mode : *seen)
    EXPECT_EQ(mode & ~c.final_mode, 0u) << std::oct << "mode " << mode << " while written";
  EXPECT_EQ(*at_rename, std::set<mode_t>{c.final_mode});
  EXPECT_EQ(testing::Status(dir / "pic.spr").st_mode & 07777, c.final_mode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrivateWhileWritten,
    ::testing::Values(ModeCase{"PrivateFileUnnamed", Temporaries::Unnamed, 0600, 0600},
                      ModeCase{"PrivateFileNamed", Temporaries::Named, 0600, 0600},
                      ModeCase{"GroupReadableNamed", Temporaries::Named, 0640, 0640},
                      ModeCase{"NewFileUnnamed", Temporaries::Unnamed, 0, 0644},
                      ModeCase{"NewFileNamed", Temporaries::Named, 0, 0644}),
    zorva::testing::CaseLabel());

// Another user who tries to open every entry of a shared directory, at every step of a save
// of a private file there, opens nothing: no descriptor to read the new content through later.
class AnotherUser : public UmaskOf022, public ::testing::WithParamInterface<Temporaries> {};

TEST_P(AnotherUser, OpensNothingOfAPrivateFileBeingSaved) {
  if (!testing::CanBecomeOtherUsers()) GTEST_SKIP() << "needs root to become another user";
  TempDir dir;
  ::chmod(dir.path().c_str(), 0777);
  dir.Put("secret.txt", "old");
  ::chmod((dir / "secret.txt").c_str(), 0600);
  const std::string directory = dir.path().string();
  auto opened = std::make_shared<std::set<std::string>>();
  auto looks = std::make_shared<int>(0);
  DosFileService files(Watched(GetParam(), [=](int) {
    ++*looks;
    const std::string result = AsUser(testing::Nobody, testing::NobodyGroup, {}, [&] {
      std::string names;
      for (const auto& e : std::filesystem::directory_iterator(directory)) {
        const int f = ::open(e.path().c_str(), O_RDONLY | O_NONBLOCK);
        if (f >= 0) names += e.path().filename().string();
        if (f >= 0) ::close(f);
      }
      return names;
    });
    if (!result.empty()) opened->insert(result);
  }));
  ASSERT_TRUE(testing::Save(files, dir / "SECRET.TXT", "new " + std::string(100000, 's')));
  EXPECT_GE(*looks, 3);
  EXPECT_EQ(*opened, std::set<std::string>{}) << "opened by another user";
  EXPECT_EQ(dir.Get("secret.txt").substr(0, 4), "new ");
}

INSTANTIATE_TEST_SUITE_P(Temporaries, AnotherUser,
                         ::testing::Values(Temporaries::Unnamed, Temporaries::Named),
                         [](const auto& test) { return testing::Label(test.param); });

// Entries planted where a save's temporary might go (named after the file, the process and a
// count) neither block the save nor are touched by it; the temporary's own name says nothing
// of either and differs from save to save.
TEST(TemporaryNames, CannotBeGuessedOrBlocked) {
  TempDir dir;
  dir.Put("pic.spr", "old");
  const std::string pid = std::to_string(::getpid());
  for (int n = 0; n < 1000; ++n) {
    const std::string planted = dir / (".pic.spr." + pid + "-" + std::to_string(n) + ".tmp");
    std::filesystem::create_symlink("/nonexistent/planted", planted);
  }
  const size_t planted = dir.Entries().size();
  auto names = std::make_shared<std::vector<std::string>>();
  const std::string directory = dir.path().string();
  LowLevelIo io = testing::IoWith(Temporaries::Named);
  io.write = [names, directory](int fd, const void* data, size_t size) -> long {
    for (const std::string& name : TemporariesIn(directory)) names->push_back(name);
    return ::write(fd, data, size);
  };
  DosFileService files(io);
  for (const char* content : {"first", "second"})
    ASSERT_TRUE(testing::Save(files, dir / "PIC.SPR", content)) << content;
  EXPECT_EQ(dir.Get("pic.spr"), "second");
  EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "pic.spr"));
  EXPECT_EQ(dir.Entries().size(), planted);
  ASSERT_EQ(names->size(), 2u);
  EXPECT_NE((*names)[0], (*names)[1]);
  for (const std::string& name : *names) {
    EXPECT_EQ(name.find(pid + "-"), std::string::npos) << name;
    EXPECT_EQ(name.find("pic"), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace dosfs
