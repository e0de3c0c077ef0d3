// An SDL key event as the BIOS sees it: the key pair function 00h returns, and the keyboard
// flag bits the editor reads. Pure functions of the event's scancode and modifier state, so
// every combination can be tested without a window.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "editor/device/host.h"
#include "host/keyboard/bios_keyboard.h"
#include "host/keyboard/layout_keyboard.h"

namespace zorva::sdl {

// With `rightAltIsAltGr` right Alt is the layout's AltGr, a level of characters and no Alt.
bioskeys::Modifiers ModifiersFromSdl(uint16_t mod, bool rightAltIsAltGr = false);

// Left Shift, right Shift and Caps Lock as the BIOS flag byte holds them.
uint8_t ShiftFlagsFromSdl(uint16_t mod);

// The pair for a key press, or nullopt when the BIOS would return nothing (lone modifiers,
// F11, Alt+Tab and the other combinations function 00h drops).
std::optional<KeyPair> PairForSdlKey(SDL_Scancode scancode, uint16_t mod);

// The same with a keyboard driver for the desktop's layout: `typed` is what the layout types
// on the key (see X11Layout), the scan code stays the key's position.
std::optional<KeyPair> PairForLayoutKey(SDL_Scancode scancode, uint16_t mod, bool rightAltIsAltGr,
                                        bioskeys::LayoutSymbol typed,
                                        bioskeys::LayoutKeyboard& keyboard);

}  // namespace zorva::sdl
