// The conversions of zorva's command line between picture files and PNG files. Both read their
// inputs whole and decide everything before they create a file, so a failure writes nothing;
// every file goes through the file service, so DOS names work as in the editor and a file is
// replaced only once its new content is complete.
#pragma once

#include <string>
#include <vector>

#include "editor/core/vga.h"
#include "host/png/png_decoder.h"

namespace dosfs {
class FileService;
}

namespace zorva {

struct ConversionRequest {
  std::string input;
  std::string output;
  // The palette file to use, of any format the palette load key reads. Empty: DEFAULT.PAL when the
  // current directory has one, else the built-in cube, as the editor starts.
  std::string palette;
  // PNG to picture: also write a palette file here (the PNG's own palette when it is indexed,
  // else the palette its colours were matched to), in the format its name asks for as the
  // palette save key writes it.
  std::string writePalette;
  // Picture to PNG: colour 0 fully transparent in the PNG.
  bool zeroTransparent = false;
  // Picture to PNG: each pixel a square this many pixels a side (picture_scale.h).
  int scale = 1;
};

struct ConversionReport {
  bool ok = false;
  std::string error;               // why nothing was written
  std::vector<std::string> notes;  // worth telling even when it went well
};

// A picture file as an 8-bit indexed PNG of the picture's size: indices unchanged, the palette
// widened to 8 bits as the window shows it.
ConversionReport PictureToPng(dosfs::FileService& files, const ConversionRequest& request);

// A PNG of at most 161x161 pixels as a picture file. An indexed PNG keeps its indices and
// brings its palette (narrowed to 6 bits) for writePalette; any other PNG is matched colour by
// colour to the palette (see colour_match.h).
ConversionReport PngToPicture(dosfs::FileService& files, const ConversionRequest& request);

// The palette the conversions use (see ConversionRequest::palette); false and a reason when a
// palette file cannot be read.
bool ChooseConversionPalette(dosfs::FileService& files, const std::string& name,
                             ColourTable* palette, std::string* error);

}  // namespace zorva
