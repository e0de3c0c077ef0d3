// Adobe's colour table (.act): 256 colours of three 8-bit bytes each (768 bytes), optionally
// followed by the number of colours in use and the index of the transparent colour, each two
// bytes with the high byte first (772 bytes). It has no signature: only its name and size tell
// it, and it is as long as the editor's raw file, so only a name ending in ".act" is read as one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "palette_files/palette_colours.h"

namespace zorva {

inline constexpr size_t ActBytes = 768;
inline constexpr size_t ActBytesWithCount = 772;

// The colours of an .act file: 256, or as many as its count says (1 to 256). The transparent
// index is read past: the editor's palette has no transparency.
PaletteParse ParseActPalette(std::span<const uint8_t> bytes);

// The colours (8-bit) as a colour table: 768 bytes for 256 of them; for fewer, the rest black
// and the count after them, with 0xFFFF as the transparent index (none), as Photoshop writes.
std::vector<uint8_t> ActPaletteBytes(std::span<const Rgb> colours);

}  // namespace zorva
