// Files that claim a format and break it: each gives a problem that says what is wrong, and no
// colours, so nothing changes where they are loaded.
#include <gtest/gtest.h>

#include "palette_files/palette_reading.h"
#include "palette_test_files.h"
#include "support/case_label.h"

namespace zorva::testing {
namespace {

// A table drives one parameterised test: each row of ProblemCases gives a file's name and bytes
// with the problem ParsePalette must report for them. Small builders make the rows that need many
// colours, keeping every line well formed so that only the number of colours is wrong. Names
// matter as much as bytes, since some rows have no header and are held to a format by their
// extension alone.
struct ProblemCase {
  std::string label;
  std::string name;
  std::vector<uint8_t> bytes;
  std::string problem;  // the whole text
};
// GoogleTest finds this overload by the argument's type and prints the label in a failure, not a
// dump of the bytes.
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.label; }

// % 256 keeps red in range: with n = 257 the last row is "0 0 0", a good colour, and only the
// number of rows is refused.
std::string GimpRows(int n) {
  return "GIMP Palette\n" + Rows(n, [](int i) { return std::to_string(i % 256) + " 0 0"; });
}
std::string JascRows(int count, int rows) {
  return "JASC-PAL\r\n0100\r\n" + std::to_string(count) + "\r\n" +
         Rows(
             rows, [](int) { return std::string("1 2 3"); }, "\r\n");
}
std::string HexRows(int n) {
  return Rows(n, [](int) { return std::string("a0b0c0"); });
}

// Begins after the line number, which each case adds itself.
const std::string NotAGimpColour =
    " is not a colour: red, green and blue from 0 to 255, then a name if any";
// Offers no name after the colour, unlike the GIMP text: a fourth value, as in "1 2 3 4", makes
// the line wrong.
const std::string NotAJascColour = " is not a colour: red, green and blue from 0 to 255";

std::vector<ProblemCase> ProblemCases() {
  return {
      {"GimpComponentAbove255", "x.gpl", Bytes("GIMP Palette\n0 0 0\n0 256 0\n"),
       "is a GIMP palette whose line 3" + NotAGimpColour},
      {"GimpTwoComponents", "x.gpl", Bytes("GIMP Palette\nName: a\n10 20\n"),
       "is a GIMP palette whose line 3" + NotAGimpColour},
      {"GimpNumberJoinedToText", "x.gpl", Bytes("GIMP Palette\r\n1 2 3x\r\n"),
       "is a GIMP palette whose line 2" + NotAGimpColour},
      {"GimpNameAfterTheColours", "x.gpl", Bytes("GIMP Palette\n1 2 3\nName: late\n"),
       "is a GIMP palette whose line 3" + NotAGimpColour},
      {"GimpOf257Colours", "x.gpl", Bytes(GimpRows(257)),
       "is a GIMP palette of more than 256 colours; this editor's palette holds 256"},
      {"GimpWithoutColours", "x.gpl", Bytes("GIMP Palette\nName: empty\nColumns: 0\n#\n"),
       "is a GIMP palette without any colour"},
      {"GplNameWithoutHeader", "x.gpl", Bytes("0 0 0\n1 1 1\n"),
       "is not a GIMP palette: its first line is not \"GIMP Palette\""},
      {"JascOtherVersion", "x.pal", Bytes("JASC-PAL\r\n0200\r\n1\r\n1 2 3\r\n"),
       "is a JASC palette whose line 2 is not its version 0100"},
      {"JascCountNotANumber", "x.pal", Bytes("JASC-PAL\r\n0100\r\nmany\r\n"),
       "is a JASC palette whose line 3 is not a number of colours"},
      {"JascCountZero", "x.pal", Bytes("JASC-PAL\n0100\n0\n"),
       "is a JASC palette whose line 3 is not a number of colours"},
      {"JascCountAbove256", "x.pal", Bytes(JascRows(300, 300)),
       "is a JASC palette of 300 colours; this editor's palette holds 256"},
      {"JascFewerRowsThanCount", "x.pal", Bytes(JascRows(16, 15)),
       "is a JASC palette that ends after 15 of the 16 colours its line 3 promises"},
      {"JascMoreRowsThanCount", "x.pal", Bytes(JascRows(2, 3)),
       "is a JASC palette with more colours than the 2 its line 3 promises (line 6)"},
      {"JascRowWithFourValues", "x.pal", Bytes("JASC-PAL\r\n0100\r\n1\r\n1 2 3 4\r\n"),
       "is a JASC palette whose line 4" + NotAJascColour},
      {"ActShort", "x.act", std::vector<uint8_t>(767, 1),
       "is not an Adobe colour table: it has 767 bytes, not 768 or 772"},
      {"ActCountZero", "x.act", ActFile({}, 0, 0),
       "is an Adobe colour table whose count of colours is 0, not 1 to 256"},
      {"ActCountAbove256", "x.act", ActFile({}, 257),
       "is an Adobe colour table whose count of colours is 257, not 1 to 256"},
      {"HexBadLineUnderHexName", "x.hex", Bytes("ff0000\nff00\n"),
       "is not a hex palette: its line 2 is not a colour RRGGBB of six hexadecimal digits"},
      {"HexOf257Colours", "x.hex", Bytes(HexRows(257)),
       "is a hex palette of more than 256 colours; this editor's palette holds 256"},
      {"HexNameWithoutColours", "x.hex", Bytes("\n\n"), "is a hex palette without any colour"},
      {"TooLargeText", "x.gpl", Bytes("GIMP Palette\n" + std::string(LargestPaletteFile, '#')),
       "is too large for a GIMP palette"},
  };
}

class PaletteProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(PaletteProblems, SayWhatIsWrong) {
  const ProblemCase& c = GetParam();
  const PaletteParse parse = ParsePalette(c.bytes, c.name);
  // No palette at all, even when good colours came before the bad line, so a caller cannot load
  // half a file.
  EXPECT_FALSE(parse.palette);
  EXPECT_EQ(parse.problem, c.problem);
}

// The last argument names each test; GoogleTest needs these names to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Files, PaletteProblems, ::testing::ValuesIn(ProblemCases()), CaseLabel());

}  // namespace
}  // namespace zorva::testing
