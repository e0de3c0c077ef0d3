// Questions on the info line: blanking the prompt area, a one-line text field with an
// underscore cursor, a number prompt that asks again until the answer is in range, and the
// quit question. All of them read keys without tracking the mouse.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/core/editor.h"

namespace zorva {

void ClearInfoLine(Editor& e);
// The edited text in capitals, or an empty text when the user pressed Esc. The field shows
// fieldLength characters and the cursor; the text itself may hold up to `capacity`
// characters (a whole file name), the field then showing its end, so nothing is cut unseen.
std::string ReadLine(Editor& e, int x, int y, int fieldLength, std::string_view initial,
                     size_t capacity);
void AskNumber(Editor& e, std::string_view prompt, int16_t& variable, int16_t lowest,
               int16_t highest);
bool ConfirmQuit(Editor& e);

}  // namespace zorva
