/*
 * Connects the editor's format interface to the PNG decoder and encoder. Reading decodes first and
 * then fits the result to the current colour table; writing copies the raw pixels into a picture
 * and encodes that.
 */
#include "host/png/png_image_formats.h"

#include <utility>

#include "editor/core/picture.h"
#include "host/png/png_decoder.h"
#include "host/png/png_writer.h"
#include "host/pngcodec/decoded_png.h"

namespace zorva {

bool PngImageFormats::ReadPng(std::span<const uint8_t> bytes, const ColourTable& current,
                              ImportedPicture* out, std::string* problem) const {
  DecodedPng png;
  const PngDecodeResult decoded = DecodePng(bytes, MaxSide, &png);
  // A failed decode may leave png partly filled, so this returns before *out is touched.
  if (decoded.problem != PngProblem::None) {
    *problem = PngProblemText(decoded);
    return false;
  }
  *out = ImportDecodedPng(std::move(png), current);
  return true;
}

std::vector<uint8_t> PngImageFormats::WritePng(int width, int height,
                                               std::span<const uint8_t> pixels,
                                               const ColourTable& palette) const {
  const PictureImage picture{width, height, std::vector<uint8_t>(pixels.begin(), pixels.end())};
  // Colour 0 stays opaque here.
  return EncodePicturePng(picture, palette, false);
}

}  // namespace zorva
