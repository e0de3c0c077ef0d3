#include "host/png/png_writer.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>

#include "host/png/png_failure.h"
#include "host/png/replacement_file.h"

namespace zorva {

namespace {

using png_detail::PngFailure;

// Keeps to plain data: a libpng error jumps back into this frame, and nothing here may need a
// destructor run or be changed between the setjmp and the jump.
bool EncodeScreen(const uint8_t* surface, const png_color* palette, FILE* file,
                  PngFailure* failure) {
  png_structp png = png_create_write_struct(
      PNG_LIBPNG_VER_STRING, failure, png_detail::RecordErrorAndJump, png_detail::IgnoreWarning);
  if (!png) {
    std::snprintf(failure->message, sizeof failure->message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    std::snprintf(failure->message, sizeof failure->message, "out of memory");
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, VisibleWidth, VisibleHeight, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 256);
  // Row filters do not pay off on colour indices; the plain rows compress best.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (int y = 0; y < VisibleHeight; ++y) png_write_row(png, surface + y * SurfaceWidth);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteScreenPng(const Vga& vga, const std::string& path, std::string* error) {
  std::array<png_color, 256> palette;
  for (int i = 0; i < 256; ++i) {
    const DacEntry e = vga.Dac(i);
    palette[i] = {Widen6To8(e.red), Widen6To8(e.green), Widen6To8(e.blue)};
  }
  png_detail::ReplacementFile out;
  if (!out.Open(path, error)) return false;
  PngFailure failure;
  if (!EncodeScreen(vga.Surface().data(), palette.data(), out.Stream(), &failure)) {
    if (error) *error = "cannot write " + path + ": " + failure.message;
    return false;
  }
  return out.Commit(error);
}

}  // namespace zorva
