/*
 * Presses the block filter keys on a marked rectangle and compares the whole picture buffer, pixel
 * by pixel, with a copy taken just before, so a write outside the block fails as surely as a wrong
 * colour inside it. Smoothing and the random texture must stay between the two drawing colours,
 * while roughening may only move colours that the block already holds. The editor's generator is
 * seeded from the loop counter, so a failing round can be run again. The jitter test calls the
 * smoothing function directly in order to count its outcomes.
 */
#include "editor/commands/index_filters.h"

#include <gtest/gtest.h>

#include <random>

#include "command_fixture.h"
#include "editor/core/undo.h"

namespace zorva::testing {
namespace {

class IndexFilters : public CommandTest {
 protected:
  // Mark and cursor are simply two opposite corners, so l may be the right edge: the first
  // roughening test passes them swapped to check that the command orders them itself.
  void OnBlock(uint8_t key, int l, int t, int r, int b) {
    Mark(l, t);
    Cursor(r, b);
    Press(key);
  }
  bool Inside(int x, int y, int l, int t, int r, int b) {
    return x >= l && x <= r && y >= t && y <= b;
  }
};

TEST_F(IndexFilters, SmoothingForcesTheBlockIntoTheDrawingColoursRange) {
  for (uint32_t seed = 0; seed < 30; ++seed) {
    std::mt19937 fill(seed + 1000);
    // About three pixels in four are 0, which gives the block both empty pixels surrounded by
    // empty ones and empty pixels beside a colour.
    for (uint8_t& p : e().Image.bytes) p = fill() % 4 ? 0 : static_cast<uint8_t>(fill());
    e().random.seed(seed);
    e().ForeColour = 40, e().BackColour = 47;
    const Picture before = e().Image;
    OnBlock(scan::CtrlF6, 10, 20, 30, 28);
    for (int y = 0; y < MaxSide; ++y) {
      for (int x = 0; x < MaxSide; ++x) {
        const uint8_t now = e().Image.at(x, y);
        if (!Inside(x, y, 10, 20, 30, 28)) {
          ASSERT_EQ(now, before.at(x, y)) << x << "," << y;
        } else if (now != 0 || before.at(x, y) != 0) {
          // A pixel that was 0 and still is 0 is accepted; every other pixel of the block must
          // have landed in 40..47, even one that held a colour far outside it.
          ASSERT_TRUE(now >= 40 && now <= 47) << "seed " << seed << " " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(e().UndoImage, before);
  }
}

TEST_F(IndexFilters, ALonePixelPullsItsBlockToTheRangesEnd) {
  e().Image.at(6, 6) = 200;
  e().ForeColour = 40, e().BackColour = 47;
  OnBlock(scan::CtrlF6, 5, 5, 7, 7);
  // 200 lies above the range, so the result is held at its upper end, 47, and no jitter may show
  // here.
  EXPECT_EQ(e().Image.at(6, 6), 47);
  // The first row and a half average with the 200 itself; the rest with 47s and jitter.
  for (int y = 5; y <= 7; ++y)
    for (int x = 5; x <= 7; ++x)
      EXPECT_GE(e().Image.at(x, y), y < 6 || (y == 6 && x < 7) ? 47 : 46);
}

TEST_F(IndexFilters, EmptyBlocksEqualColoursAndNeighboursOutsideTheBlock) {
  e().ForeColour = e().BackColour = 90;
  e().Image.at(4, 8) = 33;  // just left of the block: never a neighbour
  e().Image.at(16, 8) = 33;
  OnBlock(scan::CtrlF6, 5, 5, 15, 15);
  Picture want;
  want.at(4, 8) = want.at(16, 8) = 33;
  EXPECT_TRUE(SamePicture(e().Image, want)) << "an empty block stays empty whatever lies beside it";

  // x * y runs from 25 to 225 here, so it never wraps to 0 and the empty pixels are exactly those
  // with an odd x + y.
  for (int y = 5; y <= 15; ++y)  // every pixel has a non-empty neighbour: all become 90
    for (int x = 5; x <= 15; ++x)
      e().Image.at(x, y) = (x + y) % 2 ? 0 : static_cast<uint8_t>(x * y);
  OnBlock(scan::CtrlF6, 5, 5, 15, 15);
  for (int y = 5; y <= 15; ++y)
    for (int x = 5; x <= 15; ++x) ASSERT_EQ(e().Image.at(x, y), 90) << x << "," << y;
}

TEST_F(IndexFilters, TheJitterIsMinusOneZeroOrOneOneQuarterHalfAndOneQuarter) {
  int seen[3] = {};
  constexpr int Runs = 4000;
  for (uint32_t seed = 0; seed < Runs; ++seed) {
    e().random.seed(seed);
    e().Image.at(50, 50) = 100;
    SmoothIndices(e(), 50, 50, 50, 50, 90, 20, 1);
    const int v = e().Image.at(50, 50);
    ASSERT_TRUE(v >= 99 && v <= 101) << v;
    // The assertion above keeps the index within 0..2: 99 counts in the first slot, 101 in the
    // last.
    ++seen[v - 99];
  }
  // The expected counts are 1000, 2000 and 1000, each give or take 160, which is about five
  // standard deviations for 4000 draws.
  EXPECT_NEAR(seen[0], Runs / 4, Runs / 25);
  EXPECT_NEAR(seen[1], Runs / 2, Runs / 25);
  EXPECT_NEAR(seen[2], Runs / 4, Runs / 25);
}

TEST_F(IndexFilters, TheRandomTextureReplacesTheBlockWithColoursOfTheRange) {
  for (uint32_t seed = 0; seed < 30; ++seed) {
    // The old colours are 200..249, clear of the texture's 60..70, so a block pixel left unpainted
    // fails the range check.
    for (int i = 0; i < ImageBytes; ++i) e().Image.bytes[i] = static_cast<uint8_t>(200 + i % 50);
    e().random.seed(seed);
    // The lower end runs through 60..70; at 70 it meets the foreground and the range is a single
    // colour.
    e().ForeColour = 70, e().BackColour = static_cast<uint8_t>(60 + seed % 11);
    const Picture before = e().Image;
    OnBlock(scan::AltF6, 3, 3, 40, 20);
    int filled = 0;
    for (int y = 0; y < MaxSide; ++y) {
      for (int x = 0; x < MaxSide; ++x) {
        const uint8_t now = e().Image.at(x, y);
        if (!Inside(x, y, 3, 3, 40, 20)) {
          ASSERT_EQ(now, before.at(x, y));
          continue;
        }
        ASSERT_TRUE(now == 0 || (now >= e().BackColour && now <= 70)) << int(now);
        filled += now != 0;
      }
    }
    // The block has 38 * 18 = 684 pixels, so more than 615 of them must be non-zero.
    EXPECT_GT(filled, 38 * 18 * 9 / 10) << "seed " << seed << ": a texture, not seeds";
  }
}

TEST_F(IndexFilters, RoughenCopiesNeighboursFromTheSnapshotInsideTheBlock) {
  const int l = 4, t = 7, r = 15, b = 17;  // 12 x 11: every pixel a colour of its own
  // The values run from 1 to 132, so they fit in a byte and each names the pixel it came from.
  auto id = [&](int x, int y) { return static_cast<uint8_t>(1 + (x - l) + 12 * (y - t)); };
  for (uint32_t seed = 0; seed < 50; ++seed) {
    e().Image.Fill(0);
    for (int y = t; y <= b; ++y)
      for (int x = l; x <= r; ++x) e().Image.at(x, y) = id(x, y);
    const Picture before = e().Image;
    e().random.seed(seed);
    OnBlock(scan::CtrlF7, r, t, l, b);
    int changed = 0;
    for (int y = 0; y < MaxSide; ++y) {
      for (int x = 0; x < MaxSide; ++x) {
        const uint8_t now = e().Image.at(x, y);
        if (now == before.at(x, y)) continue;
        ++changed;
        ASSERT_TRUE(Inside(x, y, l, t, r - 1, b - 1)) << "target " << x << "," << y;
        // The inverse of id: 14 gives 13 % 12 = 1 and 13 / 12 = 1, so the colour came from (5, 8).
        // Had a copy read pixels already changed, a colour could travel further than one step.
        const int sx = l + (now - 1) % 12, sy = t + (now - 1) / 12;
        ASSERT_TRUE(std::abs(sx - x) <= 1 && std::abs(sy - y) <= 1) << "source " << sx << "," << sy;
      }
    }
    // This comes to 6 * 6 = 36 pixels; a pixel that receives its own colour is not counted.
    EXPECT_LE(changed, (11 / 2 + 1) * (10 / 2 + 1));
    EXPECT_EQ(e().UndoImage, before);
  }
}

TEST_F(IndexFilters, RoughenOnAColumnTargetsItsColumnAndOnAPixelChangesNothing) {
  for (uint32_t seed = 0; seed < 30; ++seed) {
    // Each pixel of the column holds its own row number, so a changed value tells which row it was
    // copied from.
    for (int y = 0; y < MaxSide; ++y) e().Image.at(9, y) = static_cast<uint8_t>(y);
    const Picture before = e().Image;
    e().random.seed(seed);
    OnBlock(scan::CtrlF7, 9, 20, 9, 60);
    for (int y = 0; y < MaxSide; ++y) {
      for (int x = 0; x < MaxSide; ++x) {
        const int now = e().Image.at(x, y);
        if (now == before.at(x, y)) continue;
        ASSERT_EQ(x, 9);
        ASSERT_TRUE(y >= 20 && y < 60 && std::abs(now - y) == 1) << y << ": " << now;
      }
    }
  }
  const Picture before = e().Image;
  OnBlock(scan::CtrlF7, 9, 30, 9, 30);
  EXPECT_TRUE(SamePicture(e().Image, before));
}

}  // namespace
}  // namespace zorva::testing
