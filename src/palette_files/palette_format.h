// The palette file formats zorva reads and writes, and which one a file name asks for.
#pragma once

#include <optional>
#include <string_view>

namespace zorva {

enum class PaletteFormat {
  Raw,   // the editor's own: 768 bytes of 6-bit red, green, blue, no header
  Gimp,  // GIMP's text palette, "GIMP Palette" and "R G B name" rows
  Jasc,  // Paint Shop Pro's text palette, "JASC-PAL", "0100", a count, "R G B" rows
  Act,   // Adobe's colour table: 768 bytes of 8-bit colours, maybe a count after them
  Hex,   // one RRGGBB a line, as palette sites export them
};

// What a save writes for this name: GIMP for ".gpl", Adobe for ".act", hex for ".hex" (any
// case); raw for ".pal" and every other name, as the editor always wrote. JASC also goes by
// ".pal", so it is written only when asked for by name (FormatNamed).
PaletteFormat FormatForName(std::string_view fileName);

// The format an option names: "raw", "jasc", "gimp", "act" or "hex"; nullopt for anything else.
std::optional<PaletteFormat> FormatNamed(std::string_view option);

// The format in words, for messages: "a GIMP palette".
std::string_view FormatInWords(PaletteFormat format);

// Whether the name's own part (past any directory) ends in this extension ("act"), in any case.
bool HasExtension(std::string_view fileName, std::string_view extension);

}  // namespace zorva
