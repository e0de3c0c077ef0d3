/*
 * Checks that text converts between UTF-8 and code page 437 with one byte per character, in both
 * directions.
 */
#include "editor/device/cp437.h"

#include <gtest/gtest.h>

#include "editor/text/utf8_text.h"

namespace zorva {
namespace {

TEST(Cp437, NamesBecomeOneGlyphPerCharacterAndTypedCharactersComeBack) {
  EXPECT_EQ(Cp437FromUtf8("B\xC3\xBC"
                          "LL.\xC3\x89"
                          "T\xC3\xA9"),
            "B\x81LL.\x90T\x82");
  EXPECT_EQ(Cp437FromUtf8("\xE2\x82\xAC\t\x7F"), "???") << "no glyph, control, delete";
  for (int code = 0x20; code < 0x100; ++code) {
    // 7Fh comes out of Cp437FromUtf8 as a question mark, so it cannot make the round trip.
    if (code == 0x7F) continue;
    const std::string typed = Utf8FromCp437(static_cast<uint8_t>(code));
    EXPECT_EQ(Utf8Length(typed), 1u) << code;
    EXPECT_EQ(Cp437FromUtf8(typed), std::string(1, static_cast<char>(code))) << code;
  }
}

}  // namespace
}  // namespace zorva
