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

}  // namespace
}  // namespace zorva::sdl
