// The codec reads every PNG libpng writes as the desktop's libpng reader does: for a table of
// files of every colour type, bit depth, interlace and transparency, the same pixels, palette
// and transparency, and through ImageFormats the same picture.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/palette/cube_palette.h"
#include "host/png/png_decoder.h"
#include "host/png/png_image_formats.h"
#include "host/pngcodec/codec_image_formats.h"
#include "host/pngcodec/png_read.h"
#include "support/png_maker.h"

namespace zorva {
namespace {

using testing::Layout;
using testing::MakePng;
using testing::PngLayout;

struct SameCase {
  std::string name;
  PngLayout layout;
};

int SampleChannels(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return 4;
    default:
      return 1;
  }
}

// Random rows, but with runs and repeats in them (as pictures have), and for a keyed image the
// key colour is the first pixel's, so some pixels are transparent.
std::vector<SameCase> SameCases() {
  struct Kind {
    int colourType;
    std::vector<int> depths;
  };
  const std::vector<Kind> kinds = {{PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}},
                                   {PNG_COLOR_TYPE_RGB, {8, 16}},
                                   {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}},
                                   {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}},
                                   {PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}}};
  struct Size {
    int width, height;
  };
  // 1x1 has empty Adam7 passes, 9x9 and 13x7 spread over all seven, 161x3 the widest picture.
  const std::vector<Size> sizes = {{1, 1}, {9, 9}, {13, 7}, {161, 3}, {3, 161}};
  std::mt19937 random(21);
  std::vector<SameCase> cases;
  for (const Kind& kind : kinds) {
    for (const int depth : kind.depths) {
      for (const Size size : sizes) {
        for (const bool interlaced : {false, true}) {
          for (const bool keyed : {false, true}) {
            const size_t rowBytes =
                (static_cast<size_t>(size.width) * SampleChannels(kind.colourType) * depth + 7) / 8;
            std::vector<uint8_t> rows(rowBytes * size.height);
            for (size_t i = 0; i < rows.size(); ++i)
              rows[i] = (random() % 4 == 0 && i > 0) ? rows[i - 1] : static_cast<uint8_t>(random());
            PngLayout layout = Layout(size.width, size.height, kind.colourType, depth, rows);
            layout.interlaced = interlaced;
            if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
              // A palette shorter than the depth can index, so some indices are past its end.
              const int entries = std::max(1, (1 << depth) - 1 - static_cast<int>(random() % 3));
              for (int e = 0; e < entries; ++e)
                layout.palette.push_back({static_cast<png_byte>(random()),
                                          static_cast<png_byte>(random()),
                                          static_cast<png_byte>(random())});
              if (keyed)
                layout.trnsAlpha = std::vector<uint8_t>{0, 128},
                layout.trnsAlpha.resize(entries == 1 ? 1 : 2);
            } else if (keyed && (kind.colourType & PNG_COLOR_MASK_ALPHA) == 0) {
              layout.trnsColour = true;
              const int mask = depth == 16 ? 0xFFFF : (1 << depth) - 1;
              auto sample = [&](int index) {
                if (depth == 16) return rows[2 * index] << 8 | rows[2 * index + 1];
                if (depth == 8) return int{rows[index]};
                return (rows[0] >> (8 - depth)) & mask;
              };
              layout.trnsValue.gray = static_cast<png_uint_16>(sample(0));
              layout.trnsValue.red = static_cast<png_uint_16>(sample(0));
              layout.trnsValue.green =
                  static_cast<png_uint_16>(sample(1 % SampleChannels(kind.colourType)));
              layout.trnsValue.blue =
                  static_cast<png_uint_16>(sample(2 % SampleChannels(kind.colourType)));
            } else if (keyed) {
              continue;  // an alpha channel has no key colour
            }
            cases.push_back({"type" + std::to_string(kind.colourType) + "_depth" +
                                 std::to_string(depth) + "_" + std::to_string(size.width) + "x" +
                                 std::to_string(size.height) + (interlaced ? "_adam7" : "") +
                                 (keyed ? "_trns" : ""),
                             layout});
          }
        }
      }
    }
  }
  return cases;
}

TEST(PngCodecRead, GivesWhatLibpngGivesForEveryKindOfPng) {
  const std::vector<SameCase> cases = SameCases();
  ASSERT_GT(cases.size(), 100u);
  int keyedPixels = 0;  // the key colour is met, so the keyed cases test something
  for (const SameCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> file = MakePng(c.layout);
    DecodedPng expected;
    const PngDecodeResult libpng = DecodePng(file, 161, &expected);
    ASSERT_EQ(libpng.problem, PngProblem::None) << libpng.message;
    DecodedPng got;
    const PngDecodeResult ours = pngcodec::ReadPng(file, 161, &got);
    ASSERT_EQ(ours.problem, PngProblem::None) << ours.message;
    EXPECT_EQ(got.width, expected.width);
    EXPECT_EQ(got.height, expected.height);
    EXPECT_EQ(got.indexed, expected.indexed);
    EXPECT_EQ(got.transparency, expected.transparency);
    EXPECT_EQ(got.palette, expected.palette);
    EXPECT_EQ(got.pixels, expected.pixels);
    for (size_t p = 3; !expected.indexed && c.layout.trnsColour && p < expected.pixels.size();
         p += 4)
      keyedPixels += expected.pixels[p] == 0;
  }
  EXPECT_GT(keyedPixels, 50);
}

// Through the editor's interface: indices and narrowed palette, or colours matched to the
// current palette (the cube, and one of random colours with near ties).
TEST(PngCodecRead, GivesTheDesktopsPictureThroughImageFormats) {
  std::mt19937 random(5);
  ColourTable randomTable{};
  for (uint8_t& c : randomTable) c = static_cast<uint8_t>(random() % 64);
  const PngImageFormats desktop;
  const CodecImageFormats codec;
  for (const ColourTable& current : {CubePalette(), randomTable}) {
    for (const SameCase& c : SameCases()) {
      SCOPED_TRACE(c.name);
      const std::vector<uint8_t> file = MakePng(c.layout);
      ImportedPicture expected, got;
      std::string expectedProblem, gotProblem;
      ASSERT_TRUE(desktop.ReadPng(file, current, &expected, &expectedProblem)) << expectedProblem;
      ASSERT_TRUE(codec.ReadPng(file, current, &got, &gotProblem)) << gotProblem;
      EXPECT_EQ(got.width, expected.width);
      EXPECT_EQ(got.height, expected.height);
      EXPECT_EQ(got.pixels, expected.pixels);
      EXPECT_EQ(got.palette, expected.palette);
    }
  }
}

}  // namespace
}  // namespace zorva
