#include "host/png/png_writer.h"

#include <png.h>

#include <csetjmp>

#include "dosfs/file_service.h"
#include "host/png/png_failure.h"

namespace zorva {

namespace {

using png_detail::PngFailure;

void Append(png_structp png, png_bytep data, size_t size) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + size);
}

void NoFlush(png_structp) {}

// Keeps to plain data: a libpng error jumps back into this frame, and nothing here may need a
// destructor run or be changed between the setjmp and the jump. The vector is the caller's.
bool EncodeScreen(const uint8_t* surface, const png_color* palette, std::vector<uint8_t>* out,
                  PngFailure* failure) {
  png_structp png = png_create_write_struct(
      PNG_LIBPNG_VER_STRING, failure, png_detail::RecordErrorAndJump, png_detail::IgnoreWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, Append, NoFlush);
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

std::vector<uint8_t> EncodeScreenPng(const Vga& vga) {
  std::array<png_color, 256> palette;
  for (int i = 0; i < 256; ++i) {
    const DacEntry e = vga.Dac(i);
    palette[i] = {Widen6To8(e.red), Widen6To8(e.green), Widen6To8(e.blue)};
  }
  std::vector<uint8_t> bytes;
  PngFailure failure;
  // Encoding into memory fails only when memory runs out, and then there is nothing to save.
  if (!EncodeScreen(vga.Surface().data(), palette.data(), &bytes, &failure)) bytes.clear();
  return bytes;
}

bool WriteScreenPng(const Vga& vga, dosfs::OutputFile& out) {
  const std::vector<uint8_t> bytes = EncodeScreenPng(vga);
  return !bytes.empty() && out.Write(bytes.data(), bytes.size()) && out.Commit();
}

}  // namespace zorva
