// Files saved together on disk: when the second of them fails, before or after the first has
// replaced its old file, every file is as it was.
#include "dosfs/commit_all.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/files/dos_file_service.h"
#include "host/files/save_support.h"
#include "support/case_label.h"
#include "support/temp_dir.h"

namespace dosfs {
namespace {

using testing::Status;
using testing::Temporaries;
using zorva::testing::TempDir;

enum class First { Replaced, New, WrittenInPlace };
enum class Failure { None, SecondSync, SecondRename };

struct SetCase {
  const char* label;
  First first;
  Failure failure;
  Temporaries temporaries = Temporaries::Unnamed;
  friend void PrintTo(const SetCase& c, std::ostream* os) { *os << c.label; }
};

class SavedTogether : public ::testing::TestWithParam<SetCase> {};

TEST_P(SavedTogether, AllOrNothing) {
  const SetCase& c = GetParam();
  TempDir dir;
  if (c.first != First::New) dir.Put("pic.spr", "old picture");
  // A second hard link makes this the in-place case: renaming a new file over pic.spr would leave
  // copy.spr on the old inode and part the two names.
  if (c.first == First::WrittenInPlace) {
    ASSERT_EQ(::link((dir / "pic.spr").c_str(), (dir / "copy.spr").c_str()), 0);
  }
  dir.Put("pic.pal", "old palette");
  // Listed after the set-up and before any save, so the comparisons at the end show leftovers of
  // the save alone.
  const std::vector<std::string> entries = dir.Entries();
  const ino_t picture = Status(dir / "pic.spr").st_ino;
  const std::string new_picture(5000, 'p'), new_palette(768, 'q');

  LowLevelIo io = testing::IoWith(c.temporaries);
  if (c.failure == Failure::SecondSync) {
    io.fsync = [](int fd) {
      struct stat st;
      // The comma expression sets errno and then yields -1, as a failing system call would.
      if (::fstat(fd, &st) == 0 && st.st_size == 768) return errno = EIO, -1;
      return ::fsync(fd);
    };
  }
  if (c.failure == Failure::SecondRename) {
    io.rename = [](int directory, const char* from, const char* to) {
      // The target is compared in the spelling already on disk, although the file is created as
      // PIC.PAL. Renames to other names go through, so the first file can be replaced before this
      // one fails.
      if (std::strcmp(to, "pic.pal") == 0) return errno = EACCES, -1;
      return ::renameat(directory, from, directory, to);
    };
  }
  {
    // Both output files and the service are destroyed at the end of this block, before the
    // directory is examined.
    DosFileService files(io);
    std::unique_ptr<OutputFile> first = files.Create(dir / "PIC.SPR", nullptr);
    std::unique_ptr<OutputFile> second = files.Create(dir / "PIC.PAL", nullptr);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->Write(reinterpret_cast<const uint8_t*>(new_picture.data()), 5000));
    ASSERT_TRUE(second->Write(reinterpret_cast<const uint8_t*>(new_palette.data()), 768));
    OutputFile* set[] = {first.get(), second.get()};
    // 99 is no index into the set, so reading 1 afterwards proves that CommitAll stored the
    // position of the failing file.
    size_t failed = 99;
    ASSERT_EQ(CommitAll(set, &failed), c.failure == Failure::None);
    if (c.failure != Failure::None) {
      EXPECT_EQ(failed, 1u);
      EXPECT_NE(second->LastError(), error::None);
    }
  }
  if (c.failure == Failure::None) {
    EXPECT_EQ(dir.Get("pic.spr"), new_picture);
    EXPECT_EQ(dir.Get("pic.pal"), new_palette);
    EXPECT_EQ(dir.Entries().size(), entries.size() + (c.first == First::New ? 1 : 0));
    return;
  }
  EXPECT_EQ(dir.Has("pic.spr"), c.first != First::New);
  if (c.first != First::New) {
    EXPECT_EQ(dir.Get("pic.spr"), "old picture");
    // Equal content is not enough: a copy written back would have another inode, and the original
    // file itself must be there.
    EXPECT_EQ(Status(dir / "pic.spr").st_ino, picture) << "not the old file";
  }
  EXPECT_EQ(dir.Get("pic.pal"), "old palette");
  // Comparing the whole listing also catches a temporary left over, or a new PIC.SPR that was not
  // taken away again.
  EXPECT_EQ(dir.Entries(), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedTogether,
    ::testing::Values(SetCase{"BothWritten", First::Replaced, Failure::None},
                      SetCase{"BothWrittenOneInPlace", First::WrittenInPlace, Failure::None},
                      SetCase{"SecondSyncFails", First::Replaced, Failure::SecondSync},
                      SetCase{"SecondRenameFails", First::Replaced, Failure::SecondRename},
                      SetCase{"SecondRenameFailsNamed", First::Replaced, Failure::SecondRename,
                              Temporaries::Named},
                      SetCase{"SecondRenameFailsAfterANewFile", First::New, Failure::SecondRename},
                      SetCase{"SecondRenameFailsAfterAnInPlaceWrite", First::WrittenInPlace,
                              Failure::SecondRename}),
    zorva::testing::CaseLabel());

}  // namespace
}  // namespace dosfs
