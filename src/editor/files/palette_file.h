// The palette file: the editor's own is the 768 bytes of Palette (red, green, blue per colour,
// colour 0 first), no header; other programs' palettes (palette_files/) are read by their
// content and written by their name's extension. Both operations remember the name in
// PaletteFileName and report only through PaletteFileError, which the palette keys turn into
// their message.
#pragma once

#include <string>
#include <string_view>

namespace zorva {

struct Editor;

inline constexpr int PaletteBytes = 768;

// Reads the file into Palette and the colour registers, colour by colour. A raw file gives all
// 256 colours, values as read (the display masks them to 6 bits), and a short one reads 26
// past its end; another program's palette sets as many colours as it has, narrowed to 6 bits,
// and leaves the rest. PaletteFileError when the file cannot be read or is a palette that does
// not keep to its format (PaletteRefusal says why); the colours are then unchanged.
void LoadPalette(Editor& e, std::string_view name);

// Writes Palette to the file in the format its name asks for (FormatForName: GIMP for .gpl,
// Adobe for .act, hex for .hex, raw for any other). PaletteFileError when it cannot be written
// whole, or when the file there is another program's (a picture, or a palette of another
// format); the old file then keeps its content.
void SavePalette(Editor& e, std::string_view name);

// The name a palette prompt's answer stands for: ".PAL" is added when it holds no "." at all
// (a "." in a directory name counts).
std::string PaletteAnswerName(std::string_view answer);

}  // namespace zorva
