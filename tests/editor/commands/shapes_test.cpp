#include "editor/commands/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "command_fixture.h"
#include "editor/core/extended_trig.h"
#include "editor/core/stored_real.h"
#include "support/x87_real.h"

namespace zorva::testing {
namespace {

class Shapes : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    for (int i = 0; i < ImageBytes; ++i) e().Image.bytes[i] = static_cast<uint8_t>(100 + i % 7);
    e().ForeColour = 9;
  }
  // Presses the key with the block from (l, t) to (r, b): the mark on one corner, the cursor on
  // the other.
  void OnBlock(uint8_t key, int l, int t, int r, int b) {
    Mark(r, t);
    Cursor(l, b);
    Press(key);
  }
  // The pixels that are ForeColour in the block and those that changed outside it.
  std::vector<std::pair<int, int>> ChangedOutside(const Picture& before, int l, int t, int r,
                                                  int b) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < MaxSide; ++y)
      for (int x = 0; x < MaxSide; ++x)
        if ((x < l || x > r || y < t || y > b) && e().Image.at(x, y) != before.at(x, y))
          out.push_back({x, y});
    return out;
  }
};

TEST_F(Shapes, FillAndRectangle) {
  const Picture before = e().Image;
  OnBlock(scan::ShiftF5, 4, 2, 8, 5);
  for (int y = 2; y <= 5; ++y)
    for (int x = 4; x <= 8; ++x) ASSERT_EQ(e().Image.at(x, y), 9) << x << "," << y;
  EXPECT_TRUE(ChangedOutside(before, 4, 2, 8, 5).empty());
  EXPECT_EQ(e().UndoImage, before);

  e().Image = before;
  OnBlock(scan::CtrlF5, 10, 10, 12, 12);
  for (int y = 10; y <= 12; ++y)
    for (int x = 10; x <= 12; ++x)
      EXPECT_EQ(e().Image.at(x, y), x == 11 && y == 11 ? before.at(x, y) : 9) << x << "," << y;
  EXPECT_TRUE(ChangedOutside(before, 10, 10, 12, 12).empty());

  e().Image = before;
  OnBlock(scan::CtrlF5, 20, 7, 30, 7);  // one pixel high: a line
  for (int x = 20; x <= 30; ++x) EXPECT_EQ(e().Image.at(x, 7), 9) << x;
  EXPECT_TRUE(ChangedOutside(before, 20, 7, 30, 7).empty());
}

TEST_F(Shapes, RandomColoursComeFromTheRangeOrTheMarkedGroups) {
  struct Case {
    uint8_t fore, back;
    int markedGroup;  // -1 for none
    std::set<int> allowed;
  };
  const Case cases[] = {
      {20, 16, -1, {16, 17, 18, 19, 20}},
      {16, 20, -1, {16, 17, 18, 19, 20}},
      {33, 33, -1, {33}},
      {200, 3, 2, {16, 17, 18, 19, 20, 21, 22, 23}},
  };
  for (const Case& c : cases) {
    e().ColourMarks.fill(0);
    if (c.markedGroup >= 0) e().ColourMarks[c.markedGroup] = 1;
    e().ForeColour = c.fore, e().BackColour = c.back;
    std::set<int> seen;
    for (uint32_t seed = 0; seed < 40; ++seed) {
      e().random.seed(seed);
      const Picture before = e().Image;
      OnBlock(scan::AltF5, 3 + seed % 5, 6, 12, 9 + seed % 4);
      ASSERT_TRUE(ChangedOutside(before, 3 + seed % 5, 6, 12, 9 + seed % 4).empty());
      for (int y = 6; y <= 9 + int(seed % 4); ++y) {
        for (int x = 3 + seed % 5; x <= 12; ++x) {
          const int p = e().Image.at(x, y);
          ASSERT_TRUE(c.allowed.count(p)) << int(c.fore) << "/" << int(c.back) << ": " << p;
          seen.insert(p);
        }
      }
    }
    EXPECT_EQ(seen, c.allowed) << "every allowed colour turns up";
  }
}

