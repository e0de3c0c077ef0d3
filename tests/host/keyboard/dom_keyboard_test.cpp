#include "host/keyboard/dom_keyboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/keyboard/dom_codes.h"
#include "host/keyboard/pc_keys.h"
#include "support/print_key_pair.h"

namespace bioskeys {
namespace {

using zorva::KeyPair;

constexpr DomModifiers kDomNone{};
constexpr DomModifiers kDomShift{.shift = true};
constexpr DomModifiers kDomCtrl{.ctrl = true};
constexpr DomModifiers kDomAlt{.alt = true};
constexpr DomModifiers kDomNum{.numLock = true};
constexpr DomModifiers kDomCaps{.capsLock = true};
// AltGr as Chromium on Linux reports it, and as Windows does (with Ctrl and Alt).
constexpr DomModifiers kDomAltGr{.altGraph = true};
constexpr DomModifiers kDomAltGrWindows{.ctrl = true, .alt = true, .altGraph = true};

struct DomPress {
  const char* code;
  const char* key;  // KeyboardEvent.key, UTF-8
  DomModifiers mods;
  std::optional<KeyPair> want;
};

struct DomCase {
  const char* what;
  std::vector<DomPress> presses;  // on one keyboard, in order
};

// Keys as a browser reports them, on a US layout and on others, and the pairs a PC BIOS gives.
TEST(DomKeyboardTest, BrowserKeysArriveAsTheBiosPairs) {
  const std::vector<DomCase> cases = {
      {"F1", {{"F1", "F1", kDomNone, Pair(0, 0x3B)}}},
      {"Shift-F1", {{"F1", "F1", kDomShift, Pair(0, 0x54)}}},
      {"Ctrl-F8", {{"F8", "F8", kDomCtrl, Pair(0, 0x65)}}},
      {"Alt-F5", {{"F5", "F5", kDomAlt, Pair(0, 0x6C)}}},
      {"Esc", {{"Escape", "Escape", kDomNone, Pair(0x1B, 0x01)}}},
      {"Backspace", {{"Backspace", "Backspace", kDomNone, Pair(0x08, 0x0E)}}},
      {"Tab", {{"Tab", "Tab", kDomNone, Pair(0x09, 0x0F)}}},
      {"Shift-Tab", {{"Tab", "Tab", kDomShift, Pair(0, 0x0F)}}},
      {"Enter", {{"Enter", "Enter", kDomNone, Pair(0x0D, 0x1C)}}},
      {"grey Up", {{"ArrowUp", "ArrowUp", kDomNone, Pair(0, 0x48)}}},
      {"Ctrl-Left", {{"ArrowLeft", "ArrowLeft", kDomCtrl, Pair(0, 0x73)}}},
      {"Ctrl-PgUp", {{"PageUp", "PageUp", kDomCtrl, Pair(0, 0x84)}}},
      {"keypad 8 with Num Lock", {{"Numpad8", "8", kDomNum, Pair('8', 0x48)}}},
      {"keypad 8 without", {{"Numpad8", "ArrowUp", kDomNone, Pair(0, 0x48)}}},
      {"a", {{"KeyA", "a", kDomNone, Pair('a', 0x1E)}}},
      {"Shift-a", {{"KeyA", "A", kDomShift, Pair('A', 0x1E)}}},
      {"Caps Lock a", {{"KeyA", "A", kDomCaps, Pair('A', 0x1E)}}},
      {"Ctrl-H", {{"KeyH", "h", kDomCtrl, Pair(0x08, 0x23)}}},
      {"Ctrl-V", {{"KeyV", "v", kDomCtrl, Pair(0x16, 0x2F)}}},
      {"Alt-X", {{"KeyX", "x", kDomAlt, Pair(0, 0x2D)}}},
      {"Alt-1", {{"Digit1", "1", kDomAlt, Pair(0, 0x78)}}},
      {"Alt-minus", {{"Minus", "-", kDomAlt, Pair(0, 0x82)}}},
      {"Space", {{"Space", " ", kDomNone, Pair(' ', 0x39)}}},
      // Other layouts: the character is the layout's, the scan code the key's position.
      {"French A on the Q key", {{"KeyQ", "a", kDomNone, Pair('a', 0x10)}}},
      {"French Alt-A stays Alt-Q", {{"KeyQ", "a", kDomAlt, Pair(0, 0x10)}}},
      {"French Ctrl-A", {{"KeyQ", "a", kDomCtrl, Pair(0x01, 0x10)}}},
      {"French é on the 2 key", {{"Digit2", "é", kDomNone, Pair(0x82, 0x03)}}},
      {"German AltGr-Q is @, no Alt command", {{"KeyQ", "@", kDomAltGr, Pair('@', 0x10)}}},
      {"the same as Windows reports it", {{"KeyQ", "@", kDomAltGrWindows, Pair('@', 0x10)}}},
      // A dead key types nothing; the browser composes the next key's character.
      {"dead circumflex, then e",
       {{"BracketLeft", "Dead", kDomNone, kNothing}, {"KeyE", "ê", kDomNone, Pair(0x88, 0x12)}}},
      {"a character the font lacks", {{"KeyQ", "\xD0\xB9", kDomNone, kNothing}}},
      // Keys the BIOS drops, and keys a PC lacks.
      {"left Shift alone", {{"ShiftLeft", "Shift", kDomShift, kNothing}}},
      {"F11", {{"F11", "F11", kDomNone, kNothing}}},
      {"a media key", {{"AudioVolumeUp", "AudioVolumeUp", kDomNone, kNothing}}},
      {"an unnamed key", {{"", "Unidentified", kDomNone, kNothing}}},
  };
  for (const DomCase& c : cases) {
    SCOPED_TRACE(c.what);
    DomKeyboard keyboard;
    for (const DomPress& p : c.presses) {
      SCOPED_TRACE(p.code);
      EXPECT_EQ(keyboard.KeyDown(p.code, p.key, p.mods), p.want);
    }
  }
}

// The typing block by position: each letter and digit key a browser names sits where the
// US layout table has that character.
TEST(DomCodesTest, LettersAndDigitsSitWhereTheUsLayoutHasThem) {
  for (char c = 'a'; c <= 'z'; ++c) {
    const std::string code = std::string("Key") + static_cast<char>(c - 'a' + 'A');
    SCOPED_TRACE(code);
    const std::optional<PcKey> key = PcKeyForDomCode(code);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->scan, UsLayoutKey(c)->scan);
    EXPECT_FALSE(key->grey);
  }
  for (char d = '0'; d <= '9'; ++d) {
    const std::string code = std::string("Digit") + d;
    SCOPED_TRACE(code);
    const std::optional<PcKey> key = PcKeyForDomCode(code);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->scan, UsLayoutKey(d)->scan);
  }
}

