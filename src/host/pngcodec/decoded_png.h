// A PNG decoded into what the editor needs of it, by either reader (libpng's on the desktop,
// this folder's codec where there is no libpng), and the one way both turn it into a picture
// and their failures into words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/vga.h"
#include "editor/files/image_formats.h"

namespace zorva {

struct DecodedPng {
  int width = 0;
  int height = 0;
  // An indexed PNG, of any bit depth, keeps its colour indices, one byte per pixel; every
  // other kind becomes 8-bit red, green, blue and alpha, four bytes per pixel. Rows run from
  // the top, each from its left pixel.
  bool indexed = false;
  std::vector<uint8_t> pixels;
  // Indexed: the file's palette as 8-bit red, green, blue triples, as many as it defines.
  std::vector<uint8_t> palette;
  // Not indexed: the file has an alpha channel or a transparent colour, so its alpha says
  // something (a picture without either is opaque throughout).
  bool transparency = false;
};

enum class PngProblem {
  None,
  NotPng,       // no PNG signature
  TooLarge,     // wider or higher than the caller's limit; nothing was decoded
  TooMuchData,  // more compressed image data than any picture needs; nothing was decoded
  Damaged,      // broken or cut short
};

struct PngDecodeResult {
  PngProblem problem = PngProblem::None;
  std::string message;  // what went wrong, without the file's name; empty when it went well
};

// What is wrong with a PNG that a reader refused (with MaxSide as its limit), as the rest of
// a sentence that starts with the file's name: "is not a PNG file".
std::string PngProblemText(const PngDecodeResult& result);

// The decoded PNG as a picture: an indexed one keeps its indices and brings its palette
// (narrowed to 6 bits), any other is matched colour by colour to current (colour_match.h).
ImportedPicture ImportDecodedPng(DecodedPng png, const ColourTable& current);

}  // namespace zorva
