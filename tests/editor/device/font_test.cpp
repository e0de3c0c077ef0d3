#include "editor/device/font.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {
namespace {

using ::testing::ElementsAreArray;

// Column masks in the glyph bytes' own order: bit 7 is column 0.
constexpr uint8_t Columns(int first, int last) {
  uint8_t mask = 0;
  for (int c = first; c <= last; ++c) mask |= static_cast<uint8_t>(0x80 >> c);
  return mask;
}
constexpr uint8_t Column(int c) { return Columns(c, c); }

uint8_t InkColumns(uint8_t code) {
  uint8_t any = 0;
  for (uint8_t row : Glyph(code)) any |= row;
  return any;
}

bool HasInk(uint8_t code) { return InkColumns(code) != 0; }

std::string Describe(uint8_t code) {
  char text[32];
  std::snprintf(text, sizeof text, "code %02Xh", code);
  return text;
}

TEST(BuiltInFont, ExampleGlyphsHaveTheirExactRows) {
  struct Case {
    char ch;
    std::array<uint8_t, 8> rows;
  };
  const Case cases[] = {
      {'A', {0x10, 0x28, 0x44, 0x44, 0x7C, 0x44, 0x44, 0x00}},
      {'a', {0x00, 0x00, 0x38, 0x04, 0x3C, 0x44, 0x3C, 0x00}},
      {'0', {0x38, 0x44, 0x4C, 0x54, 0x64, 0x44, 0x38, 0x00}},
      {'i', {0x10, 0x00, 0x30, 0x10, 0x10, 0x10, 0x38, 0x00}},
      {'m', {0x00, 0x00, 0xEC, 0x92, 0x92, 0x92, 0x92, 0x00}},
      {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF}},
  };
  for (const Case& c : cases) {
    const uint8_t code = static_cast<uint8_t>(c.ch);
    EXPECT_THAT(Glyph(code), ElementsAreArray(c.rows)) << c.ch;
    // The table itself is what text drawing reads.
    EXPECT_EQ(BuiltInFont[code * GlyphBytes + 4], c.rows[4]) << c.ch;
  }
}

TEST(BuiltInFont, ExactlyTheUnusedCodesAreBlank) {
  auto blank = [](int code) {
    return code == 0x00 || (code >= 0x07 && code <= 0x0D) || (code >= 0x1B && code <= 0x20) ||
           code == 0x7F || code == 0xFF;
  };
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(HasInk(static_cast<uint8_t>(code)), !blank(code)) << Describe(code);
  }
}

// No two printable characters may look alike, or a typed name could be misread.
TEST(BuiltInFont, PrintableAsciiGlyphsAreAllDifferent) {
  for (int a = 0x21; a <= 0x7E; ++a) {
    for (int b = a + 1; b <= 0x7E; ++b) {
      auto ga = Glyph(static_cast<uint8_t>(a)), gb = Glyph(static_cast<uint8_t>(b));
      EXPECT_FALSE(std::equal(ga.begin(), ga.end(), gb.begin()))
          << static_cast<char>(a) << " and " << static_cast<char>(b);
    }
  }
}

// The help text steps 6 pixels per character (7 after m and w, 5 after i and l) and lets each
// 8-pixel cell overwrite the background of the one before; ink outside these columns would be
// cut off or would overwrite the neighbour.
TEST(BuiltInFont, LettersAndDigitsKeepToTheirColumns) {
  auto allowed = [](char ch) {
    if (ch == 'm' || ch == 'w') return Columns(0, 6);
    if (std::string_view("ilI()[]").find(ch) != std::string_view::npos) return Columns(2, 4);
    return Columns(1, 5);
  };
  std::string chars;
  for (char ch = 'A'; ch <= 'Z'; ++ch) chars += ch;
  for (char ch = 'a'; ch <= 'z'; ++ch) chars += ch;
  for (char ch = '0'; ch <= '9'; ++ch) chars += ch;
  chars += "()[]";
  for (char ch : chars) {
    const uint8_t ink = InkColumns(static_cast<uint8_t>(ch));
    EXPECT_EQ(ink & ~allowed(ch), 0) << ch;
  }
  // The wider step after m and w is there because they really do fill columns 0 to 6.
  for (char ch : {'m', 'w'}) {
    EXPECT_EQ(InkColumns(static_cast<uint8_t>(ch)) & Column(0), Column(0)) << ch;
    EXPECT_EQ(InkColumns(static_cast<uint8_t>(ch)) & Column(6), Column(6)) << ch;
  }
}

// Row 7 is the descender row: empty everywhere in printable ASCII except where a descender,
// a punctuation tail or the underscore needs it.
TEST(BuiltInFont, OnlyDescendersReachTheBottomRow) {
  const std::string descenders = "gjpqyQ,;";
  for (int code = 0x21; code <= 0x7E; ++code) {
    const char ch = static_cast<char>(code);
    const uint8_t bottom = Glyph(static_cast<uint8_t>(code))[7];
    if (ch == '_') {
      EXPECT_EQ(bottom, 0xFF);
    } else if (descenders.find(ch) != std::string::npos) {
      EXPECT_NE(bottom, 0) << ch;
    } else {
      EXPECT_EQ(bottom, 0) << ch;
    }
  }
}

// The quit question draws 7 columns per character, so column 7 of printable text must be
// empty; only the underscore's full row may touch it.
TEST(BuiltInFont, PrintableAsciiLeavesColumnSevenClear) {
  for (int code = 0x20; code <= 0x7E; ++code) {
    auto rows = Glyph(static_cast<uint8_t>(code));
    for (int r = 0; r < GlyphBytes; ++r) {
      if (code == '_' && r == 7) continue;
      EXPECT_EQ(rows[r] & Column(7), 0) << static_cast<char>(code) << " row " << r;
    }
  }
}

