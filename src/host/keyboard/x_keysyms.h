// What an X keysym types. Keysym numbers are fixed by the X protocol, so this needs no Xlib and
// is tested without a display.
#pragma once

#include <cstdint>

#include "host/keyboard/layout_keyboard.h"

namespace bioskeys {

// The character or dead key of a keysym; Nothing for keysyms that type neither (function and
// modifier keys, and the legacy keysym sets outside Latin-1, which no layout of the Latin
// script needs for a character code page 437 has).
LayoutSymbol SymbolForKeysym(uint32_t keysym);

}  // namespace bioskeys
