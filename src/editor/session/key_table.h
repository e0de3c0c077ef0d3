// The command-key table: which command a key pair runs and how the screen is refreshed after
// it. Character keys are looked up by their upper-cased character, extended keys (character 0)
// by their scan code.
#pragma once

#include <cstdint>

#include "editor/core/editor.h"
#include "editor/device/host.h"
#include "editor/device/scan_codes.h"

namespace zorva {

enum class Refresh : uint8_t {
  None,    // the next turn redraws the cursor cell and the info line
  Status,  // DrawColourStatus
  Grid,    // DrawGrid in TextColour with all cells
  Screen,  // RedrawScreen
  Itself,  // the command redraws what it changed itself, when it changes anything
};

using Command = void (*)(Editor&);

struct KeyRow {
  uint8_t code;                // upper-cased character, or scan code
  void (&command)(Editor& e);  // a reference, so no row can be written without a command
  Refresh refresh;
};

// The row for a key pair, or nullptr for a key without a command.
const KeyRow* FindKeyRow(uint8_t keyChar, uint8_t keyScan);

// The keys mouse clicks stand for (mouse_clicks.cpp queues them): a click is carried out as its
// key, by the row the key finds in this table. Each is named for the command of that row, and
// key_table.cpp checks at compile time that the row runs it.
namespace click_key {
inline constexpr KeyPair PutDot{'x', 0};             // a click on a picture cell
inline constexpr KeyPair ShadeDown{'k', 0};          // a Shift right-drag onto another cell
inline constexpr KeyPair SmoothCursorPixel{'s', 0};  // the same with the right Shift key
inline constexpr KeyPair ShadeUp{'l', 0};            // a Shift left-drag onto another cell
inline constexpr KeyPair RemapToCube{'m', 0};        // the same with the right Shift key
// A colour pick queues this twice: one pass through the palette editor and back, which shows
// the picked colour there. Its scan code is Tab's character: only the character is looked at.
inline constexpr KeyPair OpenPaletteEditor{ch::Tab, ch::Tab};
}  // namespace click_key

}  // namespace zorva
