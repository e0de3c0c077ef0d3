/*
 * Checks which character and scan code pair BiosPair gives for a PC key under a set of modifiers,
 * and which presses give nothing. The tables run through ExpectCases, one separate call per row,
 * so the order of rows does not matter. The later tests start from a character instead:
 * UsLayoutKey names the key and Shift state that type it, and BiosPair must turn those back into
 * the same character.
 */
#include "host/keyboard/bios_keyboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/keyboard/pc_keys.h"
#include "support/print_key_pair.h"

namespace bioskeys {
namespace {

using zorva::KeyPair;

struct BiosCase {
  const char* what;
  PcKey key;
  Modifiers mods;
  // Empty means the press gives no pair at all, which is not the same as a pair with character 0:
  // Ctrl-2 expects (0, 0x03), Ctrl-1 expects nothing.
  std::optional<KeyPair> want;
};

void ExpectCases(const std::vector<BiosCase>& cases) {
  for (const BiosCase& c : cases) {
    // The trace names the row in a failure message, since all rows share the expectation below,
    // which does not stop the loop when it fails.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BiosPair(c.key, c.mods), c.want);
  }
}

// Each modifier moves the scan code by a fixed distance: 0x19 for Shift, 0x23 for Ctrl, 0x2D for
// Alt, so Alt-F4 is 0x3E + 0x2D = 0x6B. With two held, one column wins, Alt over Ctrl and Ctrl
// over Shift; the distances are not added together.
TEST(BiosPairTest, FunctionKeysInAllFourColumnsAndTheDroppedF11F12) {
  ExpectCases({
      {"F1", Key(0x3B), kPlain, Pair(0, 0x3B)},
      {"Shift-F1", Key(0x3B), kShift, Pair(0, 0x54)},
      {"Ctrl-F1", Key(0x3B), kCtrl, Pair(0, 0x5E)},
      {"Alt-F1", Key(0x3B), kAlt, Pair(0, 0x68)},
      {"F10", Key(0x44), kPlain, Pair(0, 0x44)},
      {"Shift-F10", Key(0x44), kShift, Pair(0, 0x5D)},
      {"Ctrl-F10", Key(0x44), kCtrl, Pair(0, 0x67)},
      {"Alt-F10", Key(0x44), kAlt, Pair(0, 0x71)},
      {"Alt-F4 (an editor command)", Key(0x3E), kAlt, Pair(0, 0x6B)},
      {"Caps does not shift F5", Key(0x3F), kCaps, Pair(0, 0x3F)},
      {"Alt wins over Ctrl", Key(0x3B), Modifiers{.ctrl = true, .alt = true}, Pair(0, 0x68)},
      {"Ctrl wins over Shift", Key(0x3B), Modifiers{.shift = true, .ctrl = true}, Pair(0, 0x5E)},
      {"F11", Key(0x57), kPlain, kNothing},
      {"Shift-F11", Key(0x57), kShift, kNothing},
      {"F12", Key(0x58), kPlain, kNothing},
      {"Alt-F12", Key(0x58), kAlt, kNothing},
  });
}

// Alt changes the scan code here, adding 0x76: Alt-1 is 0x02 + 0x76 = 0x78 and Alt-= is 0x0D +
// 0x76 = 0x83. Ctrl keeps the scan code where it gives a pair, and the character 0 of Ctrl-2 must
// not be mistaken for an empty result.
TEST(BiosPairTest, DigitRowWithAltCtrlShiftAndCaps) {
  ExpectCases({
      {"1", Key(0x02), kPlain, Pair('1', 0x02)},
      {"Shift-1", Key(0x02), kShift, Pair('!', 0x02)},
      {"Shift-3", Key(0x04), kShift, Pair('#', 0x04)},
      {"Caps leaves digits", Key(0x02), kCaps, Pair('1', 0x02)},
      {"Caps+Shift still shifts digits", Key(0x03), kCapsShift, Pair('@', 0x03)},
      {"Alt-1", Key(0x02), kAlt, Pair(0, 0x78)},
      {"Alt-Shift-1", Key(0x02), Modifiers{.shift = true, .alt = true}, Pair(0, 0x78)},
      {"Alt-9", Key(0x0A), kAlt, Pair(0, 0x80)},
      {"Alt-0", Key(0x0B), kAlt, Pair(0, 0x81)},
      {"Alt-minus", Key(0x0C), kAlt, Pair(0, 0x82)},
      {"Alt-=", Key(0x0D), kAlt, Pair(0, 0x83)},
      {"Ctrl-2 is NUL", Key(0x03), kCtrl, Pair(0, 0x03)},
      {"Ctrl-6", Key(0x07), kCtrl, Pair(0x1E, 0x07)},
      {"Ctrl-minus", Key(0x0C), kCtrl, Pair(0x1F, 0x0C)},
      {"Ctrl-1", Key(0x02), kCtrl, kNothing},
      {"Ctrl-=", Key(0x0D), kCtrl, kNothing},
  });
}

// Caps Lock and Shift cancel out on letters, but on [ and ; only Shift counts. Ctrl gives the
// letter's place in the alphabet whatever its case, so Z is 26, or 0x1A. Alt keeps the letter's
// scan code and sets the character to 0.
TEST(BiosPairTest, LettersWithCapsLockSwappingOnlyTheCase) {
  ExpectCases({
      {"a", Key(0x1E), kPlain, Pair('a', 0x1E)},
      {"Shift-a", Key(0x1E), kShift, Pair('A', 0x1E)},
      {"Caps a", Key(0x1E), kCaps, Pair('A', 0x1E)},
      {"Caps Shift a", Key(0x1E), kCapsShift, Pair('a', 0x1E)},
      {"Ctrl-A", Key(0x1E), kCtrl, Pair(0x01, 0x1E)},
      {"Ctrl-A with Caps", Key(0x1E), Modifiers{.ctrl = true, .capsLock = true}, Pair(0x01, 0x1E)},
      {"Ctrl-H", Key(0x23), kCtrl, Pair(0x08, 0x23)},
      {"Ctrl-Z", Key(0x2C), kCtrl, Pair(0x1A, 0x2C)},
      {"Alt-X", Key(0x2D), kAlt, Pair(0, 0x2D)},
      {"Alt-P with Caps", Key(0x19), Modifiers{.alt = true, .capsLock = true}, Pair(0, 0x19)},
      {"Shift-c", Key(0x2E), kShift, Pair('C', 0x2E)},
      {"Num Lock leaves letters", Key(0x2D), kNum, Pair('x', 0x2D)},
      {"Caps leaves [", Key(0x1A), kCaps, Pair('[', 0x1A)},
      {"Caps leaves ;", Key(0x27), kCapsShift, Pair(':', 0x27)},
  });
}

// A digit comes out when exactly one of Num Lock and Shift is on; otherwise the key acts as its
// cursor key, with the same scan code and character 0. Ctrl is decided before Num Lock: 0x47 with
// both gives 0x77, not a 7.
TEST(BiosPairTest, KeypadFollowsNumLockXorShift) {
  ExpectCases({
      {"KP7", Key(0x47), kPlain, Pair(0, 0x47)},
      {"KP7 Num Lock", Key(0x47), kNum, Pair('7', 0x47)},
      {"KP7 Shift", Key(0x47), kShift, Pair('7', 0x47)},
      {"KP7 Num Lock Shift", Key(0x47), kNumShift, Pair(0, 0x47)},
      {"KP8 Shift", Key(0x48), kShift, Pair('8', 0x48)},
      {"KP3 Num Lock", Key(0x51), kNum, Pair('3', 0x51)},
      {"KP0 Num Lock", Key(0x52), kNum, Pair('0', 0x52)},
      {"KP0", Key(0x52), kPlain, Pair(0, 0x52)},
      {"KP. Num Lock", Key(0x53), kNum, Pair('.', 0x53)},
      {"KP. is Del", Key(0x53), kPlain, Pair(0, 0x53)},
      {"KP5 Num Lock", Key(0x4C), kNum, Pair('5', 0x4C)},
      {"KP5 has no cursor function", Key(0x4C), kPlain, kNothing},
      {"Caps leaves the keypad", Key(0x4B), kCaps, Pair(0, 0x4B)},
      {"Ctrl-KP7 is Ctrl-Home with Num Lock", Key(0x47), Modifiers{.ctrl = true, .numLock = true},
       Pair(0, 0x77)},
      {"Ctrl-KP9 is Ctrl-PgUp", Key(0x49), kCtrl, Pair(0, 0x84)},
      {"Ctrl-KP8 is dropped", Key(0x48), kCtrl, kNothing},
      {"Alt-KP4 is dropped", Key(0x4B), kAlt, kNothing},
      {"KP*", Key(0x37), kPlain, Pair('*', 0x37)},
      {"KP* Num Lock", Key(0x37), kNum, Pair('*', 0x37)},
      {"KP-", Key(0x4A), kPlain, Pair('-', 0x4A)},
      {"KP- Shift", Key(0x4A), kShift, Pair('-', 0x4A)},
      {"KP+ Num Lock", Key(0x4E), kNum, Pair('+', 0x4E)},
      {"Ctrl-KP+ is dropped", Key(0x4E), kCtrl, kNothing},
  });
}

// Only the grey flag separates these keys from others with the same scan code: 0x48 with Shift
// types 8 on the keypad but stays Up here, and 0x35 with Shift is ? in the main block but / here.
// A code without a grey key, such as 0x10, must not fall back to the main block's letter.
TEST(BiosPairTest, GreyKeysStayCursorKeysWithTheirCtrlForms) {
  ExpectCases({
      {"Up", Grey(0x48), kPlain, Pair(0, 0x48)},
      {"Shift-Up makes no digit", Grey(0x48), kShift, Pair(0, 0x48)},
      {"Home with Num Lock", Grey(0x47), kNum, Pair(0, 0x47)},
      {"Shift-Right with Num Lock", Grey(0x4D), kNumShift, Pair(0, 0x4D)},
      {"Ins", Grey(0x52), kShift, Pair(0, 0x52)},
      {"Del", Grey(0x53), kNum, Pair(0, 0x53)},
      {"Ctrl-Left", Grey(0x4B), kCtrl, Pair(0, 0x73)},
      {"Ctrl-Right", Grey(0x4D), kCtrl, Pair(0, 0x74)},
      {"Ctrl-End", Grey(0x4F), kCtrl, Pair(0, 0x75)},
      {"Ctrl-PgDn", Grey(0x51), kCtrl, Pair(0, 0x76)},
      {"Ctrl-Home", Grey(0x47), kCtrl, Pair(0, 0x77)},
      {"Ctrl-PgUp", Grey(0x49), kCtrl, Pair(0, 0x84)},
      {"Ctrl-Up", Grey(0x48), kCtrl, kNothing},
      {"Ctrl-Down", Grey(0x50), kCtrl, kNothing},
      {"Ctrl-Ins", Grey(0x52), kCtrl, kNothing},
      {"Ctrl-Del", Grey(0x53), kCtrl, kNothing},
      {"Alt-Left", Grey(0x4B), kAlt, kNothing},
      {"Alt-PgDn", Grey(0x51), kAlt, kNothing},
      {"keypad Enter", Grey(0x1C), kPlain, Pair(0x0D, 0x1C)},
      {"Ctrl keypad Enter", Grey(0x1C), kCtrl, Pair(0x0A, 0x1C)},
      {"Alt keypad Enter", Grey(0x1C), kAlt, kNothing},
      {"keypad /", Grey(0x35), kPlain, Pair('/', 0x35)},
      {"Shift keypad / is still /", Grey(0x35), kShift, Pair('/', 0x35)},
      {"Ctrl keypad /", Grey(0x35), kCtrl, kNothing},
      {"right Ctrl alone", Grey(0x1D), kPlain, kNothing},
      {"right Alt alone", Grey(0x38), kPlain, kNothing},
      {"Print Screen", Grey(0x37), kPlain, kNothing},
      {"no grey letter keys", Grey(0x10), kPlain, kNothing},
      {"no grey keypad minus", Grey(0x4A), kPlain, kNothing},
  });
}

// Space is the one key in this table that keeps its pair under Alt. Ctrl-[ and Esc both give
// character 0x1B, so only the scan codes, 0x1A and 0x01, tell them apart.
TEST(BiosPairTest, EditingKeysAndTheirDroppedExtendedForms) {
  ExpectCases({
      {"Esc", Key(0x01), kPlain, Pair(0x1B, 0x01)},
      {"Shift-Esc", Key(0x01), kShift, Pair(0x1B, 0x01)},
      {"Ctrl-Esc", Key(0x01), kCtrl, Pair(0x1B, 0x01)},
      {"Alt-Esc", Key(0x01), kAlt, kNothing},
      {"Tab", Key(0x0F), kPlain, Pair(0x09, 0x0F)},
      {"Shift-Tab", Key(0x0F), kShift, Pair(0, 0x0F)},
      {"Ctrl-Tab", Key(0x0F), kCtrl, kNothing},
      {"Alt-Tab", Key(0x0F), kAlt, kNothing},
      {"Backspace", Key(0x0E), kPlain, Pair(0x08, 0x0E)},
      {"Shift-Backspace", Key(0x0E), kShift, Pair(0x08, 0x0E)},
      {"Ctrl-Backspace", Key(0x0E), kCtrl, Pair(0x7F, 0x0E)},
      {"Alt-Backspace", Key(0x0E), kAlt, kNothing},
      {"Enter", Key(0x1C), kPlain, Pair(0x0D, 0x1C)},
      {"Shift-Enter", Key(0x1C), kShift, Pair(0x0D, 0x1C)},
      {"Ctrl-Enter", Key(0x1C), kCtrl, Pair(0x0A, 0x1C)},
      {"Alt-Enter", Key(0x1C), kAlt, kNothing},
      {"Space", Key(0x39), kPlain, Pair(' ', 0x39)},
      {"Alt-Space", Key(0x39), kAlt, Pair(' ', 0x39)},
      {"Alt-;", Key(0x27), kAlt, kNothing},
      {"Alt-,", Key(0x33), kAlt, kNothing},
      {"Alt-[", Key(0x1A), kAlt, kNothing},
      {"Alt-\\", Key(0x2B), kAlt, kNothing},
      {"Alt-/", Key(0x35), kAlt, kNothing},
      {"Ctrl-[ is Esc's character", Key(0x1A), kCtrl, Pair(0x1B, 0x1A)},
      {"Ctrl-\\", Key(0x2B), kCtrl, Pair(0x1C, 0x2B)},
      {"Ctrl-;", Key(0x27), kCtrl, kNothing},
      {"Shift-/", Key(0x35), kShift, Pair('?', 0x35)},
  });
}

TEST(BiosPairTest, LoneModifiersAndUnknownCodesGiveNothing) {
  // The list includes both ends of the byte range, so a lookup by scan code has to handle 0xFF as
  // well as 0x00.
  for (uint8_t scan :
       {0x00, 0x1D, 0x2A, 0x36, 0x38, 0x3A, 0x45, 0x46, 0x54, 0x56, 0x59, 0x7F, 0xFF}) {
    // A code without a pair must not gain one from a modifier, as it would if a distance such as
    // Alt's were added to codes unchecked.
    for (Modifiers m : {kPlain, kShift, kCtrl, kAlt, kNumShift}) {
      SCOPED_TRACE(scan);
      EXPECT_EQ(BiosPair(Key(scan), m), kNothing);
    }
  }
}

// Sends the 95 characters from space to ~ through both functions: ? becomes scan code 0x35 with
// Shift, which BiosPair turns back into ?. A disagreement between the two layouts shows up as a
// changed or missing character.
TEST(UsLayoutKeyTest, EveryPrintableCharacterTypesItselfThroughTheBios) {
  for (int c = 0x20; c <= 0x7E; ++c) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c)));
    const std::optional<TypedKey> typed = UsLayoutKey(static_cast<char>(c));
    // ASSERT leaves the test at once, because typed is dereferenced below; the characters after a
    // failing one are then not tried.
    ASSERT_TRUE(typed.has_value());
    const std::optional<KeyPair> pair =
        BiosPair(Key(typed->scan), Modifiers{.shift = typed->shift});
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->ch, c);
    EXPECT_EQ(pair->scan, typed->scan);
  }
}

