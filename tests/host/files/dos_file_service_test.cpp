/*
 * Exercises DosFileService against a real temporary directory: names are typed DOS style, with
 * either separator and in any case, and results are compared with what the disk then holds. The
 * fixture gives every test a fresh directory and service; tests plant files through dir and then
 * act through files, with paths built by Name. Reads drain an InputFile, while saves go through
 * Save or, where a test looks between the steps, through Create, Write and Commit by hand. Content
 * counts as saved only after Commit, so many tests compare the directory's entries too, which
 * would show a leftover.
 */
#include "host/files/dos_file_service.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "host/files/save_support.h"
#include "support/temp_dir.h"

namespace dosfs {
namespace {

using dosfs::testing::Save;
using zorva::testing::TempDir;

// A failed open gives a marker text, so it can't be mistaken for an empty file. A read error ends
// the text just as the end of the file does; error carries only what OpenRead reported.
std::string ReadAll(FileService& files, const std::string& name, int* error) {
  std::unique_ptr<InputFile> in = files.OpenRead(name, error);
  if (!in) return "<not opened>";
  std::string text;
  uint8_t buffer[7];  // a small buffer, so reading takes several calls
  // Only the n bytes delivered are appended. "capitals" has 8 bytes, so one call can bring at most
  // 7 of them.
  for (long n; (n = in->Read(buffer, sizeof buffer)) > 0;) text.append(buffer, buffer + n);
  return text;
}

class DosFileServiceTest : public ::testing::Test {
 protected:
  // The name is joined on as plain text, so backslashes, doubled separators, blanks and a trailing
  // slash arrive as typed. An empty name leaves the directory's path ending in a slash.
  std::string Name(const std::string& dos_name) const {
    return dir.path().string() + "/" + dos_name;
  }
  TempDir dir;
  DosFileService files;
};

TEST_F(DosFileServiceTest, EitherSeparatorAndAnyCaseReachTheFile) {
  dir.Put("gfx/sub/ball.spr", "ball");
  // The last spelling doubles both kinds of separator: a run of them counts as one.
  for (const char* typed :
       {"gfx/sub/ball.spr", "GFX\\SUB\\BALL.SPR", "Gfx\\sub/Ball.Spr", "GFX\\\\SUB//ball.spr"}) {
    int error = -1;
    EXPECT_EQ(ReadAll(files, Name(typed), &error), "ball") << typed;
    EXPECT_EQ(error, error::None);
  }
}

TEST_F(DosFileServiceTest, ExactSpellingWinsOverOtherCase) {
  // These are three separate files only on a case-sensitive file system, which the test relies on.
  dir.Put("Ball.spr", "mixed");
  dir.Put("BALL.SPR", "capitals");
  dir.Put("ball.spr", "small");
  int error;
  EXPECT_EQ(ReadAll(files, Name("Ball.spr"), &error), "mixed");
  EXPECT_EQ(ReadAll(files, Name("ball.spr"), &error), "small");
  // No exact spelling: the first in name order, which puts capitals first.
  EXPECT_EQ(ReadAll(files, Name("bALL.spr"), &error), "capitals");
}

TEST_F(DosFileServiceTest, OpenErrorsNameWhatIsMissing) {
  dir.Put("gfx/ball.spr", "x");
  struct Case {
    const char* name;
    int error;
  } cases[] = {
      {"MISSING.SPR", error::FileNotFound},
      {"NODIR\\BALL.SPR", error::PathNotFound},
      {"GFX\\BALL.SPR\\X", error::PathNotFound},
      {"GFX", error::AccessDenied},  // a directory is not a file
      {"GFX\\", error::PathNotFound},
  };
  for (const Case& c : cases) {
    // Reset for each case, so a code left by the previous one can't satisfy the check.
    int error = -1;
    EXPECT_EQ(files.OpenRead(Name(c.name), &error), nullptr) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
}

TEST_F(DosFileServiceTest, CreateReplacesAFileUnderItsExistingName) {
  dir.Put("gfx/ball.spr", "old");
  dir.Put("gfx/keep.spr", "keep");
  EXPECT_TRUE(Save(files, Name("GFX\\BALL.SPR"), "new"));
  // Still two entries: the save went to ball.spr instead of adding BALL.SPR beside it.
  EXPECT_EQ(dir.Entries("gfx"), (std::vector<std::string>{"ball.spr", "keep.spr"}));
  EXPECT_EQ(dir.Get("gfx/ball.spr"), "new");
  // A name nothing matches is created as typed.
  EXPECT_TRUE(Save(files, Name("GFX\\New.Spr"), "fresh"));
  // Only the last component is taken as typed; GFX still resolves to the existing gfx.
  EXPECT_EQ(dir.Get("gfx/New.Spr"), "fresh");
}

TEST_F(DosFileServiceTest, CreateRefusesWhatCannotBecomeAFile) {
  std::filesystem::create_directory(dir.path() / "sub");
  int error = -1;
  EXPECT_EQ(files.Create(Name("SUB"), &error), nullptr);
  EXPECT_EQ(error, error::AccessDenied);
  EXPECT_EQ(files.Create(Name("NODIR\\OUT.INC"), &error), nullptr);
  EXPECT_EQ(error, error::PathNotFound);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"sub"}));
}

