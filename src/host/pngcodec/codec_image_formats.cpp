/*
 * Joins the byte-level codec to the editor's picture type: reading decodes and then converts or
 * puts the failure into words, writing widens the palette and encodes.
 */
#include "host/pngcodec/codec_image_formats.h"

#include <array>
#include <utility>

#include "editor/core/picture.h"
#include "host/pngcodec/decoded_png.h"
#include "host/pngcodec/png_read.h"
#include "host/pngcodec/png_write.h"
#include "palette_files/colour_depth.h"

namespace zorva {

bool CodecImageFormats::ReadPng(std::span<const uint8_t> bytes, const ColourTable& current,
                                ImportedPicture* out, std::string* problem) const {
  DecodedPng png;
  const PngDecodeResult read = pngcodec::ReadPng(bytes, MaxSide, &png);
  // A refused PNG sets only `*problem`; `*out` is assigned after a successful decode.
  if (read.problem != PngProblem::None) {
    *problem = PngProblemText(read);
    return false;
  }
  *out = ImportDecodedPng(std::move(png), current);
  return true;
}

std::vector<uint8_t> CodecImageFormats::WritePng(int width, int height,
                                                 std::span<const uint8_t> pixels,
                                                 const ColourTable& palette) const {
  std::array<uint8_t, 768> widened{};
  // PNG palettes hold 8-bit components; NarrowPngPalette brings these back to the same 6 bits on
  // reading.
  for (size_t i = 0; i < widened.size(); ++i) widened[i] = Widen6To8(palette[i]);
  return pngcodec::WriteIndexedPng(width, height, pixels, widened);
}

}  // namespace zorva
