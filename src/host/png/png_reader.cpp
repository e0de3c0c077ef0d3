#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "host/png/png_failure.h"
#include "host/png/png_writer.h"

namespace zorva {

namespace {

using png_detail::PngFailure;

// Far above any screen, low enough that a damaged header cannot ask for gigabytes.
constexpr png_uint_32 MaxSide = 16384;

struct Decoded {
  std::vector<uint8_t>* indices;
  std::array<uint8_t, 768>* palette8;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
};

// As in the writer, this frame holds plain data only, because a libpng error jumps back here.
// The pixels go straight into the caller's vector, row by row, so no buffer of our own can be
// lost on the way out.
bool DecodeIndexed(FILE* file, Decoded* out, PngFailure* failure) {
  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, failure, png_detail::RecordErrorAndJump, png_detail::IgnoreWarning);
  if (!png) {
    std::snprintf(failure->message, sizeof failure->message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::snprintf(failure->message, sizeof failure->message, "out of memory");
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_set_sig_bytes(png, 8);
  png_set_user_limits(png, MaxSide, MaxSide);
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
      png_get_bit_depth(png, info) != 8) {
    png_error(png, "not an 8-bit indexed image");
  }
  out->width = png_get_image_width(png, info);
  out->height = png_get_image_height(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &colours, &count) != PNG_INFO_PLTE) png_error(png, "no palette");
  out->palette8->fill(0);
  for (int i = 0; i < count && i < 256; ++i) {
    (*out->palette8)[3 * i] = colours[i].red;
    (*out->palette8)[3 * i + 1] = colours[i].green;
    (*out->palette8)[3 * i + 2] = colours[i].blue;
  }
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != out->width) png_error(png, "unexpected row size");
  out->indices->assign(static_cast<size_t>(out->width) * out->height, 0);
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < out->height; ++y) {
      png_read_row(png, out->indices->data() + static_cast<size_t>(y) * out->width, nullptr);
    }
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

bool ReadIndexedPng(const std::string& path, std::vector<uint8_t>* indices,
                    std::array<uint8_t, 768>* palette8, int* w, int* h, std::string* error) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    if (error) *error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  png_byte signature[8];
  if (std::fread(signature, 1, sizeof signature, file) != sizeof signature ||
      png_sig_cmp(signature, 0, sizeof signature) != 0) {
    std::fclose(file);
    if (error) *error = path + " is not a PNG file";
    return false;
  }
  Decoded decoded{indices, palette8};
  PngFailure failure;
  const bool ok = DecodeIndexed(file, &decoded, &failure);
  std::fclose(file);
  if (!ok) {
    if (error) *error = "cannot read " + path + ": " + failure.message;
    return false;
  }
  *w = static_cast<int>(decoded.width);
  *h = static_cast<int>(decoded.height);
  return true;
}

}  // namespace zorva
