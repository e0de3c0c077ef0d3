/*
 * Checks how an SDL scancode and its modifier bits become the character and scan code pair that a
 * PC BIOS returns. Most tests run lists of cases through PairForSdlKey, where an empty optional
 * means the key gives the editor nothing. PairForLayoutKey is tried with a symbol from the
 * keyboard layout and a flag for right Alt, and ShiftFlagsFromSdl with the modifier bits alone.
 * The last test walks every SDL scancode to see that the table behind PcKeyForScancode leaves out
 * no PC key.
 */
#include "host/sdl/key_mapping.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "host/sdl/scancode_table.h"
#include "support/print_key_pair.h"

namespace zorva::sdl {
namespace {

// Left and right keys have separate bits, so a case states which one is held, and bits combine
// with | as in kCaps | kLShift.
constexpr uint16_t kNone = KMOD_NONE;
constexpr uint16_t kLShift = KMOD_LSHIFT;
constexpr uint16_t kRShift = KMOD_RSHIFT;
constexpr uint16_t kLCtrl = KMOD_LCTRL;
constexpr uint16_t kRCtrl = KMOD_RCTRL;
constexpr uint16_t kLAlt = KMOD_LALT;
constexpr uint16_t kRAlt = KMOD_RALT;
constexpr uint16_t kNum = KMOD_NUM;
constexpr uint16_t kCaps = KMOD_CAPS;

// Returns an optional so that a pair can stand in the same column as std::nullopt and compare
// directly with the mapper's result.
std::optional<KeyPair> Pair(uint8_t ch, uint8_t scan) { return KeyPair{ch, scan}; }

struct MappingCase {
  const char* what;
  SDL_Scancode code;
  uint16_t mod;
  // Empty when the key must give no pair at all, which differs from a pair whose character is 0.
  std::optional<KeyPair> want;
};

// Every key the editor has a command on, as SDL reports it, and the pair a US PC BIOS gives.
TEST(PairForSdlKeyTest, CommandKeysArriveAsTheBiosPairs) {
  // Function keys count up from a base for each modifier: F8 is 0x3B + 7 = 0x42 plain and 0x5E + 7
  // = 0x65 with Ctrl, and Alt-F4 is 0x68 + 3 = 0x6B. Ctrl with a letter gives its place in the
  // alphabet, so V, the 22nd, is 0x16. Ctrl-H and Backspace therefore share character 0x08, and
  // only the scan codes 0x23 and 0x0E tell them apart; Ctrl-I and Tab are alike in this. Caps Lock
  // and Shift cancel out, giving a small c.
  const std::vector<MappingCase> cases = {
      {"F1", SDL_SCANCODE_F1, kNone, Pair(0, 0x3B)},
      {"F2", SDL_SCANCODE_F2, kNone, Pair(0, 0x3C)},
      {"F8", SDL_SCANCODE_F8, kNone, Pair(0, 0x42)},
      {"Shift-F1 (right Shift)", SDL_SCANCODE_F1, kRShift, Pair(0, 0x54)},
      {"Shift-F10", SDL_SCANCODE_F10, kLShift, Pair(0, 0x5D)},
      {"Ctrl-F1 (right Ctrl)", SDL_SCANCODE_F1, kRCtrl, Pair(0, 0x5E)},
      {"Ctrl-F8", SDL_SCANCODE_F8, kLCtrl, Pair(0, 0x65)},
      {"Alt-F1", SDL_SCANCODE_F1, kLAlt, Pair(0, 0x68)},
      {"Alt-F4", SDL_SCANCODE_F4, kLAlt, Pair(0, 0x6B)},
      {"Alt-F10 (right Alt)", SDL_SCANCODE_F10, kRAlt, Pair(0, 0x71)},
      {"Alt-1", SDL_SCANCODE_1, kLAlt, Pair(0, 0x78)},
      {"Alt-9", SDL_SCANCODE_9, kLAlt, Pair(0, 0x80)},
      {"Alt-0", SDL_SCANCODE_0, kLAlt, Pair(0, 0x81)},
      {"Alt-minus", SDL_SCANCODE_MINUS, kLAlt, Pair(0, 0x82)},
      {"Alt-P", SDL_SCANCODE_P, kLAlt, Pair(0, 0x19)},
      {"Alt-H", SDL_SCANCODE_H, kLAlt, Pair(0, 0x23)},
      {"Alt-V", SDL_SCANCODE_V, kLAlt, Pair(0, 0x2F)},
      {"Alt-C", SDL_SCANCODE_C, kLAlt, Pair(0, 0x2E)},
      {"Alt-X", SDL_SCANCODE_X, kLAlt, Pair(0, 0x2D)},
      {"Ctrl-D", SDL_SCANCODE_D, kLCtrl, Pair(0x04, 0x20)},
      {"Ctrl-H", SDL_SCANCODE_H, kLCtrl, Pair(0x08, 0x23)},
      {"Ctrl-I", SDL_SCANCODE_I, kLCtrl, Pair(0x09, 0x17)},
      {"Ctrl-V", SDL_SCANCODE_V, kRCtrl, Pair(0x16, 0x2F)},
      {"Backspace", SDL_SCANCODE_BACKSPACE, kNone, Pair(0x08, 0x0E)},
      {"Tab", SDL_SCANCODE_TAB, kNone, Pair(0x09, 0x0F)},
      {"Shift-Tab", SDL_SCANCODE_TAB, kLShift, Pair(0, 0x0F)},
      {"Esc", SDL_SCANCODE_ESCAPE, kNone, Pair(0x1B, 0x01)},
      {"Enter", SDL_SCANCODE_RETURN, kNone, Pair(0x0D, 0x1C)},
      {"Space", SDL_SCANCODE_SPACE, kNone, Pair(' ', 0x39)},
      {"#", SDL_SCANCODE_3, kLShift, Pair('#', 0x04)},
      {"/", SDL_SCANCODE_SLASH, kNone, Pair('/', 0x35)},
      {"@", SDL_SCANCODE_2, kRShift, Pair('@', 0x03)},
      {"x", SDL_SCANCODE_X, kNone, Pair('x', 0x2D)},
      {"Shift-c", SDL_SCANCODE_C, kLShift, Pair('C', 0x2E)},
      {"Caps c", SDL_SCANCODE_C, kCaps, Pair('C', 0x2E)},
      {"Caps Shift c", SDL_SCANCODE_C, kCaps | kLShift, Pair('c', 0x2E)},
      {"grey Left", SDL_SCANCODE_LEFT, kNone, Pair(0, 0x4B)},
      {"Shift grey Right", SDL_SCANCODE_RIGHT, kLShift, Pair(0, 0x4D)},
      {"Shift grey Home, Num Lock on", SDL_SCANCODE_HOME, kLShift | kNum, Pair(0, 0x47)},
      {"grey PgDn", SDL_SCANCODE_PAGEDOWN, kNone, Pair(0, 0x51)},
      {"grey Ins", SDL_SCANCODE_INSERT, kNone, Pair(0, 0x52)},
      {"grey Del", SDL_SCANCODE_DELETE, kNum, Pair(0, 0x53)},
      {"Ctrl-Left", SDL_SCANCODE_LEFT, kLCtrl, Pair(0, 0x73)},
      {"Ctrl-Right", SDL_SCANCODE_RIGHT, kLCtrl, Pair(0, 0x74)},
      {"Ctrl-End", SDL_SCANCODE_END, kLCtrl, Pair(0, 0x75)},
      {"Ctrl-PgDn", SDL_SCANCODE_PAGEDOWN, kLCtrl, Pair(0, 0x76)},
      {"Ctrl-Home", SDL_SCANCODE_HOME, kLCtrl, Pair(0, 0x77)},
      {"Ctrl-PgUp", SDL_SCANCODE_PAGEUP, kRCtrl, Pair(0, 0x84)},
  };
  for (const MappingCase& c : cases) {
    // Puts the case's name into a failure message, since the loop reports the same source line for
    // every row.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PairForSdlKey(c.code, c.mod), c.want);
  }
}

// Keypad keys keep their scancode whatever Num Lock says; the pair follows Num Lock xor Shift.
TEST(PairForSdlKeyTest, KeypadFollowsNumLockAndShift) {
  // With Num Lock and Shift both on, KP7 is Home again, character 0, and its scan code stays 0x47
  // throughout. Ctrl wins over Num Lock: Ctrl-KP7 gives 0x77, the same as Ctrl-Home. KP5 has no
  // cursor meaning, so without Num Lock or Shift it gives nothing. Keypad Enter and / return the
  // same pairs as their twins on the main block.
  const std::vector<MappingCase> cases = {
      {"KP7", SDL_SCANCODE_KP_7, kNone, Pair(0, 0x47)},
      {"KP7 Num Lock", SDL_SCANCODE_KP_7, kNum, Pair('7', 0x47)},
      {"KP7 Shift", SDL_SCANCODE_KP_7, kLShift, Pair('7', 0x47)},
      {"KP7 Num Lock Shift", SDL_SCANCODE_KP_7, kNum | kRShift, Pair(0, 0x47)},
      {"KP1 Num Lock", SDL_SCANCODE_KP_1, kNum, Pair('1', 0x4F)},
      {"KP2", SDL_SCANCODE_KP_2, kNone, Pair(0, 0x50)},
      {"KP6 Shift", SDL_SCANCODE_KP_6, kLShift, Pair('6', 0x4D)},
      {"KP0 Num Lock", SDL_SCANCODE_KP_0, kNum, Pair('0', 0x52)},
      {"KP. Num Lock", SDL_SCANCODE_KP_PERIOD, kNum, Pair('.', 0x53)},
      {"KP. is Del", SDL_SCANCODE_KP_PERIOD, kNone, Pair(0, 0x53)},
      {"KP5 Num Lock", SDL_SCANCODE_KP_5, kNum, Pair('5', 0x4C)},
      {"KP5 alone", SDL_SCANCODE_KP_5, kNone, std::nullopt},
      {"Ctrl-KP7 Num Lock", SDL_SCANCODE_KP_7, kLCtrl | kNum, Pair(0, 0x77)},
      {"KP Enter", SDL_SCANCODE_KP_ENTER, kNum, Pair(0x0D, 0x1C)},
      {"KP /", SDL_SCANCODE_KP_DIVIDE, kLShift, Pair('/', 0x35)},
      {"KP *", SDL_SCANCODE_KP_MULTIPLY, kNone, Pair('*', 0x37)},
      {"KP -", SDL_SCANCODE_KP_MINUS, kNum, Pair('-', 0x4A)},
      {"KP +", SDL_SCANCODE_KP_PLUS, kNone, Pair('+', 0x4E)},
  };
  for (const MappingCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PairForSdlKey(c.code, c.mod), c.want);
  }
}

TEST(PairForSdlKeyTest, KeysTheBiosDropsGiveNothing) {
  // Tab, Left and Enter do give pairs on their own, so these rows pin the combination with Alt,
  // not the key. Modifier and lock keys come with their own bit already set and must still give
  // nothing, or pressing Shift would itself arrive as a key.
  const std::vector<MappingCase> cases = {
      {"F11", SDL_SCANCODE_F11, kNone, std::nullopt},
      {"Shift-F12", SDL_SCANCODE_F12, kLShift, std::nullopt},
      {"Alt-Tab", SDL_SCANCODE_TAB, kLAlt, std::nullopt},
      {"Ctrl-Up", SDL_SCANCODE_UP, kLCtrl, std::nullopt},
      {"Alt-Left", SDL_SCANCODE_LEFT, kLAlt, std::nullopt},
      {"Alt-Enter", SDL_SCANCODE_RETURN, kLAlt, std::nullopt},
      {"left Shift", SDL_SCANCODE_LSHIFT, kLShift, std::nullopt},
      {"right Ctrl", SDL_SCANCODE_RCTRL, kRCtrl, std::nullopt},
      {"right Alt", SDL_SCANCODE_RALT, kRAlt, std::nullopt},
      {"Caps Lock", SDL_SCANCODE_CAPSLOCK, kCaps, std::nullopt},
      {"Num Lock", SDL_SCANCODE_NUMLOCKCLEAR, kNum, std::nullopt},
      {"Windows key", SDL_SCANCODE_LGUI, KMOD_LGUI, std::nullopt},
      {"Print Screen", SDL_SCANCODE_PRINTSCREEN, kNone, std::nullopt},
      {"Pause", SDL_SCANCODE_PAUSE, kNone, std::nullopt},
      {"a media key", SDL_SCANCODE_VOLUMEUP, kNone, std::nullopt},
      {"unknown", SDL_SCANCODE_UNKNOWN, kNone, std::nullopt},
  };
  for (const MappingCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PairForSdlKey(c.code, c.mod), c.want);
  }
}

