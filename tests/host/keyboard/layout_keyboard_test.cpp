/*
 * Plays key presses into a LayoutKeyboard and checks the BIOS pair each returns. A press carries
 * the key's position, the modifiers and the symbol the user's layout has there; typed characters
 * come from the symbol, scan codes from the position. The keyboard remembers a dead key until a
 * later press, so the presses of a case run in order on one object, and each case starts with a
 * new one. Cp437Code and SymbolForKeysym are tested separately at the end.
 */
#include "host/keyboard/layout_keyboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "host/keyboard/pc_keys.h"
#include "host/keyboard/x_keysyms.h"
#include "support/print_key_pair.h"

namespace bioskeys {
namespace {

using zorva::KeyPair;
using S = LayoutSymbol;

struct Press {
  PcKey key;
  Modifiers mods;
  // The symbol is what the layout gives with Shift or AltGr already applied, so a row must keep it
  // in step with mods by hand. S{} is a level with nothing on it, while S::UsKey() falls back to
  // the US layout: with Shift on 0x10, the latter types Q.
  LayoutSymbol typed;
  std::optional<KeyPair> want;
};

struct LayoutCase {
  const char* what;
  std::vector<Press> presses;  // on one keyboard, in order
};

void ExpectCases(const std::vector<LayoutCase>& cases) {
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Created inside the loop so that an accent left waiting by one case cannot join the first key
    // of the next.
    LayoutKeyboard keyboard;
    for (size_t i = 0; i < c.presses.size(); ++i) {
      // Presses in a case have no names, so the trace gives the index, counted from 0.
      SCOPED_TRACE(i);
      const Press& p = c.presses[i];
      EXPECT_EQ(keyboard.Press(p.key, p.mods, p.typed), p.want);
    }
  }
}

// The French and German keys that differ from a US keyboard: the layout's character with the
// scan code of the key's position.
TEST(LayoutKeyboardTest, CharactersFollowTheLayoutScanCodesThePosition) {
  // A character passes only if code page 437 has it: é becomes 0x82 and the no-break space 0xFF,
  // but the euro sign gives nothing. Key 0x56 types here although BiosPair has no pair for it.
  ExpectCases({
      {"French A, where a US keyboard has Q", {{Key(0x10), kPlain, S::Char('a'), Pair('a', 0x10)}}},
      {"French Q, at US A", {{Key(0x1E), kPlain, S::Char('q'), Pair('q', 0x1E)}}},
      {"French Shift+A", {{Key(0x10), kShift, S::Char('A'), Pair('A', 0x10)}}},
      {"French W, at US Z", {{Key(0x2C), kPlain, S::Char('w'), Pair('w', 0x2C)}}},
      {"French M, at US ;", {{Key(0x27), kPlain, S::Char('m'), Pair('m', 0x27)}}},
      {"French comma, at US M", {{Key(0x32), kPlain, S::Char(','), Pair(',', 0x32)}}},
      {"German Z, at US Y", {{Key(0x15), kPlain, S::Char('z'), Pair('z', 0x15)}}},
      {"French AltGr+0 types @", {{Key(0x0B), kPlain, S::Char('@'), Pair('@', 0x0B)}}},
      {"French Shift+: types /", {{Key(0x34), kShift, S::Char('/'), Pair('/', 0x34)}}},
      {"German # on the key left of Enter", {{Key(0x2B), kPlain, S::Char('#'), Pair('#', 0x2B)}}},
      {"French e acute is its code page 437 code",
       {{Key(0x03), kPlain, S::Char(U'é'), Pair(0x82, 0x03)}}},
      {"German sharp s", {{Key(0x0C), kPlain, S::Char(U'ß'), Pair(0xE1, 0x0C)}}},
      {"the ISO key left of Z types", {{Key(0x56), kShift, S::Char('>'), Pair('>', 0x56)}}},
      {"no-break space on Space", {{Key(0x39), kPlain, S::Char(0xA0), Pair(0xFF, 0x39)}}},
      {"the euro sign: no such character in the font",
       {{Key(0x12), kPlain, S::Char(U'€'), kNothing}}},
      {"a level with nothing on it", {{Key(0x10), kPlain, S{}, kNothing}}},
      {"a key the layout does not know types as on a US keyboard",
       {{Key(0x10), kShift, S::UsKey(), Pair('Q', 0x10)}}},
      {"and so does its Ctrl", {{Key(0x10), kCtrl, S::UsKey(), Pair(0x11, 0x10)}}},
  });
}

// A letter from the layout decides the control code, in either case: z on key 0x15 gives 0x1A.
// Without a letter the position decides, but it must not bring back the US letter: the French
// comma on US M gives nothing, not Ctrl-M.
TEST(LayoutKeyboardTest, CtrlTakesTheLayoutsLetterAndThePositionsOtherPairs) {
  ExpectCases({
      {"German Ctrl+Z is Ctrl-Z, at US Y", {{Key(0x15), kCtrl, S::Char('z'), Pair(0x1A, 0x15)}}},
      {"German Ctrl+Y, at US Z", {{Key(0x2C), kCtrl, S::Char('y'), Pair(0x19, 0x2C)}}},
      {"Ctrl+Shift+Z is Ctrl-Z too",
       {{Key(0x15), Modifiers{.shift = true, .ctrl = true}, S::Char('Z'), Pair(0x1A, 0x15)}}},
      {"French Ctrl+M, at US ;", {{Key(0x27), kCtrl, S::Char('m'), Pair(0x0D, 0x27)}}},
      {"French Ctrl+comma, at US M: no letter, no pair",
       {{Key(0x32), kCtrl, S::Char(','), kNothing}}},
      {"Ctrl on the 2 key is NUL whatever the layout puts there",
       {{Key(0x03), kCtrl, S::Char(U'é'), Pair(0x00, 0x03)}}},
      {"Ctrl on the minus key", {{Key(0x0C), kCtrl, S::Char(')'), Pair(0x1F, 0x0C)}}},
      {"Ctrl+Space", {{Key(0x39), kCtrl, S::Char(' '), Pair(' ', 0x39)}}},
  });
}

// Several symbols are wrong for their key on purpose, such as x on F1 and ! on the keypad's /, to
// show that the symbol is ignored there.
TEST(LayoutKeyboardTest, AltAndTheKeysOutsideTheTypingBlockStayByPosition) {
  ExpectCases({
      {"Alt on French A is Alt-Q", {{Key(0x10), kAlt, S::Char('a'), Pair(0, 0x10)}}},
      {"Alt on the French & key is Alt-1", {{Key(0x02), kAlt, S::Char('&'), Pair(0, 0x78)}}},
      {"Alt on the French a-grave key is Alt-0", {{Key(0x0B), kAlt, S::Char(U'à'), Pair(0, 0x81)}}},
      {"F1", {{Key(0x3B), kPlain, S::Char('x'), Pair(0, 0x3B)}}},
      {"keypad 7 with Num Lock", {{Key(0x47), kNum, S::Char(','), Pair('7', 0x47)}}},
      {"keypad /", {{Grey(0x35), kPlain, S::Char('!'), Pair('/', 0x35)}}},
      {"Enter", {{Key(0x1C), kPlain, S{}, Pair(0x0D, 0x1C)}}},
  });
}

// One accent can wait at a time, and the composed pair takes the second key's scan code: ^ then e
// gives (0x88, 0x12). A different accent replaces the waiting one, and a failed composition uses
// up both presses. Shift alone and the grey Right key both carry S{}, yet Shift keeps the accent
// waiting, while Right, which has a pair of its own, drops it.
TEST(LayoutKeyboardTest, DeadKeysComposeWithTheNextKey) {
  const S circumflex = S::DeadKey(Accent::Circumflex), diaeresis = S::DeadKey(Accent::Diaeresis);
  const S acute = S::DeadKey(Accent::Acute), grave = S::DeadKey(Accent::Grave);
  const PcKey dead = Key(0x1A), e = Key(0x12), space = Key(0x39);
  ExpectCases({
      {"^ e", {{dead, kPlain, circumflex, kNothing}, {e, kPlain, S::Char('e'), Pair(0x88, 0x12)}}},
      {"diaeresis, Shift on its own, A",
       {{dead, kShift, diaeresis, kNothing},
        {Key(0x2A), kShift, S{}, kNothing},
        {Key(0x10), kShift, S::Char('A'), Pair(0x8E, 0x10)}}},
      {"^ Space is the accent",
       {{dead, kPlain, circumflex, kNothing}, {space, kPlain, S::Char(' '), Pair('^', 0x39)}}},
      {"acute Space is the apostrophe",
       {{Key(0x0D), kPlain, acute, kNothing}, {space, kPlain, S::Char(' '), Pair('\'', 0x39)}}},
      {"^ ^ is the accent",
       {{dead, kPlain, circumflex, kNothing}, {dead, kPlain, circumflex, Pair('^', 0x1A)}}},
      {"acute twice: the spacing acute is no character of the font",
       {{Key(0x0D), kPlain, acute, kNothing}, {Key(0x0D), kPlain, acute, kNothing}}},
      {"^ 2 is the superscript",
       {{dead, kPlain, circumflex, kNothing}, {Key(0x03), kShift, S::Char('2'), Pair(0xFD, 0x03)}}},
      {"tilde n",
       {{Key(0x03), kPlain, S::DeadKey(Accent::Tilde), kNothing},
        {Key(0x31), kPlain, S::Char('n'), Pair(0xA4, 0x31)}}},
      {"an accent that does not go with the key: both give nothing, then keys type again",
       {{dead, kPlain, circumflex, kNothing},
        {Key(0x1E), kPlain, S::Char('q'), kNothing},
        {Key(0x1E), kPlain, S::Char('q'), Pair('q', 0x1E)}}},
      {"E circumflex exists, but not in the font",
       {{dead, kShift, circumflex, kNothing}, {e, kShift, S::Char('E'), kNothing}}},
      {"a second accent starts over",
       {{Key(0x0D), kPlain, acute, kNothing},
        {Key(0x0D), kShift, grave, kNothing},
        {Key(0x1E), kPlain, S::Char('a'), Pair(0x85, 0x1E)}}},
      {"an accent of no character the font has",
       {{dead, kPlain, S::DeadKey(Accent::Other), kNothing},
        {Key(0x1E), kPlain, S::Char('a'), kNothing}}},
      {"a key without a character drops the accent and does its own",
       {{dead, kPlain, circumflex, kNothing},
        {Grey(0x4D), kPlain, S{}, Pair(0, 0x4D)},
        {e, kPlain, S::Char('e'), Pair('e', 0x12)}}},
      {"so does an Alt pair",
       {{dead, kPlain, circumflex, kNothing},
        {Key(0x2D), kAlt, S::Char('x'), Pair(0, 0x2D)},
        {e, kPlain, S::Char('e'), Pair('e', 0x12)}}},
  });
}

// An empty optional never equals a number, so the first five checks also prove that a code exists.
// 0x1F and 0x7F sit just outside the printable ASCII range and have no code.
TEST(Cp437CodeTest, TheFontsCodeOrNothing) {
  EXPECT_EQ(Cp437Code(U'A'), 0x41);
  EXPECT_EQ(Cp437Code(U'?'), '?');
  EXPECT_EQ(Cp437Code(U'ç'), 0x87);
  EXPECT_EQ(Cp437Code(U'°'), 0xF8);
  EXPECT_EQ(Cp437Code(U'ß'), 0xE1);
  EXPECT_EQ(Cp437Code(U'€'), std::nullopt);
  EXPECT_EQ(Cp437Code(U'\x1F'), std::nullopt);
  EXPECT_EQ(Cp437Code(U'\x7F'), std::nullopt);
  EXPECT_EQ(Cp437Code(U'\U0001F600'), std::nullopt);
}

TEST(SymbolForKeysymTest, CharactersDeadKeysAndTheRest) {
  struct KeysymCase {
    uint32_t keysym;
    LayoutSymbol want;
  };
  // Latin-1 keysyms equal their Unicode value, and a Unicode keysym is 0x01000000 plus the code
  // point, so 0x010020AC is U+20AC. The legacy keysym 0x1B3 must not be read as U+01B3.
  const KeysymCase cases[] = {
      {0x61, S::Char('a')},                      // a
      {0xE9, S::Char(U'é')},                     // eacute
      {0xA0, S::Char(0xA0)},                     // nobreakspace
      {0x010020AC, S::Char(U'€')},               // a Unicode keysym
      {0xFE52, S::DeadKey(Accent::Circumflex)},  // dead_circumflex
      {0xFE57, S::DeadKey(Accent::Diaeresis)},   // dead_diaeresis
      {0xFE5B, S::DeadKey(Accent::Cedilla)},     // dead_cedilla
      {0xFE54, S::DeadKey(Accent::Other)},       // dead_macron
      {0xFE03, S{}},                             // ISO_Level3_Shift
      {0xFF0D, S{}},                             // Return
      {0xFFE1, S{}},                             // Shift_L
      {0x1B3, S{}},                              // lstroke, a legacy Latin-2 keysym
      {0, S{}},                                  // NoSymbol
  };
  for (const KeysymCase& c : cases) {
    SCOPED_TRACE(c.keysym);
    const LayoutSymbol got = SymbolForKeysym(c.keysym);
    // All three fields are compared whatever the kind, so a symbol that is no character must also
    // leave character and accent as S{} has them.
    EXPECT_EQ(got.kind, c.want.kind);
    EXPECT_EQ(got.character, c.want.character);
    EXPECT_EQ(got.accent, c.want.accent);
  }
}

}  // namespace
}  // namespace bioskeys
