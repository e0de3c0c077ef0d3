#pragma once

#include <cstdint>
#include <string_view>

namespace zorva {

// A number as the command line and the number prompts read it: leading blanks, an optional
// sign, then decimal digits or "$" and hexadecimal digits, and nothing after. Anything else is 0.
// The result wraps to 16 bits, as a DOS integer does.
int16_t ParseDosInteger(std::string_view text);

}  // namespace zorva
