// The command-key table: which command a key pair runs and how the screen is refreshed after
// it. Character keys are looked up by their upper-cased character, extended keys (character 0)
// by their scan code.
#pragma once

#include <cstdint>
#include <span>

#include "editor/core/editor.h"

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
  uint8_t code;  // upper-cased character, or scan code
  Command command;
  Refresh refresh;
};

std::span<const KeyRow> CharacterKeys();
std::span<const KeyRow> ExtendedKeys();
// The row for a key pair, or nullptr for a key without a command.
const KeyRow* FindKeyRow(uint8_t keyChar, uint8_t keyScan);

}  // namespace zorva
