#include "host/sdl/app_icon.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorva::sdl {
namespace {

TEST(AppIconTest, PixelsInThePalettesColoursWithColourZeroTransparent) {
  std::vector<uint8_t> palette(768, 0);
  const uint8_t entry1[] = {63, 32, 1}, entry255[] = {0x7F, 0, 0x40};  // high bits dropped
  std::copy(entry1, entry1 + 3, palette.begin() + 3);
  std::copy(entry255, entry255 + 3, palette.begin() + 765);
  const std::vector<uint8_t> picture = {3, 2, 1, 0, 255, 255, 1, 0};
  const IconImage icon = DecodeIcon(picture, palette);
  EXPECT_EQ(icon.width, 3);
  EXPECT_EQ(icon.height, 2);
  EXPECT_EQ(icon.argb,
            (std::vector<uint32_t>{0xFFFF8204, 0, 0xFFFF0000, 0xFFFF0000, 0xFFFF8204, 0}));

  // Scaled up, each pixel a square: no colour between two neighbours.
  const IconImage big = DecodeIcon(picture, palette, 2);
  EXPECT_EQ(big.width, 6);
  EXPECT_EQ(big.height, 4);
  const uint32_t a = 0xFFFF8204, r = 0xFFFF0000;
  EXPECT_EQ(big.argb, (std::vector<uint32_t>{a, a, 0, 0, r, r,  //
                                             a, a, 0, 0, r, r,  //
                                             r, r, a, a, 0, 0,  //
                                             r, r, a, a, 0, 0}));

  EXPECT_TRUE(DecodeIcon({picture.data(), picture.size() - 1}, palette).argb.empty())
      << "a picture shorter than its size";
  EXPECT_TRUE(DecodeIcon(picture, {palette.data(), 767}).argb.empty()) << "a palette cut short";
}

// The built-in icon is the 32x32 ball: see-through in the corners, coloured in the middle.
TEST(AppIconTest, TheBuiltInIconIsTheBall) {
  const IconImage& icon = AppIcon();
  ASSERT_EQ(icon.width, 32);
  ASSERT_EQ(icon.height, 32);
  EXPECT_EQ(icon.argb.front(), 0u);
  EXPECT_EQ(icon.argb.back(), 0u);
  EXPECT_EQ(icon.argb[16 * 32 + 16] >> 24, 0xFFu);
}

// The small sizes are pictures of their own, not the 32x32 one shrunk: each is whole and
// square, and no two drawn sizes are the same picture scaled.
TEST(AppIconTest, EverySizeIsWholeAndTheSmallOnesAreDrawnForTheirSize) {
  const std::vector<IconImage>& icons = AppIconSizes();
  std::vector<int> sizes;
  for (const IconImage& icon : icons) {
    sizes.push_back(icon.width);
    EXPECT_EQ(icon.height, icon.width);
    EXPECT_EQ(icon.argb.size(), static_cast<size_t>(icon.width * icon.height));
  }
  ASSERT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 128}));
  // 48 is three 16s a side; drawn anew, its shading is not the 16's in 3x3 squares.
  int differing = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      differing += icons[3].argb[static_cast<size_t>(y * 48 + x)] !=
                   icons[0].argb[static_cast<size_t>(y / 3 * 16 + x / 3)];
  EXPECT_GT(differing, 48);
}

}  // namespace
}  // namespace zorva::sdl
