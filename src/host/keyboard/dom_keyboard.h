// The BIOS keyboard of a browser page: keydown and keyup events as the page gets them
// (KeyboardEvent.code for the key's position, KeyboardEvent.key for what the layout types on
// it, and the modifier states) become the pairs function 00h returns and the shift flags, as
// the window host makes them from the desktop's events. Plain C++, so every case is tested
// without a browser.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/device/host.h"
#include "host/keyboard/layout_keyboard.h"

namespace bioskeys {

// The modifier states of a keyboard event: shiftKey, ctrlKey, altKey and getModifierState()
// of "AltGraph", "CapsLock" and "NumLock".
struct DomModifiers {
  bool shift = false, ctrl = false, alt = false, altGraph = false;
  bool capsLock = false, numLock = false;
};

// What the layout types, from KeyboardEvent.key (UTF-8): one character is that character; a
// dead key types nothing of its own, as the browser composes the next key's character itself;
// a key's name ("Enter", "Unidentified") leaves it to the US layout.
LayoutSymbol SymbolForDomKey(std::string_view key);

class DomKeyboard {
 public:
  // The pair for a key press (also a repeat), or nullopt when the BIOS returns none (lone
  // modifiers, F11, keys a PC lacks). The shift flags follow the event either way.
  std::optional<zorva::KeyPair> KeyDown(std::string_view code, std::string_view key,
                                        DomModifiers m);
  void KeyUp(std::string_view code, DomModifiers m);
  // The page lost the keyboard: its keyups go elsewhere, so nothing counts as held.
  void Released();
  // Left Shift, right Shift and Caps Lock as the BIOS flag byte holds them.
  uint8_t ShiftFlags() const;

 private:
  void Follow(DomModifiers m);

  bool leftShift_ = false, rightShift_ = false, capsLock_ = false;
  LayoutKeyboard layout_;
};

}  // namespace bioskeys