// A name the system would refuse fails at once with an error of its own, before anything is
// written, rather than at the rename at the end of the save.
TEST_F(DosFileServiceTest, NamesTooLongForTheSystemAreRefusedAtOnce) {
  std::filesystem::create_directory(dir.path() / "sub");
  // 255 bytes is the usual Linux limit for one component; the cases below go one byte past it.
  const std::string longest(255, 'n');
  struct Case {
    const char* label;
    std::string name;  // within the test's directory
  } cases[] = {
      {"component of 256 bytes", std::string(256, 'n')},
      {"component of 256 bytes in two-byte characters",
       [] {
         std::string s;
         // Two bytes of UTF-8 per character: 128 characters make 256 bytes, so the limit must be
         // counted in bytes.
         for (int i = 0; i < 128; ++i) s += "\xc3\xa9";
         return s;
       }()},
      {"directory of 256 bytes", std::string(256, 'd') + "\\PIC.SPR"},
      {"4096 bytes in all",
       [&] {
         // The "/." steps lengthen the path without leaving sub, so every component stays legal
         // and only the total is too long. With a directory path of d bytes the loop stops at 3840
         // - d or 3841 - d; adding "/", the 255-byte name and the directory with its slash gives
         // 4097 or 4098.
         std::string s = "sub";
         while (s.size() < 4096 - dir.path().string().size() - 256) s += "/.";
         return s + "/" + longest;
       }()},
  };
  for (const Case& c : cases) {
    int error = -1;
    EXPECT_EQ(files.Create(Name(c.name), &error), nullptr) << c.label;
    EXPECT_EQ(error, error::NameTooLong) << c.label;
    EXPECT_EQ(files.OpenRead(Name(c.name), &error), nullptr) << c.label;
    EXPECT_EQ(error, error::NameTooLong) << c.label;
  }
  EXPECT_STREQ(ErrorMeaning(error::NameTooLong), "file name too long");
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"sub"}));
  // A temporary named by adding to the target's name would pass the 255-byte limit here and fail
  // this save.
  EXPECT_TRUE(Save(files, Name("SUB/" + longest), "the longest name fits"));
  EXPECT_EQ(dir.Entries("sub"), (std::vector<std::string>{longest}));
}

