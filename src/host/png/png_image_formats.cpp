#include "host/png/png_image_formats.h"

#include "editor/core/picture.h"
#include "host/png/colour_depth.h"
#include "host/png/colour_match.h"
#include "host/png/png_conversion.h"
#include "host/png/png_decoder.h"
#include "host/png/png_writer.h"

namespace zorva {

bool PngImageFormats::ReadPng(std::span<const uint8_t> bytes, const ColourTable& current,
                              ImportedPicture* out, std::string* problem) const {
  DecodedPng png;
  const PngDecodeResult decoded = DecodePng(bytes, MaxSide, &png);
  if (decoded.problem != PngProblem::None) {
    *problem = PngProblemText(decoded);
    return false;
  }
  *out = ImportedPicture{png.width, png.height, {}, std::nullopt};
  if (png.indexed) {
    out->pixels = std::move(png.pixels);
    out->palette = NarrowPngPalette(png.palette);
  } else {
    out->pixels = MatchColours(png.pixels, current, png.transparency);
  }
  return true;
}

std::vector<uint8_t> PngImageFormats::WritePng(int width, int height,
                                               std::span<const uint8_t> pixels,
                                               const ColourTable& palette) const {
  const PictureImage picture{width, height, std::vector<uint8_t>(pixels.begin(), pixels.end())};
  return EncodePicturePng(picture, palette, false);
}

}  // namespace zorva
