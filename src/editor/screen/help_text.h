// The help screen's text: the 21 lines DrawHelpText draws one after the other, with the
// column tabs and line ends marked in them. The first line names the program and its version.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace zorva {

inline constexpr size_t HelpTextLines = 21;

const std::array<std::string, HelpTextLines>& HelpText();

}  // namespace zorva
