// The small pieces the text palettes (GIMP, JASC, hex) are read with.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorva::palette_text {

// The text's lines, ended by LF or CR LF (both are read: Windows programs write CR LF), without
// their ends; a UTF-8 byte order mark before the first is dropped, as editors on Windows add
// one. Text after the last line end is a line too.
std::vector<std::string_view> Lines(std::string_view text);

// Without spaces and tabs at either end.
std::string_view Trimmed(std::string_view text);

// Takes a decimal number from 0 to `largest` off the front of `line` (after spaces and tabs),
// which must end there or at a space or tab; nullopt for anything else.
std::optional<int> TakeNumber(std::string_view* line, int largest);

// "line 4", for the problem texts.
std::string LineNumber(size_t index);

}  // namespace zorva::palette_text
