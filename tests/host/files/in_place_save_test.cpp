// A file that a rename would cut from its other links, its owner or its group, or whose
// directory the user may not write, is written in place: it keeps all of those, and a failure
// of the copy puts the old content back.
#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/files/dos_file_service.h"
#include "host/files/save_support.h"
#include "support/case_label.h"
#include "support/other_user.h"
#include "support/temp_dir.h"

namespace dosfs {
namespace {

using testing::AsUser;
using testing::Nobody;
using testing::NobodyGroup;
using testing::SpareGroup;
using testing::Status;
using zorva::testing::TempDir;

struct OwnerCase {
  const char* label;
  uid_t directory_owner;
  mode_t directory_mode;
  uid_t file_owner;
  gid_t file_group;
  mode_t file_mode;
  bool second_link;
  std::vector<gid_t> groups;  // the saving user's supplementary groups
  bool same_file;             // written in place rather than replaced
  friend void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.label; }
};

class SavedAsNobody : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(SavedAsNobody, KeepsLinksOwnerGroupAndMode) {
  const OwnerCase& c = GetParam();
  if (!testing::CanBecomeOtherUsers()) GTEST_SKIP() << "needs root to set up other owners";
  TempDir dir;
  ::chmod(dir.path().c_str(), 0755);
  const std::string shared = dir / "shared";
  dir.Put("shared/pic.spr", "old picture");
  const std::string pic = shared + "/pic.spr";
  ASSERT_EQ(::chown(shared.c_str(), c.directory_owner, c.directory_owner), 0);
  ASSERT_EQ(::chmod(shared.c_str(), c.directory_mode), 0);
  ASSERT_EQ(::chown(pic.c_str(), c.file_owner, c.file_group), 0);
  ASSERT_EQ(::chmod(pic.c_str(), c.file_mode), 0);
  if (c.second_link) {
    ASSERT_EQ(::link(pic.c_str(), (shared + "/copy.spr").c_str()), 0);
  }
  const struct stat before = Status(pic);
  const std::vector<std::string> entries = dir.Entries("shared");

  const std::string result = AsUser(Nobody, NobodyGroup, c.groups, [&] {
    DosFileService files;
    int error = -1;
    return testing::Save(files, shared + "/PIC.SPR", "new picture", &error)
               ? std::string()
               : "save failed: " + std::string(ErrorMeaning(error));
  });
  EXPECT_EQ(result, "");
  EXPECT_EQ(dir.Get("shared/pic.spr"), "new picture");
  const struct stat after = Status(pic);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_nlink, before.st_nlink);
  EXPECT_EQ(after.st_ino == before.st_ino, c.same_file);
  if (c.second_link) {
    EXPECT_EQ(dir.Get("shared/copy.spr"), "new picture");
  }
  EXPECT_EQ(dir.Entries("shared"), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedAsNobody,
    ::testing::Values(
        OwnerCase{"SecondHardLink", Nobody, 0755, Nobody, NobodyGroup, 0644, true, {}, true},
        OwnerCase{"AnotherOwner", Nobody, 0755, 0, 0, 0666, false, {}, true},
        OwnerCase{"AGroupTheUserIsNotIn", Nobody, 0755, Nobody, 0, 0664, false, {}, true},
        // A group the user belongs to can be given to a new file, so the usual way serves.
        OwnerCase{"AGroupTheUserIsIn",
                  Nobody,
                  0755,
                  Nobody,
                  SpareGroup,
                  0640,
                  false,
                  {SpareGroup},
                  false},
        OwnerCase{"DirectoryNotWritable", 0, 0755, Nobody, NobodyGroup, 0644, false, {}, true}),
    zorva::testing::CaseLabel());

// A file written in place whose copy fails keeps its old content and links, and the save
// fails with a disk write error.
struct CopyFault {
  const char* label;
  bool write_fails;   // a write to the file fails once, a third of the way in
  bool sync_fails;    // its sync fails once
  bool spool_fills;   // the disk fills up while the new content is gathered
  bool file_touched;  // the file itself was written to before the failure
  friend void PrintTo(const CopyFault& c, std::ostream* os) { *os << c.label; }
};

class InPlaceFailure : public ::testing::TestWithParam<CopyFault> {};

TEST_P(InPlaceFailure, PutsTheOldContentBack) {
  const CopyFault& c = GetParam();
  TempDir dir;
  std::string old(150000, '\0');
  for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<char>(i * 13);
  dir.Put("pic.spr", old);
  ASSERT_EQ(::link((dir / "pic.spr").c_str(), (dir / "copy.spr").c_str()), 0);
  const ino_t target = Status(dir / "pic.spr").st_ino;

  struct Counts {
    size_t to_target = 0;
    bool write_failed = false, sync_failed = false;
  };
  auto counts = std::make_shared<Counts>();
  const auto is_target = [target](int fd) {
    struct stat st;
    return ::fstat(fd, &st) == 0 && st.st_ino == target;
  };
  LowLevelIo io = SystemIo();
  io.write = [=](int fd, const void* data, size_t size) -> long {
    if (!is_target(fd)) {
      if (c.spool_fills) return errno = ENOSPC, -1;
      return ::write(fd, data, size);
    }
    if (c.write_fails && !counts->write_failed && counts->to_target + size > 100000) {
      counts->write_failed = true;
      const long n = ::write(fd, data, 100000 - counts->to_target);
      counts->to_target += static_cast<size_t>(n);
      return errno = EIO, -1;
    }
    const long n = ::write(fd, data, size);
    if (n > 0) counts->to_target += static_cast<size_t>(n);
    return n;
  };
  io.fsync = [=](int fd) {
    if (c.sync_fails && is_target(fd) && !counts->sync_failed) {
      counts->sync_failed = true;
      return errno = EIO, -1;
    }
    return ::fsync(fd);
  };
  DosFileService files(io);
  int error = -1;
  EXPECT_FALSE(testing::Save(files, dir / "PIC.SPR", std::string(300000, 'n'), &error));
  EXPECT_EQ(error, error::DiskWrite);
  EXPECT_EQ(counts->to_target > 0, c.file_touched);
  EXPECT_TRUE(dir.Get("pic.spr") == old) << "the old content is lost";
  EXPECT_EQ(Status(dir / "pic.spr").st_ino, target);
  EXPECT_EQ(Status(dir / "pic.spr").st_nlink, 2u);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"copy.spr", "pic.spr"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, InPlaceFailure,
                         ::testing::Values(CopyFault{"WriteFailsMidway", true, false, false, true},
                                           CopyFault{"SyncFails", false, true, false, true},
                                           CopyFault{"DiskFullBeforeTheFileIsTouched", false, false,
                                                     true, false}),
                         zorva::testing::CaseLabel());

}  // namespace
}  // namespace dosfs
