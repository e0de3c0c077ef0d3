// Reading a PNG held in memory, of any colour type: the PNG-to-picture conversion, its fuzz
// target and the screenshot reader of the tests all start here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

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

// Decodes bytes as a PNG image no wider and no higher than maxSide. The image data is checked
// first (png_image_data.h), so no file costs more than its image needs. On any problem *out
// may hold part of what was read; only the result's problem counts then.
PngDecodeResult DecodePng(std::span<const uint8_t> bytes, int maxSide, DecodedPng* out);

}  // namespace zorva