struct FlagStep {
  const char* what;
  bool down;
  const char* code;
  DomModifiers mods;
  uint8_t want;
};

TEST(DomKeyboardTest, ShiftFlagsFollowEachShiftKeyAndCapsLock) {
  using namespace zorva::shift_flag;
  const std::vector<FlagStep> steps = {
      {"left Shift down", true, "ShiftLeft", kDomShift, LeftShift},
      {"right Shift down too", true, "ShiftRight", kDomShift, LeftShift | RightShift},
      {"left let go, right held", false, "ShiftLeft", kDomShift, RightShift},
      {"right let go", false, "ShiftRight", kDomNone, 0},
      {"Caps Lock on", true, "CapsLock", kDomCaps, CapsLock},
      {"Caps Lock off again", true, "CapsLock", kDomNone, 0},
      // Shift went down while another page had the keyboard: the BIOS sees a left Shift.
      {"a key with Shift held unseen", true, "KeyA", kDomShift, LeftShift},
      // And let go there: the next event says no Shift.
      {"a key after it was let go unseen", true, "KeyA", kDomNone, 0},
  };
  DomKeyboard keyboard;
  for (const FlagStep& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.down) {
      keyboard.KeyDown(s.code, "", s.mods);
    } else {
      keyboard.KeyUp(s.code, s.mods);
    }
    EXPECT_EQ(keyboard.ShiftFlags(), s.want);
  }
  keyboard.KeyDown("ShiftRight", "Shift", kDomShift);
  keyboard.Released();
  EXPECT_EQ(keyboard.ShiftFlags(), 0) << "the page lost the keyboard with Shift held";
}

}  // namespace
}  // namespace bioskeys
