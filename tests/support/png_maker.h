// Small PNG files of any colour type, bit depth and interlace, made with libpng in memory, for
// the tests of the reader and the conversions; and PNG files put together chunk by chunk, for
// the files no encoder writes.
#pragma once

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <stdexcept>
#include <string_view>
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

inline void AppendBigEndian32(std::vector<uint8_t>* out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<uint8_t>(v >> shift));
}

// One chunk: length, type, data and the CRC of type and data.
inline void AppendChunk(std::vector<uint8_t>* png, std::string_view type,
                        const std::vector<uint8_t>& data) {
  AppendBigEndian32(png, static_cast<uint32_t>(data.size()));
  const size_t typeAt = png->size();
  png->insert(png->end(), type.begin(), type.end());
  png->insert(png->end(), data.begin(), data.end());
  AppendBigEndian32(png,
                    static_cast<uint32_t>(crc32(0, png->data() + typeAt, png->size() - typeAt)));
}

inline std::vector<uint8_t> PngSignature() { return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}; }

inline std::vector<uint8_t> HeaderData(uint32_t width, uint32_t height, int bitDepth,
                                       int colourType, bool interlaced = false) {
  std::vector<uint8_t> d;
  AppendBigEndian32(&d, width);
  AppendBigEndian32(&d, height);
  d.insert(d.end(), {static_cast<uint8_t>(bitDepth), static_cast<uint8_t>(colourType), 0, 0,
                     static_cast<uint8_t>(interlaced ? 1 : 0)});
  return d;
}

// A whole PNG file around the given image data: signature, IHDR, PLTE for an indexed image,
// the image data in IDAT chunks of at most chunkSize bytes, and IEND.
inline std::vector<uint8_t> PngAround(const std::vector<uint8_t>& header,
                                      const std::vector<uint8_t>& imageData,
                                      size_t chunkSize = 1 << 20) {
  std::vector<uint8_t> png = PngSignature();
  AppendChunk(&png, "IHDR", header);
  if (header[9] == PNG_COLOR_TYPE_PALETTE) AppendChunk(&png, "PLTE", {0, 0, 0, 255, 255, 255});
  for (size_t at = 0; at < imageData.size(); at += chunkSize) {
    const size_t end = std::min(imageData.size(), at + chunkSize);
    AppendChunk(&png, "IDAT",
                std::vector<uint8_t>(imageData.begin() + at, imageData.begin() + end));
  }
  AppendChunk(&png, "IEND", {});
  return png;
}

// The zlib stream of the given bytes.
inline std::vector<uint8_t> Compress(const std::vector<uint8_t>& bytes, int level = 9) {
  uLongf size = compressBound(bytes.size());
  std::vector<uint8_t> out(size);
  if (compress2(out.data(), &size, bytes.data(), bytes.size(), level) != Z_OK)
    throw std::runtime_error("zlib could not compress the test data");
  out.resize(size);
  return out;
}

// A valid zlib stream of `mebibytes` MiB of zeros, made without compressing them all: the
// compressed form of one MiB after a full flush (which forgets everything before it) is the
// same each time, so it is repeated, then closed by an empty final block and the checksum.
inline std::vector<uint8_t> ZerosStream(uint32_t mebibytes) {
  z_stream z{};
  if (deflateInit(&z, 9) != Z_OK) throw std::runtime_error("deflateInit");
  const std::vector<uint8_t> zeros(1 << 20, 0);
  std::vector<uint8_t> first(compressBound(zeros.size()) + 64), again(first.size());
  auto flushOnce = [&](std::vector<uint8_t>* out) {
    z.next_in = const_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(zeros.size());
    z.next_out = out->data();
    z.avail_out = static_cast<uInt>(out->size());
    if (deflate(&z, Z_FULL_FLUSH) != Z_OK || z.avail_in != 0) throw std::runtime_error("deflate");
    out->resize(out->size() - z.avail_out);
  };
  flushOnce(&first);
  flushOnce(&again);
  deflateEnd(&z);
  std::vector<uint8_t> stream = first;
  for (uint32_t i = 1; i < mebibytes; ++i) stream.insert(stream.end(), again.begin(), again.end());
  // BFINAL = 1, fixed codes, then the end-of-block code: ten bits.
  stream.insert(stream.end(), {0x03, 0x00});
  // Adler-32 of n zeros: the first sum stays 1, the second is n mod 65521.
  const uint64_t n = uint64_t{mebibytes} << 20;
  AppendBigEndian32(&stream, static_cast<uint32_t>((n % 65521) << 16 | 1));
  return stream;
}

}  // namespace zorva::testing
