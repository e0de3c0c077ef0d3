// The editor's questions on its info line: blanking the prompt area, showing a prompt, the
// number prompt that asks again until the answer is in range, and the quit question. They
// read keys without tracking the mouse, through the device layer's text field.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/core/editor.h"

namespace zorva {

void ClearInfoLine(Vga& vga);
// Blanks the prompt area and draws text at its start, in the text colour.
void ShowPrompt(Editor& e, std::string_view text);
void AskNumber(Editor& e, std::string_view prompt, int16_t& variable, int16_t lowest,
               int16_t highest);
// True when the answer is Y; any other answer redraws the screen.
bool ConfirmQuit(Editor& e);

}  // namespace zorva
