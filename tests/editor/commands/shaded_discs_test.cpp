/*
 * Checks the discs that Alt-F9 (bright) and Alt-F10 (dark) paint round the cursor, growing with
 * each press in the same place. With n from DiscDistance, ForeColour F and CircleStep s, the
 * bright value is v = F + s - 1 - n and the dark one v = F - s + 1 + n. Press s covers a square
 * reaching s + 2 cells from the cursor. The Shift and Caps Lock flags decide which old pixels v
 * may replace. A series lives in CircleStep, so tests that start afresh on the same cell set it
 * back to 0.
 */
#include "editor/commands/shaded_discs.h"

#include <gtest/gtest.h>

#include "command_fixture.h"
#include "editor/core/stored_real.h"

namespace zorva::testing {
namespace {

constexpr uint8_t LeftShift = shift_flag::LeftShift;
constexpr uint8_t RightShift = shift_flag::RightShift;
constexpr uint8_t Caps = shift_flag::CapsLock;

TEST(DiscDistance, IsTheExtendedFormulaRoundedHalfToEvenEverywhere) {
  for (int dx = -MaxSide; dx <= MaxSide; ++dx) {
    for (int dy = -MaxSide; dy <= MaxSide; ++dy) {
      const Extended h = Extended(4) / 5 * dx;  // 0.8 to 64 bits
      // Half of (0.8 dx) squared plus dy squared, so (3, 3) gives (5.76 + 9) / 2 = 7.38 and the
      // disc is wider than it is high.
      const Extended d = (h * h + Extended(dy) * dy) / 2;
      ASSERT_EQ(DiscDistance(dx, dy), RoundHalfEven(d)) << dx << "," << dy;
      // Storing the distance in the shorter real before rounding must not push any offset over a
      // half.
      ASSERT_EQ(DiscDistance(dx, dy), RoundHalfEven(StoredReal(d).value())) << dx << "," << dy;
    }
  }
  EXPECT_EQ(DiscDistance(0, 1), 0) << "0.5 goes to 0";
  EXPECT_EQ(DiscDistance(0, 3), 4) << "4.5 goes to 4";
  EXPECT_EQ(DiscDistance(3, 3), 7) << "7.38";
}

class Discs : public CommandTest {
 protected:
  static constexpr int cx = 20, cy = 30;
  uint8_t& At(int dx, int dy) { return e().Image.at(cx + dx, cy + dy); }
  void Presses(uint8_t key, int n, uint8_t flags = 0) {
    // The cursor is placed once, before the loop, so that all n presses belong to one series.
    Cursor(cx, cy);
    for (int i = 0; i < n; ++i) Press(key, flags);
  }
};

TEST_F(Discs, TheFirstBrightDiscPaintsTheWholeSquareDownTheRamp) {
  e().ForeColour = 47;
  Presses(scan::AltF9, 1);
  EXPECT_EQ(e().CircleStep, 1);
  const struct {
    int dx, dy, v;
  } cases[] = {{0, 0, 47}, {0, 1, 47}, {0, 2, 45}, {0, 3, 43}, {3, 3, 40}, {-3, -3, 40}};
  for (const auto& c : cases) EXPECT_EQ(At(c.dx, c.dy), c.v) << c.dx << "," << c.dy;
  for (int y = 0; y < MaxSide; ++y) {
    for (int x = 0; x < MaxSide; ++x) {
      // The largest n in this square is 7, at its corners, so v runs from 47 down to 40 and every
      // pixel of the square stays within the group.
      const bool square = std::abs(x - cx) <= 3 && std::abs(y - cy) <= 3;
      const int p = e().Image.at(x, y);
      ASSERT_TRUE(square ? p >= 40 && p <= 47 : p == 0) << x << "," << y << ": " << p;
    }
  }
}

TEST_F(Discs, TheRimComesFromTheThirdPressOnAndTheSeriesUndoesAtOnce) {
  for (uint8_t& p : e().Image.bytes) p = 100;
  const Picture before = e().Image;
  e().ForeColour = 47;
  Presses(scan::AltF9, 2);
  EXPECT_EQ(At(5, 2), 100) << "outside the second press's square";
  Press(scan::AltF9);
  EXPECT_EQ(e().CircleStep, 3);
  // On the third press v = 47 + 2 - 10 = 39. One below the group is painted as its darkest colour,
  // 40, and anything lower leaves the pixel alone.
  EXPECT_EQ(At(5, 2), 40) << "n = 10, v = 39: just below the group, the rim";
  EXPECT_EQ(At(5, 3), 100) << "n = 12, v = 37: too far below";
  EXPECT_EQ(At(0, 0), 47);
  EXPECT_EQ(At(3, 3), 42);
  Press(scan::F2);
  EXPECT_TRUE(SamePicture(e().Image, before))
      << "only the first press of a series takes the snapshot";
}

TEST_F(Discs, MovingTheCursorStartsANewSeries) {
  e().ForeColour = 47;
  Presses(scan::AltF9, 3);
  Press(scan::Right);
  // The move itself ends the series, before another disc key is pressed.
  EXPECT_EQ(e().CircleStep, 0);
  const Picture before = e().Image;
  Press(scan::AltF9);
  EXPECT_EQ(e().CircleStep, 1);
  EXPECT_EQ(e().UndoImage, before) << "a new series, a new snapshot";
}

TEST_F(Discs, TheDarkDiscGrowsAHollowUpTheRamp) {
  e().ForeColour = 40;
  Presses(scan::AltF10, 1);
  EXPECT_EQ(At(0, 0), 40);
  EXPECT_EQ(At(3, 3), 47);
  EXPECT_EQ(At(0, 3), 44);
  EXPECT_EQ(At(4, 0), 0) << "outside the 7x7 square";
  Press(scan::AltF10);
  // On the second press v = 40 - 1 + 0 = 39 at the centre, which the dark disc doesn't paint, so
  // the 40 from the first press remains.
  EXPECT_EQ(At(0, 0), 40) << "one lower would be 39, below the group";
  EXPECT_EQ(At(0, 1), 40);
  EXPECT_EQ(At(3, 3), 46);
  EXPECT_EQ(At(0, 3), 43);
  EXPECT_EQ(At(4, 0), 44) << "n = 5, the new ring of the 9x9 square";
  EXPECT_EQ(At(0, 4), 47) << "n = 8";
  EXPECT_EQ(At(4, 4), 0) << "n = 13: past 47, left as it is";
}

TEST_F(Discs, LeftShiftBlendsIntoTheGroupWithoutDarkeningOrLightening) {
  // Bright disc, F = 47, first press: v is 45 at (0, 2), 43 at (0, 3), 40 at (3, 3).
  // Dark disc, F = 40, first press: v is 42 at (0, 2), 44 at (0, 3), 47 at (3, 3).
  const struct {
    uint8_t key, fore, flags;
    int dx, dy, before, after;
  } cases[] = {
      {scan::AltF9, 47, LeftShift, 0, 2, 46, 46},   // brighter: kept
      {scan::AltF9, 47, LeftShift, 0, 3, 41, 43},   // darker: raised
      {scan::AltF9, 47, LeftShift, 3, 3, 100, 40},  // another group: painted
      {scan::AltF9, 47, 0, 0, 2, 46, 45},
      {scan::AltF10, 40, LeftShift, 0, 2, 41, 41},  // darker: kept
      {scan::AltF10, 40, LeftShift, 0, 3, 46, 44},  // lighter: lowered
      {scan::AltF10, 40, LeftShift, 3, 3, 7, 47},
      {scan::AltF10, 40, 0, 0, 2, 41, 42},
  };
  for (const auto& c : cases) {
    e().Image.Fill(0);
    // The cursor stands on the same cell in every case, so without this reset the next press would
    // count as the second of a series and give other values.
    e().CircleStep = 0;
    At(c.dx, c.dy) = static_cast<uint8_t>(c.before);
    e().ForeColour = c.fore;
    Presses(c.key, 1, c.flags);
    EXPECT_EQ(At(c.dx, c.dy), c.after)
        << (c.key == scan::AltF9 ? "Alt-F9 " : "Alt-F10 ") << int(c.flags) << " on " << c.before;
  }
}

TEST_F(Discs, RightShiftComparesShadesAndCapsLockSparesOtherGroups) {
  // The shade is the colour modulo 8 and the group is the colour divided by 8. The bright disc
  // paints where its shade is at least the old one, the dark disc where it is at most the old one,
  // and equal shades are painted.
  const struct {
    uint8_t key, flags;
    int dx, dy, before, after;
  } cases[] = {
      // Bright, F = 47: v = 45 at (0, 2).
      {scan::AltF9, RightShift, 0, 2, 0, 45},    // shade 5 >= 0
      {scan::AltF9, RightShift, 0, 2, 46, 46},   // shade 5 < 6: not darker
      {scan::AltF9, RightShift, 0, 2, 100, 45},  // group 12, shade 4
      {scan::AltF9, RightShift | Caps, 0, 2, 100, 100},
      {scan::AltF9, RightShift | Caps, 0, 2, 3, 45},  // group 0 is not spared
      {scan::AltF9, RightShift | Caps, 0, 2, 44, 45},
      // Dark, F = 40: v = 42 at (0, 2).
      {scan::AltF10, RightShift, 0, 2, 0, 0},  // shade 2 > 0: not lighter
      {scan::AltF10, RightShift, 0, 0, 0, 40},
      {scan::AltF10, RightShift, 0, 2, 103, 42},
      {scan::AltF10, RightShift | Caps, 0, 2, 103, 103},
      {scan::AltF10, RightShift | Caps, 0, 2, 7, 7},  // Caps Lock spares group 0 here
      {scan::AltF10, RightShift | Caps, 0, 2, 45, 42},
      {scan::AltF10, RightShift | LeftShift, 0, 2, 0, 0},  // both Shifts: the right one's rule
  };
  for (const auto& c : cases) {
    e().Image.Fill(0);
    e().CircleStep = 0;
    At(c.dx, c.dy) = static_cast<uint8_t>(c.before);
    e().ForeColour = c.key == scan::AltF9 ? 47 : 40;
    Presses(c.key, 1, c.flags);
    EXPECT_EQ(At(c.dx, c.dy), c.after)
        << (c.key == scan::AltF9 ? "Alt-F9 " : "Alt-F10 ") << int(c.flags) << " on " << c.before;
  }
}

TEST_F(Discs, RightShiftDrawsNoRim) {
  e().ForeColour = 47;
  Presses(scan::AltF9, 3, RightShift);
  // This is the cell where the third plain press paints the rim, v = 39.
  EXPECT_EQ(At(5, 2), 0);
  Press(scan::F2);
  // F2 brings the picture back, and the reset makes the next press the first of a new series.
  e().CircleStep = 0;
  Presses(scan::AltF9, 2);
  Press(scan::AltF9, LeftShift);
  EXPECT_EQ(At(5, 2), 40) << "left Shift draws the rim over other groups";
}

TEST_F(Discs, InGroupZeroValuesBelowZeroAreBelowTheGroup) {
  // With ForeColour 3, v falls below 0 at the square's corners. Such values belong to no
  // colour of group 0: they are never written as colours (249..255 would be another group),
  // and -1 is the rim's "just below the group", painted in the group's darkest colour, 0.
  for (uint8_t& p : e().Image.bytes) p = 200;
  e().ForeColour = 3;
  Presses(scan::AltF9, 1);
  EXPECT_EQ(At(0, 0), 3);
  EXPECT_EQ(At(0, 2), 1);
  EXPECT_EQ(At(0, 3), 200) << "v = -1";
  EXPECT_EQ(At(3, 3), 200) << "v = -4";
  // The cursor is put back on the same cell, so the series goes on and these are its second and
  // third presses, with v = 5 - n on the last.
  Presses(scan::AltF9, 2);
  EXPECT_EQ(At(4, 1), 0) << "third press, n = 6: v = -1, the rim";
  EXPECT_EQ(At(2, 3), 0);
  EXPECT_EQ(At(5, 3), 200) << "n = 12: v = -7, too far below";
  // Scans the whole buffer, since a negative v stored in a byte would wrap to a high colour number
  // anywhere in the square.
  for (uint8_t p : e().Image.bytes) ASSERT_TRUE(p < 8 || p == 200) << int(p);
}

TEST_F(Discs, TheBuffersLastRowAndColumnAreNeverPainted) {
  e().ForeColour = 47;
  Cursor(160, 160);
  Press(scan::AltF9);
  Press(scan::AltF9);
  // Takes the second press: n is 1 here, so the first gives 46 and the second 47 + 1 - 1 = 47.
  EXPECT_EQ(e().Image.at(159, 159), 47);
  for (int i = 0; i < MaxSide; ++i) {
    ASSERT_EQ(e().Image.at(160, i), 0) << i;
    ASSERT_EQ(e().Image.at(i, 160), 0) << i;
  }
  e().CircleStep = 0;
  e().ForeColour = 40;
  // The square now reaches from -3 to 3 on both axes, so part of it lies outside the buffer while
  // the centre must still be painted.
  Cursor(0, 0);
  Press(scan::AltF10);
  EXPECT_EQ(e().Image.at(0, 0), 40);
}

}  // namespace
}  // namespace zorva::testing
