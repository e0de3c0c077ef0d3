// What a palette file holds once read, whatever its format: up to 256 colours, colour 0 first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorva {

inline constexpr int PaletteColourCount = 256;

struct Rgb {
  uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

// The colours as the file gives them: 6-bit values as read for the editor's raw file (which
// may hold more than 6 bits, shown through the low 6), 8-bit values for every other format.
struct PaletteColours {
  std::vector<Rgb> colours;  // 1 to 256 of them; a raw file always gives 256
  bool eightBit = false;
};

// A file read as a palette, or why it is none: `problem` is the rest of a sentence that starts
// with the file's name ("is a GIMP palette whose line 4 is not a colour ...").
struct PaletteParse {
  std::optional<PaletteColours> palette;
  std::string problem;
};

// The colours as the editor's palette takes them: 8-bit values narrowed as --from-png narrows a
// PNG's palette, 6-bit ones as they are.
std::vector<Rgb> SixBitColours(const PaletteColours& palette);

}  // namespace zorva
