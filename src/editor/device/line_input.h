// A one-line text field with an underscore cursor, read without tracking the mouse. The
// questions that use it on the editor's info line are in screen/prompts.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/core/editor.h"

namespace zorva {

// The edited text in capitals, or an empty text when the user pressed Esc. The field shows
// fieldLength characters and the cursor; the text itself may hold up to `capacity` bytes of
// UTF-8 (a whole file name: the system counts names in bytes), the field then showing its end,
// so nothing is cut unseen. A character that would not fit whole is not taken.
std::string ReadLine(Editor& e, int x, int y, int fieldLength, std::string_view initial,
                     size_t capacity);

}  // namespace zorva
