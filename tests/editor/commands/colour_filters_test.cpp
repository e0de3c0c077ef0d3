/*
 * Tests the smoothing of pixels to the mean of their neighbourhood, by direct calls to SmoothPixel
 * and through the keys for one pixel, a block and random pixels of a block. Colours are read from
 * the undo copy and results go to the picture, so tests without a snapshot must set up both. The
 * first fixture uses a red ramp, where exact means can be read off the index; the second uses
 * random pictures and checks only which pixels change and the range of their new colours.
 */
#include "editor/commands/colour_filters.h"

#include <gtest/gtest.h>

#include "command_fixture.h"
#include "editor/core/undo.h"

namespace zorva::testing {
namespace {

class ColourFilters : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    RedRamp();
    // The range between the drawing colours is the whole ramp.
    e().ForeColour = Red(63);
    e().BackColour = Red(0);
  }
  // Sets a pixel in the picture and in the undo copy alike.
  void Both(int x, int y, uint8_t c) { e().Image.at(x, y) = e().UndoImage.at(x, y) = c; }
};

TEST_F(ColourFilters, TheNeighbourhoodWrapsRoundThePicture) {
  e().ImageWidth = 8, e().ImageHeight = 6;
  Both(0, 2, Red(10));
  Both(1, 2, Red(0));  // red 0 is a colour, not empty: it counts
  Both(7, 1, Red(20));
  Both(7, 2, Red(30));
  Both(7, 3, Red(40));
  Both(2, 2, Red(63));  // two columns away: not a neighbour
  // With a width of 8, column 7 is the left neighbour of column 0. The four neighbours not set
  // here must be empty, which keeps them out of both the sum and the count.
  SmoothPixel(e(), 0, 2, true);
  EXPECT_EQ(e().Image.at(0, 2), Red(20)) << "(10 + 0 + 20 + 30 + 40) / 5";

  Both(3, 5, Red(10));  // the last row averages with row 0
  Both(3, 0, Red(50));
  // With a height of 6, the row below row 5 is row 0, so the mean is (10 + 50) / 2 = 30.
  SmoothPixel(e(), 3, 5, true);
  EXPECT_EQ(e().Image.at(3, 5), Red(30));
}

TEST_F(ColourFilters, MeansRoundHalvesToEven) {
  e().ImageWidth = e().ImageHeight = 20;
  const struct {
    int a, b, mean;
  } cases[] = {{1, 2, 2}, {2, 3, 2}, {40, 43, 42}, {0, 63, 32}, {5, 5, 5}};
  // Only two pixels are set, so each mean is half their sum: 1.5 and 2.5 both give 2, 41.5 gives
  // 42 and 31.5 gives 32.
  for (const auto& c : cases) {
    Both(10, 10, Red(c.a));
    Both(11, 10, Red(c.b));
    Cursor(10, 10);
    Press(scan::S, 0, 's');
    EXPECT_EQ(e().Image.at(10, 10), Red(c.mean)) << c.a << ", " << c.b;
    Both(11, 10, 0);
  }
}

TEST_F(ColourFilters, AnEmptyPixelStaysEmptyAndLeavesTheRange) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) Both(5 + dx, 5 + dy, Red(40));
  Both(5, 5, 0);
  // A marker value that shows whether the call touched the range at all.
  e().ColourRangeLow = 77;
  SmoothPixel(e(), 5, 5, false);
  EXPECT_EQ(e().Image.at(5, 5), 0);
  EXPECT_EQ(e().ColourRangeLow, 77) << "the range is set only for a pixel that is smoothed";
  SmoothPixel(e(), 5, 4, false);
  EXPECT_EQ(e().ColourRangeLow, 16) << "the wide range";
  EXPECT_EQ(e().ColourRangeHigh, 255);
}

TEST_F(ColourFilters, SReadsTheUndoCopyNotADotDrawnSince) {
  Both(5, 5, Red(10));
  e().ForeColour = Red(60);
  Cursor(6, 5);
  // Draws red 60 beside the pixel in the picture only. Had S read the picture, the mean would be
  // (10 + 60) / 2 = 35, not 10.
  Press(scan::X, 0, 'x');  // no snapshot
  e().ForeColour = Red(63);
  Cursor(5, 5);
  Press(scan::S, 0, 'S');
  EXPECT_EQ(e().Image.at(5, 5), Red(10)) << "alone in the undo copy";
  EXPECT_EQ(e().Image.at(6, 5), Red(60));
}

TEST_F(ColourFilters, AltF8SmoothsEveryBlockPixelFromTheUnchangedCopy) {
  const int reds[] = {0, 60, 0, 60, 0};
  // Only the picture is set, as Alt-F8 takes its own snapshot first. Red 0 is palette index 16 and
  // so counts: the ends average two pixels, (0 + 60) / 2 = 30, the middle three, (60 + 0 + 60) / 3
  // = 40.
  for (int i = 0; i < 5; ++i) e().Image.at(1 + i, 5) = Red(reds[i]);
  e().Image.at(9, 5) = Red(33);  // outside the block
  Mark(1, 5);
  Cursor(5, 5);
  Press(scan::AltF8);
  // Had the results fed back, (2, 5) would see the 30 of (1, 5) and give 30.
  const int want[] = {30, 20, 40, 20, 30};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(e().Image.at(1 + i, 5), Red(want[i])) << i;
  EXPECT_EQ(e().Image.at(9, 5), Red(33));
  EXPECT_EQ(e().Image.at(3, 4), 0) << "empty pixels stay empty";
}