TEST_F(DosFileServiceTest, ReplacedFileKeepsItsPermissions) {
  dir.Put("pal.pal", "old");
  ::chmod(Name("pal.pal").c_str(), 0640);
  ASSERT_TRUE(Save(files, Name("PAL.PAL"), "new"));
  struct stat st;
  ASSERT_EQ(::stat(Name("pal.pal").c_str(), &st), 0);
  // The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(DosFileServiceTest, SavingThroughALinkKeepsTheLink) {
  dir.Put("real/pic.spr", "old");
  std::filesystem::create_symlink("real/pic.spr", dir.path() / "link.spr");
  // The save must replace the link's target. A rename over link.spr itself would turn the link
  // into a plain file and leave real/pic.spr old.
  ASSERT_TRUE(Save(files, Name("LINK.SPR"), "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "link.spr"));
  EXPECT_EQ(dir.Get("real/pic.spr"), "new");
  EXPECT_EQ(dir.Entries("real"), (std::vector<std::string>{"pic.spr"}));
}

TEST_F(DosFileServiceTest, NothingIsVisibleUntilCommit) {
  dir.Put("pic.spr", "old");
  {
    std::unique_ptr<OutputFile> out = files.Create(Name("PIC.SPR"), nullptr);
    ASSERT_NE(out, nullptr);
    std::string big(200000, 'x');  // beyond any buffer, so bytes reach the disk
    ASSERT_TRUE(out->Write(reinterpret_cast<const uint8_t*>(big.data()), big.size()));
    EXPECT_EQ(dir.Get("pic.spr"), "old");
    // Searched while the save is still open, so its unfinished output must not be listed either.
    EXPECT_EQ(files.FindFiles(Name("*.*")), (std::vector<std::string>{"pic.spr"}));
    // Dropped without Commit: the save never happened.
  }
  EXPECT_EQ(dir.Get("pic.spr"), "old");
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"pic.spr"}));
}

TEST_F(DosFileServiceTest, SmallWritesAddUpToTheWholeFile) {
  std::unique_ptr<OutputFile> out = files.Create(Name("LINES.TXT"), nullptr);
  ASSERT_NE(out, nullptr);
  std::string expected;
  // Lines of 3 to 7 bytes, 128890 bytes in all, so many tiny writes have to be joined without
  // loss.
  for (int i = 0; i < 20000; ++i) {
    std::string line = std::to_string(i) + "\r\n";
    expected += line;
    ASSERT_TRUE(out->Write(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
  }
  ASSERT_TRUE(out->Commit());
  // Read while out still exists: Commit alone must make the file complete.
  EXPECT_EQ(dir.Get("LINES.TXT"), expected);
}

TEST_F(DosFileServiceTest, LargeSaveArrivesWhole) {
  std::string expected;
  std::unique_ptr<OutputFile> out = files.Create(Name("BIG.BIN"), nullptr);
  ASSERT_NE(out, nullptr);
  for (int i = 0; i < 21; ++i) {
    std::string block(1 << 20, static_cast<char>('a' + i));
    // Blocks run from 'a' to 'u', each with its mark one byte further in, so a lost, swapped or
    // shifted block shows.
    block[i] = '!';
    expected += block;
    ASSERT_TRUE(out->Write(reinterpret_cast<const uint8_t*>(block.data()), block.size()));
  }
  ASSERT_TRUE(out->Commit());
  out.reset();
  // A plain comparison, as EXPECT_EQ would print 21 MB on failure.
  EXPECT_TRUE(dir.Get("BIG.BIN") == expected);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"BIG.BIN"}));
}

