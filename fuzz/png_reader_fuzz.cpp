// Any bytes as a PNG to convert into a picture: the reader must refuse what it cannot read with
// a reason and write nothing, and whatever it accepts must be a picture of 1..161 pixels a side
// that converts back to a PNG with the same indices.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "editor/palette/cube_palette.h"
#include "fuzz_check.h"
#include "host/png/picture_image.h"
#include "host/png/png_conversion.h"
#include "host/png/png_decoder.h"
#include "host/png/png_writer.h"
#include "host/pngcodec/colour_match.h"
#include "support/memory_files.h"

using fuzz::Check;
using namespace zorva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  DecodedPng png;
  const PngDecodeResult decoded = DecodePng(bytes, 161, &png);

  // The whole conversion agrees with the reader, and writes both files or neither.
  testing::MemoryFiles files;
  files.Put("IN.PNG", testing::MemoryFiles::Bytes(data, data + size));
  ConversionRequest request;
  request.input = "IN.PNG";
  request.output = "OUT.SPR";
  request.writePalette = "OUT.PAL";
  const ConversionReport report = PngToPicture(files, request);
  Check(report.ok == (decoded.problem == PngProblem::None));
  if (!report.ok) {
    Check(!decoded.message.empty() && !report.error.empty());
    Check(files.files.size() == 1);
    return 0;
  }

  Check(png.width >= 1 && png.width <= 161 && png.height >= 1 && png.height <= 161);
  const size_t count = static_cast<size_t>(png.width) * png.height;
  Check(png.pixels.size() == count * (png.indexed ? 1 : 4));
  Check(png.palette.size() % 3 == 0 && png.palette.size() <= 768);
  Check(png.indexed || png.palette.empty());

  const ColourTable cube = CubePalette();
  PictureImage image{png.width, png.height, png.pixels};
  if (!png.indexed) {
    image.pixels = MatchColours(png.pixels, cube, png.transparency);
    // With transparency, colour 0 is for the pixels less than half opaque and for no other.
    for (size_t p = 0; png.transparency && p < count; ++p)
      Check((png.pixels[4 * p + 3] < OpaqueFrom) == (image.pixels[p] == 0));
  }
  const testing::MemoryFiles::Bytes picture = files.Get("OUT.SPR");
  Check(picture == PictureFileBytes(image));
  Check(files.Get("OUT.PAL").size() == 768);

  // What was read goes back to a PNG with the same indices.
  const std::vector<uint8_t> again = EncodePicturePng(image, cube, false);
  DecodedPng back;
  Check(DecodePng(again, 161, &back).problem == PngProblem::None);
  Check(back.indexed && back.pixels == image.pixels);
  return 0;
}
