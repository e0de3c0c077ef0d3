// Any bytes to the PNG codec of our own, beside libpng: it must never read or write out of
// bounds, take exactly the files the desktop's libpng reader takes and read them to the same
// pixels, and what it reads it writes back to a PNG with the same indices.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "fuzz_check.h"
#include "host/png/png_decoder.h"
#include "host/pngcodec/png_read.h"
#include "host/pngcodec/png_write.h"

using fuzz::Check;
using namespace zorva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  DecodedPng ours;
  const PngDecodeResult read = pngcodec::ReadPng(bytes, 161, &ours);
  DecodedPng theirs;
  const PngDecodeResult decoded = DecodePng(bytes, 161, &theirs);
  // One difference is allowed: libpng takes image data that inflates past the image when the
  // header is not the file's first chunk (the desktop checks the data only when it is).
  const bool headerFirst = size >= 16 && std::memcmp(data + 12, "IHDR", 4) == 0;
  const bool oursOverflow = read.message.starts_with("the image data inflates to more than");
  if (headerFirst || !oursOverflow)
    Check((read.problem == PngProblem::None) == (decoded.problem == PngProblem::None));
  if (read.problem != PngProblem::None) {
    Check(!read.message.empty());
    return 0;
  }
  Check(ours.width == theirs.width && ours.height == theirs.height);
  Check(ours.indexed == theirs.indexed && ours.transparency == theirs.transparency);
  Check(ours.pixels == theirs.pixels && ours.palette == theirs.palette);
  if (!ours.indexed) return 0;

  std::vector<uint8_t> palette = ours.palette;
  if (palette.empty()) palette.assign(3, 0);
  const std::vector<uint8_t> again =
      pngcodec::WriteIndexedPng(ours.width, ours.height, ours.pixels, palette);
  DecodedPng back;
  Check(pngcodec::ReadPng(again, 161, &back).problem == PngProblem::None);
  Check(back.indexed && back.pixels == ours.pixels);
  return 0;
}