// The round trip above cannot tell which of two keys was chosen: * would also pass from the
// keypad's 0x37. These rows settle on the main block, with * as Shift-8 at 0x09.
TEST(UsLayoutKeyTest, MainBlockKeysAndShiftWhereTheLayoutNeedsIt) {
  struct Typing {
    char c;
    uint8_t scan;
    bool shift;
  };
  for (const Typing& t : std::vector<Typing>{{'c', 0x2E, false},
                                             {'C', 0x2E, true},
                                             {'#', 0x04, true},
                                             {'@', 0x03, true},
                                             {'1', 0x02, false},
                                             {'0', 0x0B, false},
                                             {'/', 0x35, false},
                                             {'?', 0x35, true},
                                             {'*', 0x09, true},
                                             {'-', 0x0C, false},
                                             {'+', 0x0D, true},
                                             {'.', 0x34, false},
                                             {' ', 0x39, false},
                                             {'~', 0x29, true},
                                             {'"', 0x28, true}}) {
    SCOPED_TRACE(std::string(1, t.c));
    const std::optional<TypedKey> typed = UsLayoutKey(t.c);
    ASSERT_TRUE(typed.has_value());
    EXPECT_EQ(typed->scan, t.scan);
    EXPECT_EQ(typed->shift, t.shift);
  }
}

TEST(UsLayoutKeyTest, ControlAndNonAsciiCharactersHaveNoKey) {
  // 0x7F lies just past the last printable character. The cast gives 0xC4 the type char, since the
  // elements of the braced list must share one type.
  for (char c : {'\0', '\t', '\r', '\x1B', '\x7F', static_cast<char>(0xC4)}) {
    EXPECT_FALSE(UsLayoutKey(c).has_value()) << static_cast<int>(static_cast<unsigned char>(c));
  }
}

TEST(KeypadDigitTest, DigitsSitOnTheirKeypadKeys) {
  for (int d = 0; d <= 9; ++d) {
    SCOPED_TRACE(d);
    // The digits need Num Lock: without it, 5 gives nothing and the others give character 0.
    // KeypadDigit has to map them because the scan codes do not follow the digits: 7 is 0x47, 3 is
    // 0x51 and 0 is 0x52.
    const std::optional<KeyPair> pair = BiosPair(Key(scan::KeypadDigit(d)), kNum);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->ch, '0' + d);
  }
}

}  // namespace
}  // namespace bioskeys
