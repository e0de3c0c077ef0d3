// Small PNG files of any colour type, bit depth and interlace, made with libpng in memory, for
// the tests of the reader and the conversions.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zorva::testing {

struct PngLayout {
  int width = 1;
  int height = 1;
  int colourType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
  bool interlaced = false;
  // Packed rows as the file holds them: (width * channels * bitDepth + 7) / 8 bytes each.
  std::vector<uint8_t> rows;
  std::vector<png_color> palette;  // for PNG_COLOR_TYPE_PALETTE
  std::vector<uint8_t> trnsAlpha;  // palette: alpha per entry
  bool trnsColour = false;         // grey or RGB: trnsValue is the transparent colour
  png_color_16 trnsValue{};
};

inline PngLayout Layout(int width, int height, int colourType, int bitDepth,
                        std::vector<uint8_t> rows) {
  PngLayout s;
  s.width = width;
  s.height = height;
  s.colourType = colourType;
  s.bitDepth = bitDepth;
  s.rows = std::move(rows);
  return s;
}

inline void AppendTo(png_structp png, png_bytep data, size_t size) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

inline std::vector<uint8_t> MakePng(const PngLayout& s) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng could not write the test PNG");
  }
  png_set_write_fn(png, &out, AppendTo, nullptr);
  // Indices past the palette's end are what some tests are about.
  png_set_check_for_invalid_index(png, 0);
  png_set_IHDR(png, info, s.width, s.height, s.bitDepth, s.colourType,
               s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!s.palette.empty())
    png_set_PLTE(png, info, s.palette.data(), static_cast<int>(s.palette.size()));
  if (!s.trnsAlpha.empty())
    png_set_tRNS(png, info, s.trnsAlpha.data(), static_cast<int>(s.trnsAlpha.size()), nullptr);
  if (s.trnsColour) png_set_tRNS(png, info, nullptr, 0, &s.trnsValue);
  png_write_info(png, info);
  const size_t rowBytes = png_get_rowbytes(png, info);
  std::vector<png_bytep> rows(s.height);
  for (int y = 0; y < s.height; ++y) rows[y] = const_cast<png_bytep>(s.rows.data()) + y * rowBytes;
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace zorva::testing