// Pixels reachable from (x, y) through 4-neighbours that are not colour c.
std::set<std::pair<int, int>> Reach(const Picture& p, int x, int y, uint8_t c) {
  std::set<std::pair<int, int>> seen;
  std::vector<std::pair<int, int>> todo{{x, y}};
  while (!todo.empty()) {
    auto [px, py] = todo.back();
    todo.pop_back();
    if (!InBuffer(px, py) || p.at(px, py) == c || !seen.insert({px, py}).second) continue;
    todo.insert(todo.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
  }
  return seen;
}

TEST_F(Shapes, TheEllipseFitsTheBlockAndIsClosed) {
  const struct {
    int l, t, r, b;
  } blocks[] = {{0, 0, 10, 6}, {20, 30, 60, 45}, {5, 50, 9, 90}, {100, 100, 160, 160}};
  for (const auto& k : blocks) {
    e().Image.Fill(0);
    OnBlock(scan::AltF7, k.l, k.t, k.r, k.b);
    const int cx = (k.l + k.r) / 2, cy = (k.t + k.b) / 2;
    EXPECT_TRUE(ChangedOutside(Picture{}, k.l, k.t, k.r, k.b).empty()) << k.l << "," << k.t;
    // The ends of both axes.
    EXPECT_EQ(e().Image.at(k.r, cy), 9);
    EXPECT_EQ(e().Image.at(k.l, cy), 9);
    EXPECT_EQ(e().Image.at(cx, k.t), 9);
    EXPECT_EQ(e().Image.at(cx, k.b), 9);
    // Closed: from the centre no 4-connected path gets out to a corner of the block.
    const auto inside = Reach(e().Image, cx, cy, 9);
    EXPECT_FALSE(inside.empty());
    EXPECT_FALSE(inside.count({k.l, k.t})) << "the outline leaks: " << k.l << "," << k.t;
    EXPECT_FALSE(inside.count({k.r, k.b}));
  }
}

TEST_F(Shapes, TheFirstPointOfTheEllipseIsTheRightEndOfItsAxis) {
  // The angle starts at 0: the point (N((sx + w) / 2), N(sy / 2)), here (10, 3). The outline
  // of a block one pixel high is the whole line, points being less than a pixel apart.
  e().Image.Fill(0);
  OnBlock(scan::AltF7, 0, 3, 10, 3);
  for (int x = 0; x <= 10; ++x) EXPECT_EQ(e().Image.at(x, 3), 9) << x;
  e().Image.Fill(0);
  OnBlock(scan::AltF7, 0, 0, 10, 6);
  EXPECT_EQ(e().Image.at(10, 3), 9);
  EXPECT_EQ(e().Image.at(0, 3), 9) << "and half way round, the left end";
  EXPECT_EQ(e().Image.at(10, 0), 0) << "the block's corners stay outside";
  EXPECT_EQ(e().Image.at(0, 6), 0);
}

TEST_F(Shapes, AOnePixelBlockDrawsNoEllipseButTakesTheSnapshot) {
  const Picture before = e().Image;
  e().UndoImage.Fill(0);
  OnBlock(scan::AltF7, 7, 7, 7, 7);
  EXPECT_TRUE(SamePicture(e().Image, before));
  EXPECT_EQ(e().UndoImage, before);
}

// The angles of the ellipse of a block with w + h = sum, as DrawEllipse steps them.
// 6.283185307179586 to 64 bits, the end of the ellipse's angles.
const Extended TwoPi = Extended::Scaled(false, 0xC90FDAA22168BDE9, -61);

std::vector<Extended> EllipseAngles(int sum) {
  std::vector<Extended> angles;
  for (StoredReal a(0); a.value() < TwoPi; a = StoredReal(a.value() + Extended(1) / sum))
    angles.push_back(a.value());
  return angles;
}

// N((sx + w·cos a) / 2) with sx = 2·Left + w changes only where w·(1 + cos a) is an odd
// integer, and N((sy − h·sin a) / 2) where h·(1 − sin a) is. Over every block size (w and h
// 0..160) and every angle, no point but the first comes within 2^-31 of such a place (the
// nearest lies 1.1e-9 from one), so sines and cosines up to 2^-40 apart, millions of units in
// their last place, give the same cells wherever the block lies: the series, x87's library or
// any other. The first point has sine 0 and cosine 1 exactly.
TEST(Ellipse, NoCellDependsOnTheLastBitsOfTheSineOrCosine) {
  const auto fromOdd = [](double v) { return std::fabs(v - (2 * std::floor(v / 2) + 1)); };
  double nearest = 1;
  for (int sum = 1; sum <= 2 * (MaxSide - 1); ++sum) {
    const std::vector<Extended> angles = EllipseAngles(sum);
    for (size_t i = 1; i < angles.size(); ++i) {
      const SineCosine sc = SineAndCosine(angles[i]);
      const double c = static_cast<double>(ToLongDouble(sc.cosine));
      const double s = static_cast<double>(ToLongDouble(sc.sine));
      for (int w = std::max(0, sum - (MaxSide - 1)); w <= std::min(MaxSide - 1, sum); ++w) {
        const int h = sum - w;
        nearest = std::min({nearest, fromOdd(w * (1 + c)), fromOdd(2 * h - h * (1 + s))});
      }
    }
    const SineCosine first = SineAndCosine(angles[0]);
    ASSERT_TRUE(angles[0].IsZero() && first.sine.IsZero() && first.cosine == 1);
  }
  EXPECT_GT(nearest, std::ldexp(1.0, -31)) << nearest;
  RecordProperty("nearest_to_a_cell_edge", ::testing::PrintToString(nearest));
}

// The cells are those of the ellipse worked out on x87 long doubles with the C library's
// cosl and sinl, as the editor did before its arithmetic went to software.
TEST_F(Shapes, TheEllipseHasTheCellsOfTheX87Evaluation) {
  if (!HasX87) GTEST_SKIP() << "long double has no 64-bit mantissa here";
  ASSERT_TRUE(SameBits(TwoPi, FromLongDouble(6.283185307179586L)));
  for (int w = 0; w < MaxSide; w += 3) {
    const int h = (w * 7 + 5) % MaxSide, l = w % 3 == 0 ? 0 : MaxSide - 1 - w, t = w % 2;
    if (t + h >= MaxSide) continue;
    std::set<std::pair<int, int>> want;
    const long double sx = 2 * l + w, sy = 2 * t + h;
    for (long double a = 0; w + h > 0 && a < 6.283185307179586L;
         a = StoredLongDouble(a + 1.0L / (w + h)))
      want.insert({RoundHalfEvenLongDouble((sx + w * std::cos(a)) / 2),
                   RoundHalfEvenLongDouble((sy - h * std::sin(a)) / 2)});
    e().Image.Fill(0);
    OnBlock(scan::AltF7, l, t, l + w, t + h);
    std::set<std::pair<int, int>> got;
    for (int y = 0; y < MaxSide; ++y)
      for (int x = 0; x < MaxSide; ++x)
        if (e().Image.at(x, y) == 9) got.insert({x, y});
    ASSERT_EQ(got, want) << w << "x" << h << " at " << l << "," << t;
  }
}

}  // namespace
}  // namespace zorva::testing
