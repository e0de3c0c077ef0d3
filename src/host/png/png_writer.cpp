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

struct Indexed {
  const uint8_t* pixels;
  int width;
  int height;
  size_t stride;  // bytes from one row to the next
  const png_color* palette;
  bool zeroTransparent;
};

// Keeps to plain data: a libpng error jumps back into this frame, and nothing here may need a
// destructor run or be changed between the setjmp and the jump. The vector is the caller's.
bool EncodeIndexed(const Indexed& image, std::vector<uint8_t>* out, PngFailure* failure) {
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
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, image.palette, 256);
  if (image.zeroTransparent) {
    static const png_byte Clear = 0;
    png_set_tRNS(png, info, &Clear, 1, nullptr);
  }
  // Row filters do not pay off on colour indices; the plain rows compress best.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) png_write_row(png, image.pixels + y * image.stride);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

std::array<png_color, 256> WidenedPalette(const ColourTable& table) {
  std::array<png_color, 256> palette;
  for (int i = 0; i < 256; ++i) {
    palette[i] = {Widen6To8(table[3 * i]), Widen6To8(table[3 * i + 1]),
                  Widen6To8(table[3 * i + 2])};
  }
  return palette;
}

// Encoding into memory fails only when memory runs out, and then there is nothing to save.
std::vector<uint8_t> Encode(const Indexed& image) {
  std::vector<uint8_t> bytes;
  PngFailure failure;
  if (!EncodeIndexed(image, &bytes, &failure)) bytes.clear();
  return bytes;
}

}  // namespace

std::vector<uint8_t> EncodeScreenPng(const Vga& vga) {
  ColourTable dac;
  for (int i = 0; i < 256; ++i) {
    const DacEntry e = vga.Dac(i);
    dac[3 * i] = e.red;
    dac[3 * i + 1] = e.green;
    dac[3 * i + 2] = e.blue;
  }
  const std::array<png_color, 256> palette = WidenedPalette(dac);
  return Encode(
      {vga.Surface().data(), VisibleWidth, VisibleHeight, SurfaceWidth, palette.data(), false});
}

std::vector<uint8_t> EncodePicturePng(const PictureImage& picture, const ColourTable& palette,
                                      bool zeroTransparent) {
  if (picture.width < 1 || picture.height < 1 ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height)
    return {};
  const std::array<png_color, 256> widened = WidenedPalette(palette);
  return Encode({picture.pixels.data(), picture.width, picture.height,
                 static_cast<size_t>(picture.width), widened.data(), zeroTransparent});
}

bool WriteScreenPng(const Vga& vga, dosfs::OutputFile& out) {
  const std::vector<uint8_t> bytes = EncodeScreenPng(vga);
  return !bytes.empty() && out.Write(bytes.data(), bytes.size()) && out.Commit();
}

}  // namespace zorva
