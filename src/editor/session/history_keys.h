// The undo history's keys and its part in the loop's turn: after each command the loop hands
// the history what the turn changed, so no command records anything itself.
#pragma once

#include <cstdint>

#include "editor/core/editor.h"

namespace zorva {

// Ctrl-Z: one step back; with Shift (Ctrl-Shift-Z) one step forward, as Ctrl-Y.
void StepBackOrForward(Editor& e);
void StepForward(Editor& e);

// What the loop notes of a turn's key before it is carried out; the history starts here, at
// the first command, from what start-up (or a recovery file) left.
struct TurnStart {
  uint32_t keysRead = 0;  // Editor::KeysRead once the command key was taken
  int16_t cursorX = 0, cursorY = 0;
};
TurnStart BeginTurn(Editor& e);

// Records what the turn's command changed as a step, or as part of the last step when the
// turn goes on what the turn before did: the same key again on the same cell (a held key's
// repeats), or Shift with a direction key again (one stroke). A command that read keys of its
// own (a prompt, a palette editor visit) is a step of its own.
void RecordTurn(Editor& e, const TurnStart& start);
// Records what was done outside a turn (the rest of a palette editor visit a recovery file
// held) as a step of its own.
void RecordOwnStep(Editor& e);

}  // namespace zorva
