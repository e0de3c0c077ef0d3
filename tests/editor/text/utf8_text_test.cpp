/*
 * Checks how UTF-8 text is measured and cut, by characters from either end and by a byte limit
 * from the front. A byte that belongs to no valid sequence counts as one character, so broken text
 * still has a definite length and cut points.
 */
#include "editor/text/utf8_text.h"

#include <gtest/gtest.h>

namespace zorva {
namespace {

TEST(Utf8Text, LengthsAndCutsCountWholeCharacters) {
  struct Case {
    std::string text;
    size_t length;
    std::string first2, last2;
  };
  const Case cases[] = {
      {"", 0, "", ""},
      {"abc", 3, "ab", "bc"},
      {"\xC3\xBC"
       "b\xE2\x82\xAC",
       3,
       "\xC3\xBC"
       "b",
       "b\xE2\x82\xAC"},
      {"\xF0\x9F\x98\x80x", 2, "\xF0\x9F\x98\x80x", "\xF0\x9F\x98\x80x"},
      // Bytes that start no valid sequence are characters of their own.
      {"a\x80\xFF", 3, "a\x80", "\x80\xFF"},
      {"\xE2\x82", 2, "\xE2\x82", "\xE2\x82"},  // cut short
      {"\xC0\xAF"
       "z",
       3, "\xC0\xAF",
       "\xAF"
       "z"},                                        // overlong "/"
      {"\xED\xA0\x80", 3, "\xED\xA0", "\xA0\x80"},  // a surrogate
  };
  // A text of two characters or fewer must come back whole from both cuts.
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8Length(c.text), c.length) << c.text;
    EXPECT_EQ(Utf8Prefix(c.text, 2), c.first2) << c.text;
    EXPECT_EQ(Utf8Suffix(c.text, 2), c.last2) << c.text;
  }
}

TEST(Utf8Text, ByteCutsKeepWholeCharacters) {
  const std::string text = "a\xC3\xBC\xE2\x82\xAC\x80z";  // 1, 2, 3, 1 (stray) and 1 bytes
  // A limit of 5 ends two bytes into the three-byte character, so the cut falls back to 3 bytes; a
  // limit past the end keeps everything.
  const std::pair<size_t, std::string> cases[] = {
      {0, ""},
      {1, "a"},
      {2, "a"},
      {3, "a\xC3\xBC"},
      {5, "a\xC3\xBC"},
      {6, "a\xC3\xBC\xE2\x82\xAC"},
      {7, "a\xC3\xBC\xE2\x82\xAC\x80"},
      {8, text},
      {100, text},
  };
  for (const auto& [bytes, kept] : cases) EXPECT_EQ(Utf8PrefixBytes(text, bytes), kept) << bytes;
}

}  // namespace
}  // namespace zorva