TEST_F(DosFileServiceTest, SearchFindsOnlyOrdinaryVisibleFilesInNameOrder) {
  for (const char* name : {"b.spr", "A.SPR", "c.SPR", ".hidden.spr", "notes.txt", "LOGO"})
    dir.Put(name, "x");
  std::filesystem::create_directory(dir.path() / "dir.spr");
  std::filesystem::create_symlink("c.SPR", dir.path() / "d.spr");
  // A link counts as the file it leads to, so d.spr is found, while this one leads nowhere and is
  // left out.
  std::filesystem::create_symlink("gone.spr", dir.path() / "e.spr");
  EXPECT_EQ(files.FindFiles(Name("*.SPR")),
            (std::vector<std::string>{"A.SPR", "b.spr", "c.SPR", "d.spr"}));
  // As in DOS, *.* also matches a name without a dot, such as LOGO.
  EXPECT_EQ(files.FindFiles(Name("*.*")),
            (std::vector<std::string>{"A.SPR", "b.spr", "c.SPR", "d.spr", "LOGO", "notes.txt"}));
  EXPECT_EQ(files.FindFiles(Name("?.spr")),
            (std::vector<std::string>{"A.SPR", "b.spr", "c.SPR", "d.spr"}));
  EXPECT_TRUE(files.FindFiles(Name("*.hidden*")).empty());
  EXPECT_TRUE(files.FindFiles(Name("DIR.SPR")).empty());
  // A name given whole finds its file, dot file or not; only wildcards leave them out.
  EXPECT_EQ(files.FindFiles(Name(".HIDDEN.SPR")), (std::vector<std::string>{".hidden.spr"}));
  EXPECT_TRUE(files.FileExists(Name(".hidden.spr")));
}

TEST_F(DosFileServiceTest, NamesThatWouldActAsWildcardsOrAreBlankAreNeverCreated) {
  dir.Put("gfx/keep.spr", "x");
  // Covers wildcards in the last component and a last component that is empty or only blanks, both
  // at the top and below gfx.
  for (const char* name : {"*.SPR", "A?.SPR", "gfx/*", "", "   ", "gfx/", "gfx/  "}) {
    int error = -1;
    EXPECT_EQ(files.Create(Name(name), &error), nullptr) << '"' << name << '"';
    EXPECT_EQ(error, error::PathNotFound) << '"' << name << '"';
  }
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"gfx"}));
  EXPECT_EQ(dir.Entries("gfx"), (std::vector<std::string>{"keep.spr"}));
  EXPECT_TRUE(Save(files, Name(" A B "), "blanks inside a name are fine"));
}

TEST_F(DosFileServiceTest, PlainNameFindsTheFileItWouldOpen) {
  dir.Put("gfx/Ball.Spr", "x");
  // The result is the name as the disk spells it, without the directory.
  EXPECT_EQ(files.FindFiles(Name("GFX\\BALL.SPR")), (std::vector<std::string>{"Ball.Spr"}));
  EXPECT_TRUE(files.FileExists(Name("gfx/ball.spr")));
  // A pattern exists when at least one file matches it; a missing directory simply gives false.
  EXPECT_TRUE(files.FileExists(Name("GFX\\*.*")));
  EXPECT_FALSE(files.FileExists(Name("GFX\\BALL.SP")));
  EXPECT_FALSE(files.FileExists(Name("NODIR\\*.*")));
  EXPECT_FALSE(files.FileExists(Name("GFX\\")));
}

TEST_F(DosFileServiceTest, SameFileSeesThroughSpellingsAndLinks) {
  dir.Put("a.bin", "a");
  dir.Put("b.bin", "b");
  std::filesystem::create_hard_link(dir.path() / "a.bin", dir.path() / "hard.bin");
  std::filesystem::create_symlink("a.bin", dir.path() / "soft.bin");
  // Identity is that of the file, not of the path: hard links share it, symbolic links are
  // followed, and a missing file equals nothing.
  EXPECT_TRUE(files.SameFile(Name("A.BIN"), Name("./a.bin")));
  EXPECT_TRUE(files.SameFile(Name("a.bin"), Name("HARD.BIN")));
  EXPECT_TRUE(files.SameFile(Name("soft.bin"), Name("a.bin")));
  EXPECT_FALSE(files.SameFile(Name("a.bin"), Name("b.bin")));
  EXPECT_FALSE(files.SameFile(Name("a.bin"), Name("missing.bin")));
}

}  // namespace
}  // namespace dosfs
