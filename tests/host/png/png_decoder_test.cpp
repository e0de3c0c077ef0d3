#include "host/png/png_decoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/png_maker.h"

namespace zorva {
namespace {

using ::testing::ElementsAreArray;
using testing::Layout;
using testing::MakePng;
using testing::PngLayout;

// Every kind of PNG the converter may meet, each with a pixel row it knows the colours of:
// red, green, blue, alpha per pixel after decoding.
struct KindCase {
  const char* name;
  PngLayout layout;
  bool transparency;
  std::vector<uint8_t> rgba;
};

std::vector<KindCase> Kinds() {
  PngLayout grey1 = Layout(4, 1, PNG_COLOR_TYPE_GRAY, 1, {0b1010'0000});
  PngLayout grey8 = Layout(2, 1, PNG_COLOR_TYPE_GRAY, 8, {0x00, 0x80});
  PngLayout grey16 = Layout(2, 1, PNG_COLOR_TYPE_GRAY, 16, {0x12, 0x34, 0xFF, 0xFF});
  PngLayout greyAlpha = Layout(2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {0x40, 0x00, 0xC0, 0x7F});
  PngLayout greyKey = Layout(2, 1, PNG_COLOR_TYPE_GRAY, 8, {0x10, 0x20});
  greyKey.trnsColour = true;
  greyKey.trnsValue.gray = 0x20;
  PngLayout rgb8 = Layout(2, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 250, 251, 252});
  PngLayout rgb16 = Layout(1, 1, PNG_COLOR_TYPE_RGB, 16, {0x12, 0xFF, 0x00, 0x00, 0x80, 0x00});
  PngLayout rgbKey = Layout(2, 1, PNG_COLOR_TYPE_RGB, 8, {9, 8, 7, 1, 2, 3});
  rgbKey.trnsColour = true;
  rgbKey.trnsValue.red = 9;
  rgbKey.trnsValue.green = 8;
  rgbKey.trnsValue.blue = 7;
  PngLayout rgba8 = Layout(2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 0, 4, 5, 6, 200});
  // Adam7 spreads an image of 9x9 over all seven passes.
  PngLayout interlaced = Layout(9, 9, PNG_COLOR_TYPE_GRAY, 8, {});
  interlaced.interlaced = true;
  std::vector<uint8_t> interlacedRgba;
  for (int i = 0; i < 81; ++i) {
    interlaced.rows.push_back(static_cast<uint8_t>(i * 3));
    interlacedRgba.insert(interlacedRgba.end(),
                          {static_cast<uint8_t>(i * 3), static_cast<uint8_t>(i * 3),
                           static_cast<uint8_t>(i * 3), 255});
  }
  return {
      {"grey1", grey1, false, {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255}},
      {"grey8", grey8, false, {0, 0, 0, 255, 0x80, 0x80, 0x80, 255}},
      {"grey16", grey16, false, {0x12, 0x12, 0x12, 255, 255, 255, 255, 255}},
      {"grey_alpha", greyAlpha, true, {0x40, 0x40, 0x40, 0, 0xC0, 0xC0, 0xC0, 0x7F}},
      {"grey_key", greyKey, true, {0x10, 0x10, 0x10, 255, 0x20, 0x20, 0x20, 0}},
      {"rgb8", rgb8, false, {1, 2, 3, 255, 250, 251, 252, 255}},
      // 16 bits are scaled, not cut: 0x12FF is nearer to 0x1313 than to 0x1212.
      {"rgb16", rgb16, false, {0x13, 0x00, 0x80, 255}},
      {"rgb_key", rgbKey, true, {9, 8, 7, 0, 1, 2, 3, 255}},
      {"rgba8", rgba8, true, {1, 2, 3, 0, 4, 5, 6, 200}},
      {"interlaced", interlaced, false, interlacedRgba},
  };
}

TEST(DecodePng, TurnsEveryNonIndexedKindIntoRgba) {
  for (const KindCase& c : Kinds()) {
    SCOPED_TRACE(c.name);
    DecodedPng png;
    const PngDecodeResult result = DecodePng(MakePng(c.layout), 161, &png);
    ASSERT_EQ(result.problem, PngProblem::None) << result.message;
    EXPECT_FALSE(png.indexed);
    EXPECT_EQ(png.width, c.layout.width);
    EXPECT_EQ(png.height, c.layout.height);
    EXPECT_EQ(png.transparency, c.transparency);
    EXPECT_THAT(png.pixels, ElementsAreArray(c.rgba));
  }
}

// Indices stay as the file holds them at every bit depth, beyond the end of a short palette
// and whatever tRNS says; the palette comes as the file defines it.
TEST(DecodePng, KeepsTheIndicesAndPaletteOfAnIndexedPng) {
  struct Case {
    int bitDepth;
    std::vector<uint8_t> packed;  // one row of four pixels
    std::vector<uint8_t> indices;
  };
  const std::vector<Case> cases = {
      {1, {0b0110'0000}, {0, 1, 1, 0}},
      {2, {0b00'11'10'01}, {0, 3, 2, 1}},
      {4, {0x0F, 0x71}, {0, 15, 7, 1}},
      {8, {0, 255, 7, 200}, {0, 255, 7, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bitDepth);
    PngLayout layout = Layout(4, 1, PNG_COLOR_TYPE_PALETTE, c.bitDepth, c.packed);
    layout.palette = {{10, 20, 30}, {40, 50, 60}};
    layout.trnsAlpha = {0};
    DecodedPng png;
    const PngDecodeResult result = DecodePng(MakePng(layout), 161, &png);
    ASSERT_EQ(result.problem, PngProblem::None) << result.message;
    EXPECT_TRUE(png.indexed);
    EXPECT_THAT(png.pixels, ElementsAreArray(c.indices));
    EXPECT_THAT(png.palette, ElementsAreArray({10, 20, 30, 40, 50, 60}));
  }
}

std::vector<uint8_t> GreyPng(int width, int height) {
  return MakePng(Layout(width, height, PNG_COLOR_TYPE_GRAY, 8,
                        std::vector<uint8_t>(static_cast<size_t>(width) * height, 7)));
}

TEST(DecodePng, RefusesAnImageWiderOrHigherThanTheLimitBeforeDecodingIt) {
  struct Case {
    int width, height;
    PngProblem problem;
  };
  for (const Case& c : {Case{161, 161, PngProblem::None}, Case{162, 1, PngProblem::TooLarge},
                        Case{1, 162, PngProblem::TooLarge}}) {
    DecodedPng png;
    const PngDecodeResult result = DecodePng(GreyPng(c.width, c.height), 161, &png);
    EXPECT_EQ(result.problem, c.problem) << c.width << "x" << c.height;
    if (c.problem == PngProblem::TooLarge) {
      EXPECT_EQ(result.message,
                std::to_string(c.width) + "x" + std::to_string(c.height) + " pixels");
      EXPECT_TRUE(png.pixels.empty());
    }
  }
}

// Cut anywhere, from the signature to the last byte of the end chunk, a PNG is refused.
TEST(DecodePng, RefusesEveryTruncation) {
  const std::vector<uint8_t> whole = GreyPng(5, 3);
  for (size_t size = 0; size < whole.size(); ++size) {
    DecodedPng png;
    const PngDecodeResult result =
        DecodePng(std::span<const uint8_t>(whole.data(), size), 161, &png);
    EXPECT_EQ(result.problem, size < 8 ? PngProblem::NotPng : PngProblem::Damaged) << size;
    EXPECT_FALSE(result.message.empty());
  }
}

TEST(DecodePng, RefusesDamagedFiles) {
  const std::vector<uint8_t> whole = GreyPng(5, 3);
  // The IHDR chunk's data starts at byte 16; its CRC guards it.
  std::vector<uint8_t> badHeader = whole;
  badHeader.at(17) ^= 1;
  // The image data: a changed byte inside the compressed stream, which ends 4 bytes of CRC
  // and 12 bytes of end chunk before the end of the file.
  std::vector<uint8_t> badData = whole;
  badData.at(whole.size() - 12 - 6) ^= 0x55;
  std::vector<uint8_t> notPng = whole;
  notPng.at(1) ^= 0x20;  // "PNG" becomes "pNG"
  for (const auto& [name, bytes, problem] : {std::tuple{"header", badHeader, PngProblem::Damaged},
                                             std::tuple{"data", badData, PngProblem::Damaged},
                                             std::tuple{"signature", notPng, PngProblem::NotPng}}) {
    DecodedPng png;
    EXPECT_EQ(DecodePng(bytes, 161, &png).problem, problem) << name;
  }
}

}  // namespace
}  // namespace zorva
