// The palette file: the 768 bytes of Palette (red, green, blue per colour, colour 0 first), no
// header. Both operations remember the name in PaletteFileName and report only through
// PaletteFileError, which the palette keys turn into their message.
#pragma once

#include <string>
#include <string_view>

namespace zorva {

struct Editor;

inline constexpr int PaletteBytes = 768;

// Reads the file into Palette and the colour registers, colour by colour, values as read (the
// display masks them to 6 bits). A short file reads 26 past its end. PaletteFileError when the
// file cannot be opened or read; the colours are then unchanged.
void LoadPalette(Editor& e, std::string_view name);

// Writes Palette to the file. PaletteFileError when it cannot be written whole; the old file
// then keeps its content.
void SavePalette(Editor& e, std::string_view name);

// The name a palette prompt's answer stands for: ".PAL" is added when it holds no "." at all
// (a "." in a directory name counts).
std::string PaletteAnswerName(std::string_view answer);

}  // namespace zorva
