// The real program on real files: every refusal, every kind of run, and what each leaves on
// the disk.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "converter/run_datinc.h"
#include "support/case_label.h"
#include "support/include_reader.h"
#include "support/temp_dir.h"

namespace datinc {
namespace {

using testing::RunDatinc;
using zorva::testing::CaseLabel;
using zorva::testing::TempDir;

// Every file of a directory tree with its content; links by where they point.
std::map<std::string, std::string> Snapshot(const TempDir& dir) {
  // The map sorts by name, so two snapshots compare equal whatever order the directory was read
  // in.
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
    std::string name = e.path().lexically_relative(dir.path()).string();
    // The link test has to come first: is_regular_file follows links, so soft.lnk would otherwise
    // be recorded with the content of A.BIN and a changed target would go unseen.
    if (e.is_symlink())
      files[name] = "-> " + std::filesystem::read_symlink(e.path()).string();
    else if (e.is_regular_file())
      files[name] = dir.Get(name);
    else
      files[name] = "<dir>";
  }
  return files;
}

// The procedure names of an include file, or "<invalid>" when it is not the writer's form.
std::vector<std::string> NamesInInclude(const std::string& text) {
  std::optional<std::vector<IncludeProcedure>> procedures = ReadInclude(text);
  // A single marker in place of the names makes a malformed file fail as an ordinary mismatch, and
  // the caller needs no check of its own.
  if (!procedures) return {"<invalid>"};
  std::vector<std::string> names;
  for (const IncludeProcedure& p : *procedures) names.push_back(p.name);
  return names;
}

// The tree each command case starts from. A.BIN can be reached by three names, itself, the hard
// link hard.bin and the symbolic link soft.lnk, which the same-file cases depend on. DATA.INC is
// an output that already exists, and gfx holds mixed case and a dot file for the wildcard cases.
void MakeFiles(const TempDir& dir) {
  dir.Put("A.BIN", "aaa");
  dir.Put("B.BIN", "bb");
  dir.Put("sprite.spr", std::string("\x02\x01\x07\x09", 4));
  dir.Put("DATA.INC", "old include");
  dir.Put("gfx/ball.spr", "ball");
  dir.Put("gfx/Logo.SPR", "logo");
  dir.Put("gfx/.hidden.spr", "hidden");
  std::filesystem::create_hard_link(dir.path() / "A.BIN", dir.path() / "hard.bin");
  // The target is relative, so it resolves in the link's own directory wherever the temporary
  // directory lies.
  std::filesystem::create_symlink("A.BIN", dir.path() / "soft.lnk");
}

// One command line and everything it may do. A case that leaves `written` empty also claims that
// the run changes nothing on the disk.
struct CommandCase {
  const char* label;
  std::vector<std::string> args;
  std::string message;  // all of standard output
  int exit_code;
  std::string written = {};                  // the file the run writes, "" for none
  std::vector<std::string> procedures = {};  // what that file then holds
  friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.label; }
};

class DatincCommand : public ::testing::TestWithParam<CommandCase> {};

// Compares the directory before and after the run. The file that was meant to change is checked by
// itself and then taken out of both snapshots, so what remains must be identical. This also
// catches temporary files left behind and inputs that were touched.
TEST_P(DatincCommand, PrintsExitsAndWritesAsExpected) {
  const CommandCase& c = GetParam();
  TempDir dir;
  MakeFiles(dir);
  std::map<std::string, std::string> before = Snapshot(dir);

  testing::RunResult run = RunDatinc(dir.path().string(), c.args);
  EXPECT_EQ(run.out, c.message);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exit_code, c.exit_code);

  std::map<std::string, std::string> after = Snapshot(dir);
  // Refused runs skip this block, so for them the two full snapshots must match.
  if (!c.written.empty()) {
    ASSERT_TRUE(after.count(c.written)) << c.written << " not written";
    EXPECT_EQ(NamesInInclude(after[c.written]), c.procedures) << after[c.written];
    // The written file's other hard links are that file: they show the new content too.
    for (const auto& [name, content] : Snapshot(dir)) {
      // With an error code, equivalent returns false on failure and does not throw, so such an
      // entry is simply passed over.
      std::error_code e;
      if (name == c.written || std::filesystem::is_symlink(dir.path() / name) ||
          !std::filesystem::equivalent(dir.path() / name, dir.path() / c.written, e))
        continue;
      // For example, writing through soft.lnk replaces the content of A.BIN, and hard.bin must
      // then show the new include text as well.
      EXPECT_EQ(content, after[c.written]) << name;
      // Erasing is possible here because the loop walks a snapshot of its own, not `after`.
      after.erase(name);
      before.erase(name);
    }
    // This entry goes last, since the loop above compares the other hard links with it.
    after.erase(c.written);
    before.erase(c.written);
  }
  // Nothing else created, changed or left behind.
  EXPECT_EQ(after, before);
}

