// Script text quoted in a message. A script may hold anything (a binary file given by mistake,
// escape sequences), and the message goes to a terminal: what it quotes is short and harmless.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorva::script {

inline constexpr size_t MaxQuotedBytes = 80;

// At most the first MaxQuotedBytes bytes of text (never half a character), followed by "..."
// when there are more, made printable as PrintableText makes it: controls and stray bytes as
// \xNN and "\" as "\\", so nothing a terminal would act on gets through.
std::string QuotedText(std::string_view text);

}  // namespace zorva::script
