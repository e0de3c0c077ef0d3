// Looking a name up costs at most one pass over its directory, however many entries it holds,
// and only a wildcard's search sorts: a batch of files into one big directory stays linear.
#include "support/directory_reads.h"

#include <gtest/gtest.h>

#include <string>

#include "host/files/dos_file_service.h"
#include "host/files/save_support.h"
#include "support/temp_dir.h"

namespace dosfs {
namespace {

using zorva::testing::CountingDirectoryReads;
using zorva::testing::DirectoryReads;
using zorva::testing::TempDir;

struct LookUp {
  const char* label;
  void (*run)(FileService& files, const TempDir& dir);
  int passes;        // over the big directory, whatever its size
  bool wholePasses;  // each reads every entry; a search for any match may stop at the first
  int smallPasses;   // over the test's own directory, which holds "big" alone
};

const LookUp LookUps[] = {
    {"OpenExactSpelling",
     [](FileService& f, const TempDir& d) { f.OpenRead(d / "big/f7.bin", nullptr); }, 0, true, 0},
    {"OpenOtherCase",
     [](FileService& f, const TempDir& d) { f.OpenRead(d / "BIG/F7.BIN", nullptr); }, 1, true, 1},
    {"OpenMissing",
     [](FileService& f, const TempDir& d) { f.OpenRead(d / "big/none.bin", nullptr); }, 1, true, 0},
    {"ExistsMissing", [](FileService& f, const TempDir& d) { f.FileExists(d / "big/NONE.BIN"); }, 1,
     true, 0},
    {"IdentifyMissing", [](FileService& f, const TempDir& d) { f.Identify(d / "big/none.bin"); }, 1,
     true, 0},
    {"FindByWildcard", [](FileService& f, const TempDir& d) { f.FindFiles(d / "big/*.BIN"); }, 1,
     true, 0},
    {"ExistsByWildcard", [](FileService& f, const TempDir& d) { f.FileExists(d / "big/*.BIN"); }, 1,
     false, 0},
    // The look-up's pass gathers the dead runs' temporaries too; a name spelled as it exists
    // needs no look-up, and the temporaries get a pass of their own.
    {"SaveNew", [](FileService& f, const TempDir& d) { testing::Save(f, d / "big/NEW.BIN", "x"); },
     1, true, 0},
    {"SaveOverExisting",
     [](FileService& f, const TempDir& d) { testing::Save(f, d / "big/f7.bin", "x"); }, 1, true, 0},
};

TEST(DirectoryReads, AtMostOnePassPerNameWhateverTheDirectoryHolds) {
  for (const LookUp& c : LookUps) {
    for (int size : {10, 1000}) {
      TempDir dir;
      for (int i = 0; i < size; ++i) dir.Put("big/f" + std::to_string(i) + ".bin", "");
      DirectoryReads reads;
      DosFileService files(CountingDirectoryReads(&reads));
      c.run(files, dir);
      const std::string where = std::string(c.label) + ", " + std::to_string(size) + " entries";
      EXPECT_EQ(reads.passes, c.passes + c.smallPasses) << where;
      // Each pass reads the entries once, "." and ".." with them: nothing is read twice.
      const long all = c.passes * (size + 2L) + c.smallPasses * 3L;
      if (c.wholePasses)
        EXPECT_EQ(reads.entries, all) << where;
      else
        EXPECT_LE(reads.entries, all) << where;
    }
  }
}

// Of several entries that differ from the typed name only in case, the first in name order is
// the one opened, whichever the directory lists first, and it is found in the one pass.
TEST(DirectoryReads, OtherCaseOpensTheFirstInNameOrderInOnePass) {
  const char* const variants[] = {"bAll.spr", "Ball.spr", "BALL.SPR", "baLL.Spr", "bALL.spr"};
  for (bool reversed : {false, true}) {
    TempDir dir;
    for (const char* name : variants) dir.Put(name, name);
    for (int i = 0; i < 50; ++i) dir.Put("other" + std::to_string(i), "");
    DirectoryReads reads;
    DosFileService files(CountingDirectoryReads(&reads, reversed));
    int error = -1;
    std::unique_ptr<InputFile> in = files.OpenRead(dir / "ball.spr", &error);
    ASSERT_NE(in, nullptr);
    char text[16] = {};
    EXPECT_EQ(std::string(text, in->Read(reinterpret_cast<uint8_t*>(text), sizeof text)),
              "BALL.SPR")
        << (reversed ? "reversed" : "as listed");
    EXPECT_EQ(reads.passes, 1);
    // A new file of that name replaces the same one.
    ASSERT_TRUE(testing::Save(files, dir / "ball.spr", "new"));
    EXPECT_EQ(dir.Get("BALL.SPR"), "new");
  }
}

}  // namespace
}  // namespace dosfs
