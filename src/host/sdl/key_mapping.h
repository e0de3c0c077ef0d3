// An SDL key event as the BIOS sees it: the key pair function 00h returns, and the keyboard
// flag bits the editor reads. Pure functions of the event's scancode and modifier state, so
// every combination can be tested without a window.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "editor/device/host.h"
#include "host/keyboard/bios_keyboard.h"

namespace zorva::sdl {

bioskeys::Modifiers ModifiersFromSdl(uint16_t mod);

// Left Shift, right Shift and Caps Lock as the BIOS flag byte holds them.
uint8_t ShiftFlagsFromSdl(uint16_t mod);

// The pair for a key press, or nullopt when the BIOS would return nothing (lone modifiers,
// F11, Alt+Tab and the other combinations function 00h drops).
std::optional<KeyPair> PairForSdlKey(SDL_Scancode scancode, uint16_t mod);

}  // namespace zorva::sdl
