#include "host/pngcodec/codec_image_formats.h"

#include <array>

#include "editor/core/picture.h"
#include "host/pngcodec/nearest_colour.h"
#include "host/pngcodec/png_read.h"
#include "host/pngcodec/png_write.h"
#include "palette_files/colour_depth.h"

namespace zorva {

namespace {

// As the rest of a sentence that starts with the file's name.
std::string ProblemText(const pngcodec::ReadResult& result) {
  switch (result.problem) {
    case pngcodec::ReadProblem::None:
      break;
    case pngcodec::ReadProblem::NotPng:
      return "is not a PNG file";
    case pngcodec::ReadProblem::TooLarge:
      return "is " + result.message + "; a picture has at most 161x161 pixels";
    case pngcodec::ReadProblem::TooMuchData:
      return "holds " + result.message + ", far more than a picture of 161x161 pixels needs";
    case pngcodec::ReadProblem::Damaged:
      return "is a damaged or incomplete PNG file: " + result.message;
  }
  return "is a PNG file";
}

}  // namespace

bool CodecImageFormats::ReadPng(std::span<const uint8_t> bytes, const ColourTable& current,
                                ImportedPicture* out, std::string* problem) const {
  pngcodec::PngPixels png;
  const pngcodec::ReadResult read = pngcodec::ReadPng(bytes, MaxSide, &png);
  if (read.problem != pngcodec::ReadProblem::None) {
    *problem = ProblemText(read);
    return false;
  }
  *out = ImportedPicture{png.width, png.height, {}, std::nullopt};
  if (png.indexed) {
    out->pixels = std::move(png.pixels);
    // Each component narrowed as every other program's palette is; entries the file does not
    // define are black.
    ColourTable palette{};
    for (size_t i = 0; i < png.palette.size() && i < palette.size(); ++i)
      palette[i] = Narrow8To6(png.palette[i]);
    out->palette = palette;
  } else {
    out->pixels = pngcodec::NearestColours(png.pixels, current, png.transparency);
  }
  return true;
}

std::vector<uint8_t> CodecImageFormats::WritePng(int width, int height,
                                                 std::span<const uint8_t> pixels,
                                                 const ColourTable& palette) const {
  std::array<uint8_t, 768> widened{};
  for (size_t i = 0; i < widened.size(); ++i) widened[i] = Widen6To8(palette[i]);
  return pngcodec::WriteIndexedPng(width, height, pixels, widened);
}

}  // namespace zorva