// The refusals exit with 1 and write nothing. "data.inc" alone is refused because its default
// output, DATA.INC, is the input itself. "*.INC" with that output finds nothing, as the only match
// is the output, which a wildcard skips. A default name is the input's in capitals with .INC, in
// the input's directory, while a typed output name gets no extension added. Procedures follow the
// order of the file names without regard to case, and "*.*" leaves out the directory gfx.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatincCommand,
    ::testing::Values(
        CommandCase{"NoArgument", {}, "syntax: DATINC <inputfile(s)> [<outputfile[.INC]>]\n", 1},
        CommandCase{"WildcardWithoutOutput",
                    {"*.SPR"},
                    "Output filename required for multiple input files\n",
                    1},
        CommandCase{"WildcardInDirectoryWithoutOutput",
                    {"g?x/ball.spr"},
                    "Output filename required for multiple input files\n",
                    1},
        CommandCase{"ShellExpandedWildcard",
                    {"A.BIN", "B.BIN", "ALL.INC"},
                    "Too many arguments: quote a wildcard, as in: datinc '*.SPR' ALL.INC\n",
                    1},
        // DATINC has no usage option: "-?" is a name with a wildcard in it, as it always was.
        CommandCase{"QuestionMarkIsAWildcard",
                    {"-?"},
                    "Output filename required for multiple input files\n",
                    1},
        CommandCase{"QuestionMarkWithOutputIsAName", {"-?", "OUT.INC"}, "File not found: -?\n", 1},
        CommandCase{"DefaultNameIsTheInput", {"data.inc"}, "Input file same as output file\n", 1},
        CommandCase{
            "NamesEqualInCapitals", {"A.BIN", "a.bin"}, "Input file same as output file\n", 1},
        CommandCase{
            "SameFileOtherSpelling", {"./A.BIN", "A.BIN"}, "Input file same as output file\n", 1},
        CommandCase{
            "SameFileByHardLink", {"hard.bin", "A.BIN"}, "Input file same as output file\n", 1},
        CommandCase{
            "SameFileBySymbolicLink", {"soft.lnk", "a.bin"}, "Input file same as output file\n", 1},
        CommandCase{"Missing", {"missing.bin"}, "File not found: MISSING.BIN\n", 1},
        CommandCase{
            "MissingDirectory", {"nodir\\*.spr", "ALL.INC"}, "File not found: NODIR\\*.SPR\n", 1},
        // A dot file named whole is found like any file; only wildcards leave it out.
        CommandCase{
            "HiddenNamedWhole", {"gfx/.hidden.spr", "H.INC"}, "", 0, "H.INC", {"hidden_spr"}},
        CommandCase{"OnlyTheOutputMatches", {"*.INC", "data.inc"}, "File not found: *.INC\n", 1},
        CommandCase{"OneFileDefaultName", {"sprite.spr"}, "", 0, "SPRITE.INC", {"spritespr"}},
        CommandCase{"CapitalsDefaultName", {"A.BIN"}, "", 0, "A.INC", {"ABIN"}},
        CommandCase{
            "TypedCaseOpensTheFile", {"SPRITE.SPR", "s.inc"}, "", 0, "s.inc", {"spritespr"}},
        CommandCase{"OutputWithoutExtension", {"A.BIN", "OUT"}, "", 0, "OUT", {"ABIN"}},
        CommandCase{
            "DefaultNameKeepsTheDirectory", {"./gfx/ball.spr"}, "", 0, "gfx/BALL.INC", {"ballspr"}},
        CommandCase{"WildcardInDirectory",
                    {"GFX\\*.SPR", "ALL.INC"},
                    "",
                    0,
                    "ALL.INC",
                    {"ballspr", "LogoSPR"}},
        CommandCase{"WildcardSkipsTheOutput",
                    {"*.*", "DATA.INC"},
                    "",
                    0,
                    "DATA.INC",
                    {"ABIN", "BBIN", "hardbin", "softlnk", "spritespr"}},
        CommandCase{
            "WildcardSkipsTheOutputByLink", {"*.BIN", "soft.lnk"}, "", 0, "A.BIN", {"BBIN"}}),
    CaseLabel());