// The cube palette from here on: the ranges and marks of the real editor.
class BlockSmoothing : public CommandTest {
 protected:
  void FillRandomly(uint32_t seed) {
    std::mt19937 fill(seed);
    // At least about a third of the pixels become 0, so the blocks hold plenty of empty ones. The
    // fixed seed makes the picture the same on every run.
    for (uint8_t& p : e().Image.bytes) p = fill() % 3 == 0 ? 0 : static_cast<uint8_t>(fill());
  }
};

TEST_F(BlockSmoothing, AltF8GivesTheDrawingColoursRangeOrTheMarkedRows) {
  FillRandomly(1);
  e().ForeColour = 40, e().BackColour = 47;
  Mark(20, 30);
  Cursor(3, 10);
  const Picture before = e().Image;
  Press(scan::AltF8);
  for (int y = 0; y < MaxSide; ++y) {
    for (int x = 0; x < MaxSide; ++x) {
      const uint8_t was = before.at(x, y), now = e().Image.at(x, y);
      if (x < 3 || x > 20 || y < 10 || y > 30 || was == 0) {
        ASSERT_EQ(now, was) << x << "," << y;
      } else {
        ASSERT_TRUE(now >= 40 && now <= 47) << x << "," << y << ": " << int(now);
      }
    }
  }
  EXPECT_EQ(e().UndoImage, before);

  // A marked row takes the place of the drawing colours' range: row 20 holds colours 160 to 167,
  // which all give 20 when divided by 8. The old picture still tells which pixels are empty, since
  // smoothing leaves those at 0.
  e().ColourMarks[20] = 1;
  Press(scan::AltF8);
  for (int y = 10; y <= 30; ++y)
    for (int x = 3; x <= 20; ++x)
      if (before.at(x, y) != 0) {
        ASSERT_EQ(e().Image.at(x, y) / 8, 20) << x << "," << y;
      }
}

TEST_F(BlockSmoothing, RandomSmoothingStaysInTheBlockAndTheRangeForAnySeed) {
  for (uint32_t seed = 0; seed < 60; ++seed) {
    FillRandomly(seed + 100);
    // Seeding the editor's own generator as well lets a failing seed be repeated exactly.
    e().random.seed(seed);
    const bool inRange = seed % 2 == 1;  // Shift-F8, else Shift-F6
    // The casts wrap to a byte, so the two colours come in either order: seed 7 gives 259 - 256 =
    // 3 and 7, a range of 3 to 7.
    e().ForeColour = static_cast<uint8_t>(seed * 37), e().BackColour = static_cast<uint8_t>(seed);
    const int low = std::min(e().ForeColour, e().BackColour);
    const int high = std::max(e().ForeColour, e().BackColour);
    Mark(5 + seed % 7, 40);
    Cursor(30, 12 + seed % 5);
    // The mark is at the lower left and the cursor at the upper right, so the corners must be put
    // in order before the block can serve as bounds.
    NormaliseBlock(e());
    const BlockRect b = e().Block;
    const Picture before = e().Image;
    Press(inRange ? scan::ShiftF8 : scan::ShiftF6);
    int changed = 0;
    for (int y = 0; y < MaxSide; ++y) {
      for (int x = 0; x < MaxSide; ++x) {
        const uint8_t was = before.at(x, y), now = e().Image.at(x, y);
        if (now == was) continue;
        ++changed;
        ASSERT_TRUE(x >= b.Left && x <= b.Right && y >= b.Top && y <= b.Bottom)
            << "seed " << seed << ": " << x << "," << y;
        ASSERT_NE(was, 0) << "seed " << seed;
        if (inRange) {
          ASSERT_TRUE(now >= low && now <= high) << "seed " << seed << ": " << int(now);
        } else {
          ASSERT_GE(now, 16) << "seed " << seed;
        }
      }
    }
    // These are differences of the corners, one less than the columns and rows. For seed 0 they
    // are 25 and 28, so at most 350 pixels may change; fewer do where a smoothed pixel keeps its
    // colour.
    const int w = b.Right - b.Left, h = b.Bottom - b.Top;
    EXPECT_LE(changed, w * h / 2) << "seed " << seed;
    EXPECT_GT(changed, 0) << "seed " << seed;
  }
}

TEST_F(BlockSmoothing, ABlockOneRowHighIsNeverSmoothedAtRandom) {
  FillRandomly(7);
  Mark(2, 9);
  Cursor(40, 9);
  const Picture before = e().Image;
  Press(scan::ShiftF6);
  EXPECT_TRUE(SamePicture(e().Image, before)) << "(w x 0) div 2 = 0 pixels";
  // The snapshot is taken even though no pixel is smoothed.
  EXPECT_EQ(e().UndoImage, before);
}

}  // namespace
}  // namespace zorva::testing