TEST(BuiltInFont, AccentedLettersKeepToTheLetterColumns) {
  std::vector<uint8_t> letters;
  for (int code = 0x80; code <= 0x9A; ++code) letters.push_back(static_cast<uint8_t>(code));
  for (int code = 0xA0; code <= 0xA5; ++code) letters.push_back(static_cast<uint8_t>(code));
  for (uint8_t code : letters) {
    uint8_t allowed = Columns(1, 5);
    if (code == 0x91 || code == 0x92) allowed = Columns(0, 6);  // ae and AE are two letters wide
    if (code >= 0x8B && code <= 0x8D) allowed = Columns(2, 4);  // the i family, like i itself
    if (code == 0xA1) allowed = Columns(2, 4);
    EXPECT_EQ(InkColumns(code) & ~allowed, 0) << Describe(code);
  }
}

// Frames drawn from box characters must join: each arm leaves the cell on the same pixel
// rows or columns as the matching arm of its neighbour.
TEST(BuiltInFont, BoxDrawingArmsMeetTheirNeighbours) {
  enum Line { None, Single, Double };
  struct Arms {
    uint8_t code;
    Line up, down, left, right;
  };
  // clang-format off
  const Arms table[] = {
      {0xB3, Single, Single, None,   None},   {0xB4, Single, Single, Single, None},
      {0xB5, Single, Single, Double, None},   {0xB6, Double, Double, Single, None},
      {0xB7, None,   Double, Single, None},   {0xB8, None,   Single, Double, None},
      {0xB9, Double, Double, Double, None},   {0xBA, Double, Double, None,   None},
      {0xBB, None,   Double, Double, None},   {0xBC, Double, None,   Double, None},
      {0xBD, Double, None,   Single, None},   {0xBE, Single, None,   Double, None},
      {0xBF, None,   Single, Single, None},   {0xC0, Single, None,   None,   Single},
      {0xC1, Single, None,   Single, Single}, {0xC2, None,   Single, Single, Single},
      {0xC3, Single, Single, None,   Single}, {0xC4, None,   None,   Single, Single},
      {0xC5, Single, Single, Single, Single}, {0xC6, Single, Single, None,   Double},
      {0xC7, Double, Double, None,   Single}, {0xC8, Double, None,   None,   Double},
      {0xC9, None,   Double, None,   Double}, {0xCA, Double, None,   Double, Double},
      {0xCB, None,   Double, Double, Double}, {0xCC, Double, Double, None,   Double},
      {0xCD, None,   None,   Double, Double}, {0xCE, Double, Double, Double, Double},
      {0xCF, Single, None,   Double, Double}, {0xD0, Double, None,   Single, Single},
      {0xD1, None,   Single, Double, Double}, {0xD2, None,   Double, Single, Single},
      {0xD3, Double, None,   None,   Single}, {0xD4, Single, None,   None,   Double},
      {0xD5, None,   Single, None,   Double}, {0xD6, None,   Double, None,   Single},
      {0xD7, Double, Double, Single, Single}, {0xD8, Single, Single, Double, Double},
      {0xD9, Single, None,   Single, None},   {0xDA, None,   Single, None,   Single},
  };
  // clang-format on
  // Pixels where an arm crosses the cell edge: a single line at position 3, a double at 2 and 4.
  auto crossing = [](Line line) -> uint8_t {
    if (line == Single) return Column(3);
    if (line == Double) return Column(2) | Column(4);
    return 0;
  };
  auto edge_column = [](uint8_t code, int column) {
    uint8_t seen = 0;  // bit r (counted like columns, from bit 7) for each row r with ink
    for (int r = 0; r < GlyphBytes; ++r) {
      if (Glyph(code)[r] & Column(column)) seen |= Column(r);
    }
    return seen;
  };
  for (const Arms& a : table) {
    EXPECT_EQ(Glyph(a.code)[0], crossing(a.up)) << Describe(a.code) << " top edge";
    EXPECT_EQ(Glyph(a.code)[7], crossing(a.down)) << Describe(a.code) << " bottom edge";
    EXPECT_EQ(edge_column(a.code, 0), crossing(a.left)) << Describe(a.code) << " left edge";
    EXPECT_EQ(edge_column(a.code, 7), crossing(a.right)) << Describe(a.code) << " right edge";
  }
}

TEST(BuiltInFont, BlocksFillTheirPartOfTheCell) {
  struct Case {
    uint8_t code;
    uint8_t top_rows, bottom_rows;  // rows 0-3 and rows 4-7
  };
  const Case cases[] = {
      {0xDB, 0xFF, 0xFF},  // full block
      {0xDC, 0x00, 0xFF},  // lower half
      {0xDD, 0xF0, 0xF0},  // left half
      {0xDE, 0x0F, 0x0F},  // right half
      {0xDF, 0xFF, 0x00},  // upper half
  };
  for (const Case& c : cases) {
    for (int r = 0; r < GlyphBytes; ++r) {
      EXPECT_EQ(Glyph(c.code)[r], r < 4 ? c.top_rows : c.bottom_rows)
          << Describe(c.code) << " row " << r;
    }
  }
}

TEST(BuiltInFont, ShadesGrowDarkerInQuarters) {
  const uint8_t shades[] = {0xB0, 0xB1, 0xB2};
  for (int i = 0; i < 3; ++i) {
    int ink = 0;
    for (uint8_t row : Glyph(shades[i])) ink += std::popcount(row);
    EXPECT_EQ(ink, 16 * (i + 1)) << Describe(shades[i]);
  }
}

}  // namespace
}  // namespace zorva
