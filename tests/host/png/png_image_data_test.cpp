#include "host/png/png_image_data.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "host/png/png_decoder.h"
#include "support/png_maker.h"

namespace zorva {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::Compress;
using testing::HeaderData;
using testing::Layout;
using testing::MakePng;
using testing::PngAround;
using testing::ZerosStream;

// Everything a zlib stream inflates to, however long.
uint64_t InflatedSize(const Bytes& stream, int* status) {
  z_stream z{};
  inflateInit(&z);
  z.next_in = const_cast<Bytef*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  Bytes scratch(1 << 20);
  uint64_t total = 0;
  do {
    z.next_out = scratch.data();
    z.avail_out = static_cast<uInt>(scratch.size());
    *status = inflate(&z, Z_NO_FLUSH);
    total += scratch.size() - z.avail_out;
  } while (*status == Z_OK);
  inflateEnd(&z);
  return total;
}

// The concatenated IDAT data of a PNG.
Bytes ImageData(const Bytes& png) {
  Bytes data;
  for (size_t at = 8; at + 8 <= png.size();) {
    const uint32_t length =
        uint32_t{png[at]} << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "IDAT")
      data.insert(data.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
    at += 12 + length;
  }
  return data;
}

// The size the check caps the stream at is what libpng's own writer puts in the stream, for
// every kind of pixel and for interlaced images whose small size leaves passes empty.
TEST(FilteredImageBytes, IsWhatLibpngWrites) {
  struct Case {
    int width, height, colourType, bitDepth;
    bool interlaced;
  };
  const Case cases[] = {
      {1, 1, PNG_COLOR_TYPE_GRAY, 1, false},
      {9, 3, PNG_COLOR_TYPE_GRAY, 1, false},
      {5, 2, PNG_COLOR_TYPE_GRAY, 2, false},
      {3, 3, PNG_COLOR_TYPE_PALETTE, 4, false},
      {161, 161, PNG_COLOR_TYPE_PALETTE, 8, false},
      {7, 4, PNG_COLOR_TYPE_GRAY, 16, false},
      {4, 4, PNG_COLOR_TYPE_RGB, 16, false},
      {6, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
      {161, 161, PNG_COLOR_TYPE_RGB_ALPHA, 16, false},
      {1, 1, PNG_COLOR_TYPE_GRAY, 8, true},
      {2, 3, PNG_COLOR_TYPE_RGB, 8, true},
      {5, 1, PNG_COLOR_TYPE_PALETTE, 1, true},
      {9, 9, PNG_COLOR_TYPE_GRAY, 8, true},
      {161, 161, PNG_COLOR_TYPE_RGB_ALPHA, 16, true},
      {13, 7, PNG_COLOR_TYPE_GRAY, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " type " << c.colourType
                                      << " depth " << c.bitDepth << " interlaced " << c.interlaced);
    const int channels = c.colourType == PNG_COLOR_TYPE_RGB_ALPHA    ? 4
                         : c.colourType == PNG_COLOR_TYPE_RGB        ? 3
                         : c.colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                     : 1;
    const size_t rowBytes = (static_cast<size_t>(c.width) * channels * c.bitDepth + 7) / 8;
    testing::PngLayout layout =
        Layout(c.width, c.height, c.colourType, c.bitDepth, Bytes(rowBytes * c.height, 0));
    layout.interlaced = c.interlaced;
    if (c.colourType == PNG_COLOR_TYPE_PALETTE) layout.palette = {{1, 2, 3}};
    int status = 0;
    const uint64_t written = InflatedSize(ImageData(MakePng(layout)), &status);
    ASSERT_EQ(status, Z_STREAM_END);
    EXPECT_EQ(FilteredImageBytes(c.width, c.height, c.bitDepth, c.colourType, c.interlaced),
              written);
  }
  EXPECT_EQ(FilteredImageBytes(4, 4, 3, PNG_COLOR_TYPE_GRAY, false), 0u) << "no such depth";
  EXPECT_EQ(FilteredImageBytes(4, 4, 8, 5, false), 0u) << "no such colour type";
}

// The fixture of the next test is what it claims: a valid stream of that many zeros.
TEST(ZerosStream, InflatesToItsZeros) {
  const Bytes stream = ZerosStream(3);
  int status = 0;
  EXPECT_EQ(InflatedSize(stream, &status), 3u << 20);
  EXPECT_EQ(status, Z_STREAM_END) << "the checksum too";
  EXPECT_LT(stream.size(), 4000u);
}

// The file that kept the reader busy for 22 seconds: 161x161 pixels of 8 MB of image data that
// inflate to 8 GiB. libpng would inflate all of it and keep the image it read first.
TEST(DecodePng, RefusesImageDataThatInflatesPastTheImage) {
  const Bytes bomb =
      PngAround(HeaderData(161, 161, 8, PNG_COLOR_TYPE_RGB_ALPHA), ZerosStream(8192));
  ASSERT_LT(bomb.size(), size_t{MaxImageData});
  DecodedPng png;
  const PngDecodeResult result = DecodePng(bomb, 161, &png);
  EXPECT_EQ(result.problem, PngProblem::Damaged);
  EXPECT_EQ(result.message, "the image data inflates to more than a 161x161 image holds");
}

// Around the exact size: the rows and nothing more decode; one byte more inside the stream is
// refused, while bytes after the stream's end are never inflated and do no harm; a stream
// that stops short is libpng's to refuse.
TEST(DecodePng, TakesImageDataOfExactlyTheImagesSize) {
  const uint64_t exact = FilteredImageBytes(3, 2, 8, PNG_COLOR_TYPE_GRAY, false);  // 2 x (1 + 3)
  ASSERT_EQ(exact, 8u);
  const Bytes header = HeaderData(3, 2, 8, PNG_COLOR_TYPE_GRAY);
  const Bytes rows = {0, 1, 2, 3, 0, 4, 5, 6};
  Bytes longer = rows;
  longer.push_back(7);
  Bytes trailing = Compress(rows);
  trailing.insert(trailing.end(), {1, 2, 3});
  const Bytes shorter(rows.begin(), rows.end() - 1);
  struct Case {
    const char* name;
    Bytes imageData;
    size_t chunkSize;
    PngProblem problem;
  };
  const Case cases[] = {
      {"exact", Compress(rows), 1 << 20, PngProblem::None},
      {"exact, one IDAT a byte", Compress(rows), 1, PngProblem::None},
      {"one byte more", Compress(longer), 1 << 20, PngProblem::Damaged},
      {"bytes after the stream", trailing, 1 << 20, PngProblem::None},
      {"one byte less", Compress(shorter), 1 << 20, PngProblem::Damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedPng png;
    const PngDecodeResult result =
        DecodePng(PngAround(header, c.imageData, c.chunkSize), 161, &png);
    EXPECT_EQ(result.problem, c.problem) << result.message;
    if (c.problem == PngProblem::None) {
      EXPECT_EQ(png.pixels, (Bytes{1, 1, 1, 255, 2, 2, 2, 255, 3, 3, 3, 255,
                                   4, 4, 4, 255, 5, 5, 5, 255, 6, 6, 6, 255}));
    }
  }
}

// More than 16 MiB of image data is refused before any of it is inflated, however it is
// spread over chunks; at 16 MiB the stream itself is judged.
TEST(DecodePng, RefusesMoreThanSixteenMebibytesOfImageData) {
  const Bytes header = HeaderData(161, 161, 8, PNG_COLOR_TYPE_PALETTE);
  for (const size_t size : {size_t{MaxImageData}, size_t{MaxImageData} + 1}) {
    SCOPED_TRACE(size);
    DecodedPng png;
    const PngDecodeResult result =
        DecodePng(PngAround(header, Bytes(size, 0x78), 1 << 22), 161, &png);
    if (size > MaxImageData) {
      EXPECT_EQ(result.problem, PngProblem::TooMuchData);
      EXPECT_EQ(result.message, "more than 16 MiB of image data");
    } else {
      EXPECT_EQ(result.problem, PngProblem::Damaged) << "0x78 0x78 is no zlib header";
    }
  }
}

}  // namespace
}  // namespace zorva
