/*
 * Checks how ParseCommandLine turns argument strings into a CommandLine, and how
 * FitCommandLineSize then fits a typed size to the picture buffers. The two steps are separate:
 * the parser hands on 0 or -3 as typed, and only the second step judges the range. A name that is
 * refused comes back as a message in problem with FileName left empty.
 */
#include "editor/session/command_line.h"

#include <gtest/gtest.h>

namespace zorva {
namespace {

TEST(CommandLine, Cases) {
  struct Case {
    std::vector<std::string> args;
    bool usage;
    std::string file;
    // Empty means no size was given, which differs from 0, the result of a value that is not a
    // number: "-w:abc" gives 0, "-w40" without the colon gives nothing.
    std::optional<int16_t> width, height;
  };
  const Case cases[] = {
      {{}, false, "", {}, {}},
      {{"-w:40", "-h:20", "pic.dat"}, false, "pic.dat", 40, 20},
      {{"/W:40"}, false, "", 40, {}},
      {{"-x:40", "-Y:7"}, false, "", 40, 7},
      {{"-w:abc"}, false, "", 0, {}},
      {{"-w:12abc"}, false, "", 0, {}},
      {{"-w:$20"}, false, "", 32, {}},
      {{"-w:  9"}, false, "", 9, {}},
      {{"-w:9 "}, false, "", 0, {}},
      {{"-h:+12", "-w:-3"}, false, "", -3, 12},
      {{"a.dat", "b.dat"}, false, "b.dat", {}, {}},
      {{"-q", "-w40", "-"}, false, "", {}, {}},
      // "/" is an option prefix only in the editor's own forms; anything else is a path.
      {{"/home/user/ball.spr"}, false, "/home/user/ball.spr", {}, {}},
      {{"/q", "/w40"}, false, "/w40", {}, {}},
      {{"/"}, false, "/", {}, {}},
      {{"/w:40", "/x:41", "/h:7", "/Y:8"}, false, "", 41, 8},
      {{"/home/w:1"}, false, "/home/w:1", {}, {}},
      {{"-w:40", "x.pic", "-?"}, true, "", {}, {}},
      {{"/?"}, true, "", {}, {}},
      {{"-z:5"}, false, "", {}, {}},
      // Names are taken whole, far beyond the 79 characters DOS had.
      {{std::string(100, 'n')}, false, std::string(100, 'n'), {}, {}},
      {{std::string(78, 'n') + "\xC3\xBCxyz"}, false, std::string(78, 'n') + "\xC3\xBCxyz", {}, {}},
  };
  for (const Case& c : cases) {
    const CommandLine cl = ParseCommandLine(c.args);
    SCOPED_TRACE(::testing::PrintToString(c.args));
    EXPECT_EQ(cl.showUsage, c.usage);
    EXPECT_EQ(cl.problem, "");
    // Rows that ask for usage leave the other columns blank, so those fields are not compared.
    if (c.usage) continue;
    EXPECT_EQ(cl.FileName, c.file);
    EXPECT_EQ(cl.width, c.width);
    EXPECT_EQ(cl.height, c.height);
  }
}

TEST(CommandLine, ANameLongerThanLinuxTakesIsRefusedNotCut) {
  // 4095 bytes, in directories of at most 255 bytes each.
  std::string longest;
  while (longest.size() + 256 <= 4095) longest += std::string(255, 'd') + "/";
  // The loop stops after 15 pieces of 256 bytes, 3840 in all, so this adds 255 bytes: the last
  // part and the whole name both sit exactly at their limits.
  longest += std::string(4095 - longest.size(), 'n');
  EXPECT_EQ(ParseCommandLine({longest}).FileName, longest);
  EXPECT_EQ(ParseCommandLine({longest}).problem, "");
  // 4096 bytes, whether of ASCII or with a character of two bytes at the end.
  for (const std::string& name : {longest + "n", std::string(4094, 'n') + "\xC3\xBC"}) {
    const CommandLine cl = ParseCommandLine({"-w:40", name});
    // Both names also end in a part over 255 bytes, so this pins that the whole length is reported
    // first.
    EXPECT_EQ(cl.problem, "the file name is too long: 4096 bytes, where Linux takes at most 4095");
    EXPECT_EQ(cl.FileName, "") << "nothing to open or save under";
  }
  EXPECT_TRUE(ParseCommandLine({longest + "n", "-?"}).showUsage) << "-? still wins";
}

TEST(CommandLine, ANameWithAPartLongerThanLinuxTakesIsRefused) {
  const std::string longest(255, 'n');
  EXPECT_EQ(ParseCommandLine({"gfx/" + longest}).problem, "");
  // The long part is tried at the end, before a slash and after a backslash.
  for (const std::string& name : {longest + "n", longest + "n/ball.spr", "a\\" + longest + "n"}) {
    const CommandLine cl = ParseCommandLine({name});
    EXPECT_EQ(cl.problem,
              "the file name is too long: Linux takes at most 255 bytes between two "
              "slashes");
    EXPECT_EQ(cl.FileName, "");
  }
}

TEST(CommandLine, SizesOutsideThePictureBuffersAreBroughtIntoRange) {
  struct Case {
    std::optional<int16_t> typed;
    int16_t result;
    bool changed;
  };
  const Case cases[] = {
      {{}, 32, false},  {40, 40, false},  {1, 1, false}, {161, 161, false},
      {162, 161, true}, {500, 161, true}, {0, 32, true}, {-4, 32, true},
  };
  for (const Case& c : cases) {
    // Stands for the size in force beforehand. An oversized value is cut to 161, but 0 and -4 keep
    // this 32 and still count as changed, because the typed value was not used.
    int16_t size = 32;
    EXPECT_EQ(FitCommandLineSize(c.typed, &size), c.changed);
    EXPECT_EQ(size, c.result);
  }
}

}  // namespace
}  // namespace zorva
