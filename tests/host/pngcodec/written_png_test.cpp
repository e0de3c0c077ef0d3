// The codec's PNG writer: what it writes, libpng reads back as the same indices and the
// palette widened as the window shows it, for pictures of noise, of runs and of repeated rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/palette/cube_palette.h"
#include "host/png/png_decoder.h"
#include "host/png/png_image_formats.h"
#include "host/pngcodec/codec_image_formats.h"
#include "palette_files/colour_depth.h"

namespace zorva {
namespace {

struct WrittenCase {
  const char* name;
  int width, height;
  std::vector<uint8_t> pixels;
};

std::vector<WrittenCase> WrittenCases() {
  std::mt19937 random(7);
  auto picture = [&](const char* name, int w, int h, auto pixel) {
    WrittenCase c{name, w, h, {}};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) c.pixels.push_back(static_cast<uint8_t>(pixel(x, y)));
    return c;
  };
  return {
      picture("one_pixel", 1, 1, [](int, int) { return 200; }),
      picture("noise", 161, 161, [&](int, int) { return random(); }),
      picture("one_colour", 161, 161, [](int, int) { return 9; }),
      // Rows that repeat one far above: matches at long distances.
      picture("stripes", 161, 161, [](int x, int y) { return (x / 7 + y % 40 * 3) & 255; }),
      picture("few_colours", 100, 37, [&](int, int) { return random() % 3; }),
      picture("runs", 161, 2, [](int x, int) { return x / 50; }),
  };
}

TEST(PngCodecWrite, IsReadByLibpngAsTheSameIndicesAndPalette) {
  std::mt19937 random(3);
  ColourTable palette{};
  for (uint8_t& c : palette) c = static_cast<uint8_t>(random() % 64);
  std::vector<uint8_t> widened;
  for (const uint8_t c : palette) widened.push_back(Widen6To8(c));
  const CodecImageFormats codec;
  for (const WrittenCase& c : WrittenCases()) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> file = codec.WritePng(c.width, c.height, c.pixels, palette);
    DecodedPng back;
    const PngDecodeResult read = DecodePng(file, 161, &back);
    ASSERT_EQ(read.problem, PngProblem::None) << read.message;
    EXPECT_TRUE(back.indexed);
    EXPECT_EQ(back.width, c.width);
    EXPECT_EQ(back.height, c.height);
    EXPECT_EQ(back.pixels, c.pixels);
    EXPECT_EQ(back.palette, widened);
  }
}

// The editor's save and load agree across the two: a picture the codec writes opens on the
// desktop as it was, palette included, and one the desktop writes opens with the codec.
TEST(PngCodecWrite, RoundTripsWithTheDesktopsFormats) {
  const PngImageFormats desktop;
  const CodecImageFormats codec;
  const ColourTable palette = CubePalette();
  for (const WrittenCase& c : WrittenCases()) {
    SCOPED_TRACE(c.name);
    for (const bool codecWrites : {true, false}) {
      const ImageFormats& writer = codecWrites ? static_cast<const ImageFormats&>(codec) : desktop;
      const ImageFormats& reader = codecWrites ? static_cast<const ImageFormats&>(desktop) : codec;
      ImportedPicture back;
      std::string problem;
      ASSERT_TRUE(reader.ReadPng(writer.WritePng(c.width, c.height, c.pixels, palette), {}, &back,
                                 &problem))
          << problem;
      EXPECT_EQ(back.pixels, c.pixels);
      EXPECT_EQ(back.palette, palette);
    }
  }
}

// Noise does not compress, but the rest do, to less than a quarter of their pixels.
TEST(PngCodecWrite, CompressesWhatRepeats) {
  const CodecImageFormats codec;
  for (const WrittenCase& c : WrittenCases()) {
    if (std::string(c.name) == "noise" || c.pixels.size() < 1000) continue;
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> file = codec.WritePng(c.width, c.height, c.pixels, CubePalette());
    EXPECT_LT(file.size(), c.pixels.size() / 4 + 1000);
  }
}

TEST(PngCodecWrite, WritesNothingForAPictureWithoutPixels) {
  const CodecImageFormats codec;
  EXPECT_TRUE(codec.WritePng(0, 5, {}, CubePalette()).empty());
  EXPECT_TRUE(codec.WritePng(2, 2, std::vector<uint8_t>(3), CubePalette()).empty());
}

}  // namespace
}  // namespace zorva