TEST(DatincOptions, HelpAndVersion) {
  TempDir dir;
  testing::RunResult help = RunDatinc(dir.path().string(), {"--help"});
  EXPECT_EQ(help.exit_code, 0);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the text begins this way.
  EXPECT_EQ(help.out.rfind("syntax: DATINC <inputfile(s)> [<outputfile[.INC]>]\n", 0), 0u);
  EXPECT_NE(help.out.find("'*.SPR'"), std::string::npos);
  testing::RunResult version = RunDatinc(dir.path().string(), {"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out.rfind("datinc ", 0), 0u);
  // The output must be longer than the bare name, space and line end, so an empty version fails.
  EXPECT_GT(version.out.size(), std::strlen("datinc \n"));
  // Neither option may create a file.
  EXPECT_TRUE(dir.Entries().empty());
}

// The files are named like options, so a run that still took the words after "--" for options
// would print text and write no include.
TEST(DatincOptions, DoubleDashEndsThem) {
  TempDir dir;
  dir.Put("--help", "h");
  dir.Put("--version", "v");
  testing::RunResult run = RunDatinc(dir.path().string(), {"--", "--help"});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.exit_code, 0);
  // The default name capitalises the whole stem, dashes included. In the procedure name the two
  // dashes, which an identifier cannot hold, become one underscore.
  EXPECT_EQ(NamesInInclude(dir.Get("--HELP.INC")), std::vector<std::string>{"_help"});
  // The second "--" comes after the end of the options, so it is an ordinary name, here that of
  // the output.
  run = RunDatinc(dir.path().string(), {"--", "--version", "--"});
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_EQ(NamesInInclude(dir.Get("--")), std::vector<std::string>{"_version"});
  // Options still count before it; after it nothing is one.
  EXPECT_EQ(RunDatinc(dir.path().string(), {"--version", "--"}).out.rfind("datinc ", 0), 0u);
  // With nothing after it, "--" leaves no input name, which is the same as no arguments at all.
  run = RunDatinc(dir.path().string(), {"--"});
  EXPECT_EQ(run.out, "syntax: DATINC <inputfile(s)> [<outputfile[.INC]>]\n");
  EXPECT_EQ(run.exit_code, 1);
}

// Whatever the files are called, every procedure is a valid identifier and no two are the
// same to Pascal, which ignores case.
TEST(DatincOutput, ProcedureNamesAreDistinctPascalIdentifiers) {
  TempDir dir;
  for (const char* name : {"BALL.SPR", "ball.spr", "ball-1.spr", "evil;begin end;.bin", "END",
                           "2nd.bin", "line\nfeed.bin", "b\xC3\xA4ll.bin", "ok_name.bin"})
    dir.Put(name, "x");
  // The wildcard "*" also takes names without a dot, such as END.
  ASSERT_EQ(RunDatinc(dir.path().string(), {"*", "ALL.INC"}).exit_code, 0);
  const std::string text = dir.Get("ALL.INC");
  // A name that starts with a digit gets an underscore in front, and the reserved word END gets
  // one behind. The two bytes of the UTF-8 letter become a single underscore. BALLSPR and ballspr
  // differ only in case, so the later one gets _2.
  EXPECT_EQ(NamesInInclude(text),
            (std::vector<std::string>{"_2ndbin", "ball_1spr", "BALLSPR", "ballspr_2", "b_llbin",
                                      "END_", "evil_begin_end_bin", "line_feedbin", "ok_namebin"}));
  // Every line ends in CR LF: a line feed of a name never reaches the text.
  for (size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', lf + 1))
    ASSERT_EQ(text[lf - 1], '\r') << "at " << lf;
}

TEST(DatincOutput, IsTheWorkedExampleByteForByte) {
  TempDir dir;
  dir.Put("BALL.SPR", std::string("\x02\x02\x01\x02\x03\x04", 6));
  dir.Put("EMPTY.DAT", "");
  ASSERT_EQ(RunDatinc(dir.path().string(), {"BALL.SPR"}).exit_code, 0);
  EXPECT_EQ(dir.Get("BALL.INC"),
            "procedure BALLSPR; assembler;\r\nasm\r\n  db $02,$02,$01,$02,$03,$04\r\nend;\r\n");
  // The second run takes "*.*", which would read BALL.INC as a third input if it were still there.
  std::filesystem::remove(dir.path() / "BALL.INC");
  ASSERT_EQ(RunDatinc(dir.path().string(), {"*.*", "ALL.INC"}).exit_code, 0);
  // An empty input still gives a procedure, but no db line: "end;" follows "asm" directly.
  EXPECT_EQ(dir.Get("ALL.INC"),
            "procedure BALLSPR; assembler;\r\nasm\r\n  db $02,$02,$01,$02,$03,$04\r\nend;\r\n"
            "procedure EMPTYDAT; assembler;\r\nasm\r\nend;\r\n");
}

TEST(DatincOutput, RoundTripsLargeRandomFiles) {
  TempDir dir;
  // The size is a multiple of 16 plus 11, so the last db line is a partial one.
  std::string big(3 * 1024 * 1024 + 11, '\0');
  unsigned x = 99;
  // A fixed seed gives the same bytes on every run. The shift takes bits 23 to 30 of the
  // generator, as its low bits repeat after short periods; the unsigned arithmetic wraps by
  // definition.
  for (char& c : big) c = static_cast<char>((x = x * 1103515245 + 12345) >> 23);
  dir.Put("big.bin", big);
  dir.Put("tiny.bin", "\xff");
  ASSERT_EQ(RunDatinc(dir.path().string(), {"*.BIN", "out.inc"}).exit_code, 0);
  std::optional<std::vector<IncludeProcedure>> back = ReadInclude(dir.Get("out.inc"));
  ASSERT_TRUE(back.has_value());
  // The size is checked with ASSERT because the lines below index both elements.
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[0].name, "bigbin");
  EXPECT_TRUE((*back)[0].bytes == std::vector<uint8_t>(big.begin(), big.end()));
  EXPECT_EQ((*back)[1].bytes, std::vector<uint8_t>{0xFF});
}

struct ErrorCase {
  const char* label;
  std::string output;
  std::string message;
  int exit_code;
  friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.label; }
};

