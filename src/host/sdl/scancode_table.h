// Where each key of the host keyboard sits on a US PC keyboard: SDL names keys by position
// (USB usage), the BIOS by set-1 scan code.
#pragma once

#include <SDL.h>

#include <optional>

#include "host/keyboard/bios_keyboard.h"

namespace zorva::sdl {

// The PC key at the position of this SDL scancode, or nullopt for keys a PC keyboard lacks.
std::optional<bioskeys::PcKey> PcKeyForScancode(SDL_Scancode scancode);

}  // namespace zorva::sdl
