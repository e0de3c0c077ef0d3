// Start-up and shutdown of the editor: the steps from the mouse reset to the first screen,
// InitEditor's start values, and the way out after the editor loop.
#pragma once

#include "editor/core/editor.h"
#include "editor/session/command_line.h"

namespace zorva {

void InitEditor(Editor& e);
// Everything before the editor loop: the mouse and what its clicks mean, spare buffer, random
// seed, size, the command line, graphics, start values, the picture named on the command line,
// the first screen.
void StartEditor(Editor& e, const CommandLine& commandLine);
// The same for a run continued from a recovery file, whose state is already in e: the mouse
// (and its clicks), the screen and its colours as the state says, the picture's name for the host.
void StartRecoveredEditor(Editor& e);
void ShutdownEditor(Editor& e);

}  // namespace zorva