// AltGr of other layouts arrives as KMOD_MODE; it must not turn letters into Alt commands.
TEST(PairForSdlKeyTest, AltGrModeIsNotAlt) {
  // The same key under two modifiers: KMOD_MODE leaves the character q, left Alt turns it into 0.
  EXPECT_EQ(PairForSdlKey(SDL_SCANCODE_Q, KMOD_MODE), Pair('q', 0x10));
  EXPECT_EQ(PairForSdlKey(SDL_SCANCODE_Q, kLAlt), Pair(0, 0x10));
}

// Where the layout makes right Alt its AltGr (the French and German ones do), SDL still reports
// it as right Alt: the key is a level of characters then, and only left Alt gives Alt pairs.
TEST(PairForLayoutKeyTest, RightAltIsAltGrWhereTheLayoutSaysSo) {
  // Every call gets this same symbol, so the results differ only through the modifier, the flag
  // and the key.
  const bioskeys::LayoutSymbol at = bioskeys::LayoutSymbol::Char('@');
  bioskeys::LayoutKeyboard keyboard;
  // The flag says that right Alt is the layout's AltGr. The symbol then comes with the key's plain
  // scan code 0x0B; without the flag, the next call gives the Alt-0 pair, 0x81.
  EXPECT_EQ(PairForLayoutKey(SDL_SCANCODE_0, kRAlt, true, at, keyboard), Pair('@', 0x0B));
  EXPECT_EQ(PairForLayoutKey(SDL_SCANCODE_0, kRAlt, false, at, keyboard), Pair(0, 0x81));
  EXPECT_EQ(PairForLayoutKey(SDL_SCANCODE_0, kLAlt, true, at, keyboard), Pair(0, 0x81));
  // KMOD_MODE selects the AltGr symbol even with the flag off.
  EXPECT_EQ(PairForLayoutKey(SDL_SCANCODE_0, KMOD_MODE, false, at, keyboard), Pair('@', 0x0B));
  // A function key ignores the symbol, and AltGr does not count as Alt: the result is plain F1,
  // 0x3B, not the 0x68 of Alt-F1.
  EXPECT_EQ(PairForLayoutKey(SDL_SCANCODE_F1, kRAlt, true, at, keyboard), Pair(0, 0x3B));
}

