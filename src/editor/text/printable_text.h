// Text from outside (file names, script lines) made safe to print on a terminal: control
// characters and bytes that are no UTF-8 become escapes such as \x1b, so nothing written can
// move the cursor, change colours or retitle the terminal.
#pragma once

#include <string>
#include <string_view>

namespace zorva {

std::string PrintableText(std::string_view text);

}  // namespace zorva
