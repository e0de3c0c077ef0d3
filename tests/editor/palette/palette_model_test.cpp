/*
 * Checks the cube's colour arithmetic, then drives a started editor by keys and direct calls. The
 * editor shows either the cube or the user's palette, with DefaultPaletteShown telling which, and
 * the DAC must follow each switch. The last test covers the marks beside the palette for the
 * colours in use.
 */
#include "editor/palette/palette_model.h"

#include <gtest/gtest.h>

#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

DacEntry Entry(const Editor& e, int i) {
  return {e.Palette[3 * i], e.Palette[3 * i + 1], e.Palette[3 * i + 2]};
}

TEST(PaletteModel, ClampAndCubeIndex) {
  EXPECT_EQ(Clamp(9, 0, 5), 5);
  EXPECT_EQ(Clamp(-3, 0, 5), 0);
  EXPECT_EQ(Clamp(3, 0, 5), 3);
  // Levels are clamped to 0..5, then weighted 1, 6 and 36: (-1, 7, 2) becomes (0, 5, 2), giving 0
  // + 30 + 72 = 102.
  EXPECT_EQ(CubeIndex(-1, 7, 2), 102);
  EXPECT_EQ(CubeIndex(3, 3, 3), 129);
  EXPECT_EQ(CubeIndex(5, 5, 5), 215);
}

class PaletteTest : public EditorTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(PaletteTest, StartsWithTheCubeOnScreen) {
  const std::pair<int, DacEntry> cases[] = {
      {0, {0, 0, 0}},      {1, {12, 0, 0}},     {6, {0, 12, 0}},  {36, {0, 0, 12}},
      {129, {37, 37, 37}}, {215, {62, 62, 62}}, {216, {0, 0, 0}}, {255, {0, 0, 0}},
  };
  for (auto [i, want] : cases) EXPECT_EQ(Entry(e(), i), want) << i;
  for (int i = 0; i < 256; ++i) ASSERT_EQ(e().vga.Dac(i), Entry(e(), i)) << "DAC follows Palette";
  EXPECT_TRUE(e().DefaultPaletteShown);
  EXPECT_EQ(e().FrameColour, 129);
  EXPECT_EQ(e().TextColour, 215);
  EXPECT_FALSE(AnyColourMarked(e()));
}

TEST_F(PaletteTest, WSwitchesBetweenTheUserPaletteAndTheCube) {
  Key('w', scan::W);  // back to the all-black start palette
  RunTurns();
  for (int i = 0; i < 256; ++i) ASSERT_EQ(e().vga.Dac(i), (DacEntry{0, 0, 0}));
  EXPECT_EQ(e().FrameColour, 7);
  EXPECT_EQ(e().TextColour, 15);
  for (int i = 0; i < 256; ++i)
    SetPaletteEntry(e(), static_cast<uint8_t>(i), i % 64, 63 - i % 64, 5);
  const ColourTable user = e().Palette;
  Key('W', scan::W);
  Key('w', scan::W);
  RunTurns();
  EXPECT_EQ(e().Palette, user);
  EXPECT_FALSE(e().DefaultPaletteShown);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(e().vga.Dac(i), Entry(e(), i));
}

TEST_F(PaletteTest, ShowingTheCubeTwiceKeepsTheSavedPalette) {
  RestorePalette(e());
  SetPaletteEntry(e(), 220, 1, 2, 3);
  ShowDefaultPalette(e());
  // A second save here would put the cube over the saved palette, and entry 220 would come back
  // black.
  ShowDefaultPalette(e());
  EXPECT_EQ(Entry(e(), 220), (DacEntry{0, 0, 0})) << "ramp rows are black in the cube";
  RestorePalette(e());
  EXPECT_EQ(Entry(e(), 220), (DacEntry{1, 2, 3}));
}

TEST_F(PaletteTest, AltPMarksExactlyTheGroupsInThePicture) {
  e().ColourMarks.fill(1);
  e().Image.Fill(200);  // outside the picture: does not count
  for (int y = 0; y < e().ImageHeight; ++y)
    for (int x = 0; x < e().ImageWidth; ++x) e().Image.at(x, y) = x < 5 ? 0 : 17;
  // A mark stands for eight colours: 17 / 8 is group 2 and 200 / 8 is group 25.
  e().Image.at(31, 23) = 200;
  Key(0, scan::AltP);
  RunTurns();
  for (int k = 0; k < 32; ++k) EXPECT_EQ(e().ColourMarks[k] != 0, k == 0 || k == 2 || k == 25) << k;
  // Palette rows are 6 pixels high from y 5, so y 20 lies in row 2 (17..22) and y 14 in row 1
  // (11..16).
  EXPECT_EQ(Screen(269, 20), e().TextColour) << "row 2's mark is lit";
  EXPECT_EQ(Screen(269, 14), 0);
}

}  // namespace
}  // namespace zorva::testing
