// The BIOS keyboard with a keyboard driver for the desktop's layout, as DOS had with KEYB: the
// keys of the typing block give the character the layout types on them, while every scan code
// stays the key's position. So Alt-letter pairs, the function keys and the cursor keys sit
// where a US keyboard has them, and a French A (the US Q position) types "a" with Q's scan code.
#pragma once

#include <cstdint>
#include <optional>

#include "editor/device/host.h"
#include "host/keyboard/bios_keyboard.h"

namespace bioskeys {

// The accents of dead keys, by the spacing character each stands for.
enum class Accent : uint8_t { Grave, Acute, Circumflex, Tilde, Diaeresis, Ring, Cedilla, Other };

// What the layout makes of a key at the level its modifiers select (Shift, AltGr, Caps Lock
// already applied; Ctrl and Alt not). Unknown: the layout does not say (a key the window
// system does not name), and the key types as on a US keyboard.
struct LayoutSymbol {
  enum class Kind : uint8_t { Nothing, Character, Dead, Unknown };
  Kind kind = Kind::Nothing;
  char32_t character = 0;         // Character: the Unicode character typed
  Accent accent = Accent::Other;  // Dead: the accent it puts on the next key

  static LayoutSymbol Char(char32_t c) { return {Kind::Character, c, Accent::Other}; }
  static LayoutSymbol DeadKey(Accent a) { return {Kind::Dead, 0, a}; }
  static LayoutSymbol UsKey() { return {Kind::Unknown, 0, Accent::Other}; }
};

// The keys whose characters follow the layout: the digit row, the letter rows with their
// punctuation, the ISO key left of Z, and Space. The keypad keeps a PC keypad's characters.
bool FollowsLayout(PcKey key);

// The code page 437 code of a Unicode character, or nullopt for characters the font lacks.
std::optional<uint8_t> Cp437Code(char32_t c);

// The BIOS keyboard of one window, holding a dead key until the next key comes. Dead keys
// compose as the desktop's compose table does for the characters code page 437 has: an accent
// and a letter give the accented letter, the accent and Space (or the accent twice) give the
// accent itself, and an accent with a key it does not go with types nothing at all.
class LayoutKeyboard {
 public:
  // The pair for a key press. `typed` is what the layout makes of the key; it is used only for
  // keys that follow the layout, and for those alone Ctrl takes a letter's control code from
  // the layout. Alt always gives the pair of the key's position.
  std::optional<zorva::KeyPair> Press(PcKey key, Modifiers m, LayoutSymbol typed);

 private:
  std::optional<Accent> pending_;
};

}  // namespace bioskeys
