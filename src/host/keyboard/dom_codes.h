// Where each key a browser names sits on a US PC keyboard: KeyboardEvent.code names a key by
// its position ("KeyQ" is the key a US layout labels Q, whatever the layout types on it), the
// BIOS by set-1 scan code.
#pragma once

#include <optional>
#include <string_view>

#include "host/keyboard/bios_keyboard.h"

namespace bioskeys {

// The PC key at the position of this KeyboardEvent.code, or nullopt for keys a PC keyboard
// lacks (media keys, "Fn", "Unidentified").
std::optional<PcKey> PcKeyForDomCode(std::string_view code);

}  // namespace bioskeys
