// Other programs' palette files as their published descriptions have them, and the editor's raw
// file, read by ParsePalette: which format each is, and its colours.
#include <gtest/gtest.h>

#include "palette_files/palette_reading.h"
#include "palette_test_files.h"
#include "support/case_label.h"

namespace zorva::testing {
namespace {

struct ParseCase {
  std::string label;
  std::string name;
  std::vector<uint8_t> bytes;
  PaletteFormat format;
  std::vector<Rgb> colours;  // all of them, in 8 bits (raw: the 6-bit bytes as read)
};
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.label; }

const std::vector<Rgb> Three = {{0, 0, 0}, {255, 128, 7}, {16, 32, 64}};

std::vector<Rgb> RawOf(const std::vector<uint8_t>& bytes) {
  std::vector<Rgb> colours;
  for (size_t i = 0; i < 768; i += 3) {
    auto at = [&](size_t k) { return k < bytes.size() ? bytes[k] : uint8_t{26}; };
    colours.push_back({at(i), at(i + 1), at(i + 2)});
  }
  return colours;
}

// 768 bytes that spell a hex list of digits only ("000000" lines, "#" and LF are all below 64),
// as the editor could have written them: still raw.
std::vector<uint8_t> RawThatSpellsHex() {
  std::vector<uint8_t> bytes =
      Bytes(Rows(96, [](int i) { return "#" + std::string(6, char('0' + i % 10)); }));
  return bytes;
}

std::vector<Rgb> ThreeThenBlack() {
  std::vector<Rgb> colours = Three;
  colours.resize(256);
  return colours;
}

std::vector<Rgb> GreysOfDigits() {
  std::vector<Rgb> colours;
  for (int i = 0; i < 96; ++i) {
    const uint8_t v = static_cast<uint8_t>((i % 10) * 0x11);
    colours.push_back({v, v, v});
  }
  return colours;
}

std::vector<ParseCase> ParseCases() {
  std::vector<ParseCase> cases = {
      {"GimpWithNameColumnsAndComments", "x.gpl",
       Bytes("GIMP Palette\nName: Sunset\nColumns: 16\n#\n# made by hand\n  0   0   0\tBlack\n"
             "255 128   7\tOrange glow\n 16  32  64\n"),
       PaletteFormat::Gimp, Three},
      // Older GIMP files have neither Name nor Columns; tabs, CR LF and blank lines are fine,
      // and the content decides, not the name.
      {"GimpOldStyleCrLfUnderAnyName", "colours.txt",
       Bytes("GIMP Palette\r\n\r\n0\t0\t0\tBlack\r\n255 128 7 Orange\r\n16 32 64\r\n"),
       PaletteFormat::Gimp, Three},
      {"GimpWithByteOrderMark", "x.gpl",
       Bytes("\xEF\xBB\xBFGIMP Palette\n0 0 0\n255 128 7\n16 32 64"), PaletteFormat::Gimp, Three},
      {"JascCrLf", "x.pal", Bytes("JASC-PAL\r\n0100\r\n3\r\n0 0 0\r\n255 128 7\r\n16 32 64\r\n"),
       PaletteFormat::Jasc, Three},
      {"JascLfWithTrailingBlankLine", "X.PAL",
       Bytes("JASC-PAL\n0100\n3\n0 0 0\n255 128 7\n16 32 64\n\n"), PaletteFormat::Jasc, Three},
      {"ActOf256", "x.act", ActFile(Three, std::nullopt), PaletteFormat::Act, ThreeThenBlack()},
      {"ActWithCountAndTransparentIndex", "X.ACT", ActFile(Three, 3, 0), PaletteFormat::Act, Three},
      {"HexLowerCaseNoHash", "x.hex", Bytes("000000\nff8007\n102040\n"), PaletteFormat::Hex, Three},
      {"HexUpperCaseWithHashCrLfBlankLines", "lospec.txt",
       Bytes("#000000\r\n\r\n#FF8007\r\n  #102040  \r\n"), PaletteFormat::Hex, Three},
      {"HexDigitsOnlyUnderHexName", "digits.hex", RawThatSpellsHex(), PaletteFormat::Hex,
       GreysOfDigits()},
  };
  // The raw file reads as it always did, whatever it holds.
  std::vector<uint8_t> wild(768);
  for (int i = 0; i < 768; ++i) wild[i] = static_cast<uint8_t>(255 - i % 256);
  std::vector<uint8_t> longer = wild;
  longer.push_back(9);
  const std::vector<uint8_t> short767(767, 9);
  const std::vector<uint8_t> spellsHex = RawThatSpellsHex();
  // An .act file under a .pal name has the raw file's shape, so it is the raw file.
  const std::vector<uint8_t> actBytes = ActFile(Three, std::nullopt);
  cases.push_back({"RawValuesAboveSixBits", "WILD.PAL", wild, PaletteFormat::Raw, RawOf(wild)});
  cases.push_back(
      {"RawLongerFileReadsItsFirst768", "A.PAL", longer, PaletteFormat::Raw, RawOf(wild)});
  cases.push_back(
      {"RawShortFileReads26PastItsEnd", "S.PAL", short767, PaletteFormat::Raw, RawOf(short767)});
  cases.push_back({"RawEmptyFile", "E.PAL", {}, PaletteFormat::Raw, RawOf({})});
  cases.push_back(
      {"RawThatSpellsAHexList", "DIGITS.PAL", spellsHex, PaletteFormat::Raw, RawOf(spellsHex)});
  cases.push_back(
      {"RawAdobeBytesUnderAPalName", "X.PAL", actBytes, PaletteFormat::Raw, RawOf(actBytes)});
  return cases;
}

class ParsePaletteCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePaletteCases, ReadsTheFormatAndEveryColour) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(RecognisePalette(c.bytes, c.name), c.format);
  const PaletteParse parse = ParsePalette(c.bytes, c.name);
  ASSERT_TRUE(parse.palette) << parse.problem;
  EXPECT_EQ(parse.palette->eightBit, c.format != PaletteFormat::Raw);
  EXPECT_EQ(parse.palette->colours, c.colours);
}

INSTANTIATE_TEST_SUITE_P(Files, ParsePaletteCases, ::testing::ValuesIn(ParseCases()), CaseLabel());

// 8-bit values come down as the PNG conversions bring them (the nearest 6-bit value the window
// shows); the raw file's bytes stay as read, above 63 too.
TEST(SixBitColours, NarrowsEightBitValuesAndKeepsRawOnes) {
  const PaletteColours eight{{{0, 7, 255}, {4, 130, 251}}, true};
  EXPECT_EQ(SixBitColours(eight), (std::vector<Rgb>{{0, 2, 63}, {1, 32, 62}}));
  const PaletteColours raw{{{0, 7, 255}}, false};
  EXPECT_EQ(SixBitColours(raw), (std::vector<Rgb>{{0, 7, 255}}));
}

}  // namespace
}  // namespace zorva::testing
