// What one call of the palette editor keeps from step to step. Nothing of it outlives the
// call: every call starts with drag mode off, no ramp presses, no ramp and no copied row. A
// call under way is part of the editor's state all the same (Editor::OpenPaletteCall), so a
// recovery file can continue it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace zorva {

using PaletteRow = std::array<uint8_t, 24>;  // eight entries, red, green, blue each
using Components = std::array<int16_t, 3>;   // red, green, blue, as the keys change them
using PaletteEntry = std::array<uint8_t, 3>;

struct PaletteEditorCall {
  // The key that opened the call, so a call continued from a recovery file ends as it would
  // have: Alt-C still recolours the picture afterwards.
  enum class Opener : uint8_t { PaletteKey, ChangeColour };
  Opener opener = Opener::PaletteKey;
  uint8_t replacedColour = 0;  // Alt-C: the colour under the cursor, recoloured afterwards
  uint8_t entryColour = 0;     // ForeColour when the call began: Esc gives it back
  bool drag = false;           // F6: moving the cursor moves the entry with it
  // Consecutive presses of the same ramp digit. Only its value modulo 10 picks a pattern, so
  // it is kept modulo 10 and never overflows however long a digit is pressed.
  int16_t rampPresses = 0;
  uint8_t previousChar = 0;              // KeyChar before this step's key was read
  uint8_t stepStart = 0;                 // ForeColour at the start of the step
  Components working{};                  // the step's entry, as edited by the component keys
  PaletteEntry loaded{};                 // the step's entry as it was when the step began
  std::optional<uint8_t> rampSelection;  // last entry of the ramp built last
  std::optional<PaletteRow> rowBuffer;   // the row Del copied
};

}  // namespace zorva