class DatincOutputError : public ::testing::TestWithParam<ErrorCase> {};

// Errors on the output's side end with the run-time error's own number as exit code, unlike the
// refusals, which end with 1. The snapshots show that the failed run created nothing.
TEST_P(DatincOutputError, EndsTheRunWithTheErrorNumber) {
  const ErrorCase& c = GetParam();
  TempDir dir;
  dir.Put("A.BIN", "a");
  std::filesystem::create_directory(dir.path() / "sub");
  std::map<std::string, std::string> before = Snapshot(dir);
  testing::RunResult run = RunDatinc(dir.path().string(), {"A.BIN", c.output});
  EXPECT_EQ(run.out, c.message);
  EXPECT_EQ(run.exit_code, c.exit_code);
  EXPECT_EQ(Snapshot(dir), before);
}

// SUB is matched to the directory "sub" without regard to case, yet the message repeats the name
// as typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatincOutputError,
    ::testing::Values(ErrorCase{"MissingDirectory", "nodir/OUT.INC",
                                "Runtime error 3: path not found (nodir/OUT.INC)\n", 3},
                      ErrorCase{"OutputIsADirectory", "SUB",
                                "Runtime error 5: file access denied (SUB)\n", 5}),
    CaseLabel());

// A real full disk: the output does not fit on a 64 KB tmpfs.
TEST(DatincFullDisk, LeavesTheOldOutputUntouched) {
  TempDir dir;
  // Mounting needs privileges that a test run may lack, so a failure skips the test.
  if (::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  // Each 16 bytes become a line of 70 characters, so 1250 lines take 87500 bytes. The disk holds
  // 65536 in all, while the input itself fits.
  std::string input(20000, '\x5a');  // about 88 KB of text
  dir.Put("in.bin", input);
  dir.Put("OUT.INC", "the old include\r\n");
  std::map<std::string, std::string> before = Snapshot(dir);
  testing::RunResult run = RunDatinc(dir.path().string(), {"in.bin", "out.inc"});
  // The files exist only on the tmpfs, so they have to be read before it is unmounted.
  std::map<std::string, std::string> after = Snapshot(dir);
  ::umount(dir.path().c_str());
  EXPECT_EQ(run.out, "Runtime error 101: disk write error (out.inc)\n");
  EXPECT_EQ(run.exit_code, 101);
  EXPECT_EQ(after, before);
}

// A datinc that was not built fails these tests by its path, not with an exit code of 127.
TEST(DatincRunner, NamesAProgramThatCannotStart) {
  // The macro catches the failure that RunProgram reports, and passes only if there is exactly
  // one, nonfatal, with this text in it.
  EXPECT_NONFATAL_FAILURE(testing::RunProgram("/no/such/dir/datinc", "/", {}),
                          "cannot run /no/such/dir/datinc in /: No such file or directory");
}

}  // namespace
}  // namespace datinc
