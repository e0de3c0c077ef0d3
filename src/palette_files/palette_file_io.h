// Palette files through the file service: reading one of any format, and --convert-palette.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "palette_files/palette_colours.h"
#include "palette_files/palette_format.h"

namespace dosfs {
class FileService;
}

namespace zorva {

struct PaletteFileRead {
  bool ok = false;
  std::vector<Rgb> colours;  // as the palette takes them (SixBitColours); 1 to 256
  std::string error;         // why not, as a sentence that starts with the file's name
};

// Reads the file whole (up to LargestPaletteFile and one byte more) and parses it; nothing is
// kept of a file that cannot be read to its end or does not keep to its format.
PaletteFileRead ReadPaletteFile(dosfs::FileService& files, std::string_view name);

struct PaletteConversion {
  std::string input, output;
  // The format to write; nullopt: the one the output's name asks for (FormatForName).
  std::optional<PaletteFormat> format;
};

// Reads the input as the palette load key does and writes its colours as the save key would
// (as many as it has: 16 colours stay 16 where the format has room for a count; a raw file of
// fewer gets the rest black). False and why when nothing was written: the old output file is
// then as it was, and an output that is the input is refused before anything is written.
bool ConvertPaletteFile(dosfs::FileService& files, const PaletteConversion& conversion,
                        std::string* error);

}  // namespace zorva