TEST(ShiftFlagsFromSdlTest, ShiftKeysAndCapsLockOnly) {
  struct FlagCase {
    uint16_t mod;
    uint8_t want;
  };
  // The last row sets Num Lock, Ctrl and Alt as well, and none of them may leave a bit in the
  // result.
  for (const FlagCase& c : std::vector<FlagCase>{
           {kNone, 0},
           {kLShift, shift_flag::LeftShift},
           {kRShift, shift_flag::RightShift},
           {kLShift | kRShift, shift_flag::LeftShift | shift_flag::RightShift},
           {kCaps, shift_flag::CapsLock},
           {kRShift | kCaps | kNum | kLCtrl | kLAlt, shift_flag::RightShift | shift_flag::CapsLock},
       }) {
    SCOPED_TRACE(c.mod);
    EXPECT_EQ(ShiftFlagsFromSdl(c.mod), c.want);
  }
}

// A slip in the scancode table (a key given twice, one forgotten) leaves a PC key unreachable.
TEST(PcKeyForScancodeTest, EveryKeyOfAUsKeyboardIsReachable) {
  // Holds scan code and grey flag together, because two keys can share a scan code: both Enter
  // keys are 0x1C and only the flag separates them.
  std::set<std::pair<int, bool>> reached;
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    if (auto key = PcKeyForScancode(static_cast<SDL_Scancode>(code))) {
      reached.insert({key->scan, key->grey});
    }
  }
  // The range runs to 0x58, F12, so F11 and F12 must be in this table even though PairForSdlKey
  // gives no pair for them.
  for (int scan = 0x01; scan <= 0x58; ++scan) {
    if (scan == 0x54 || scan == 0x55) continue;  // SysRq and a code no key sends
    EXPECT_TRUE(reached.count({scan, false})) << std::hex << scan;
  }
  // These scan codes need a grey key besides the plain one checked above: for example right Ctrl
  // at 0x1D, right Alt at 0x38, and the cursor block from 0x47 on.
  for (int scan :
       {0x1C, 0x1D, 0x35, 0x37, 0x38, 0x47, 0x48, 0x49, 0x4B, 0x4D, 0x4F, 0x50, 0x51, 0x52, 0x53}) {
    EXPECT_TRUE(reached.count({scan, true})) << "grey " << std::hex << scan;
  }
}

}  // namespace
}  // namespace zorva::sdl
