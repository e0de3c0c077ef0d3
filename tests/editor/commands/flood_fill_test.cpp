#include "editor/commands/flood_fill.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

constexpr int Last = MaxSide - 1;  // column and row 160

// The plain rule, one nested call per span, as the fill was first described. Deep on mazes,
// so it is only run where the areas are small.
void ReferenceSpan(Picture& p, uint8_t fore, int x, int y) {
  const uint8_t target = p.at(x, y);
  if (target == fore) return;
  int l = x, r = x;
  while (l > 0 && p.at(l - 1, y) == target) p.at(--l, y) = fore;
  while (r < 159 && p.at(r + 1, y) == target) p.at(++r, y) = fore;
  p.at(x, y) = fore;
  for (int c = l; c <= r; ++c)
    if (y > 0 && p.at(c, y - 1) == target) ReferenceSpan(p, fore, c, y - 1);
  for (int c = l; c <= r; ++c)
    if (y < 159 && p.at(c, y + 1) == target) ReferenceSpan(p, fore, c, y + 1);
}

void ReferenceFill(Picture& p, uint8_t fore, int x, int y) {
  if (p.at(x, y) != fore) ReferenceSpan(p, fore, x, y);
}

class FloodFillTest : public EditorTest {
 protected:
  void SetUp() override { Start(); }
  Picture& P() { return e().Image; }
  // Fills from (x, y) and returns which pixels changed.
  Picture Fill(int x, int y, uint8_t fore) {
    const Picture before = P();
    e().ForeColour = fore;
    FloodFill(e(), static_cast<int16_t>(x), static_cast<int16_t>(y));
    Picture changed;
    for (int i = 0; i < ImageBytes; ++i) changed.bytes[i] = before.bytes[i] != P().bytes[i];
    return changed;
  }
  // Paints rows of a small pattern with its top-left corner at (x0, y0).
  void Paint(int x0, int y0, std::initializer_list<std::vector<uint8_t>> rows) {
    int y = y0;
    for (const auto& row : rows) {
      for (size_t i = 0; i < row.size(); ++i) P().at(x0 + static_cast<int>(i), y) = row[i];
      ++y;
    }
  }
};

TEST_F(FloodFillTest, MatchesTheNestedSpanRuleOnSmallPictures) {
  // Small random pictures of a few colours in a buffer of one colour, at the top-left corner
  // and against column and row 160, filled from anywhere in them.
  std::mt19937 random(7);
  auto below = [&](int n) { return static_cast<int>(random() % n); };
  for (int trial = 0; trial < 600; ++trial) {
    const int colours = 2 + below(3), w = 1 + below(12), h = 1 + below(12);
    P().Fill(static_cast<uint8_t>(below(colours)));
    const int corner = below(4);
    const int x0 = corner & 1 ? MaxSide - w : 0, y0 = corner & 2 ? MaxSide - h : 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) P().at(x, y) = static_cast<uint8_t>(below(colours));
    const int sx = x0 + below(w), sy = y0 + below(h);
    const uint8_t fore = static_cast<uint8_t>(below(colours + 1));
    Picture expected = P();
    ReferenceFill(expected, fore, sx, sy);
    Fill(sx, sy, fore);
    ASSERT_EQ(P(), expected) << "trial " << trial << ": start (" << sx << ", " << sy << "), colour "
                             << int(fore);
  }
}

TEST_F(FloodFillTest, FillsTheFourConnectedAreaOnly) {
  struct Case {
    const char* what;
    std::initializer_list<std::vector<uint8_t>> rows;  // painted at (10, 10) on colour 3
    int sx, sy;                                        // start, relative to (10, 10)
    std::vector<std::pair<int, int>> filled;           // relative to (10, 10)
  };
  const Case cases[] = {
      {"a single pixel among other colours", {{3, 3, 3}, {3, 4, 3}, {3, 3, 3}}, 1, 1, {{1, 1}}},
      {"a diagonal neighbour is not connected",
       {{1, 1, 1, 1}, {1, 4, 1, 1}, {1, 1, 4, 1}, {1, 1, 1, 1}},
       1,
       1,
       {{1, 1}}},
      {"a U shape fills both arms from one",
       {{1, 1, 1, 1, 1}, {1, 4, 1, 4, 1}, {1, 4, 4, 4, 1}, {1, 1, 1, 1, 1}},
       3,
       1,
       {{1, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}},
  };
  for (const Case& c : cases) {
    P().Fill(3);
    Paint(10, 10, c.rows);
    const Picture changed = Fill(10 + c.sx, 10 + c.sy, 9);
    Picture expected;
    for (auto [x, y] : c.filled) expected.at(10 + x, 10 + y) = 1;
    EXPECT_EQ(changed, expected) << c.what;
  }
}

TEST_F(FloodFillTest, TheFKeyTakesASnapshotEvenWhenNothingChanges) {
  P().Fill(5);
  e().UndoImage.Fill(1);
  e().ForeColour = 5;
  Key('f', scan::F);
  RunTurns();
  EXPECT_EQ(e().UndoImage, P()) << "the snapshot is refreshed";
  Picture uniform;
  uniform.Fill(5);
  EXPECT_EQ(P(), uniform) << "a start already in the fill colour changes nothing";

  e().ForeColour = 7;
  Key('F', scan::F);
  Key(0, scan::F2);
  RunTurns();
  EXPECT_EQ(P(), uniform) << "F2 after a fill brings back the picture before it";
  EXPECT_EQ(e().UndoImage.at(0, 0), 7);
}

TEST_F(FloodFillTest, IgnoresThePictureSizeUpToColumnAndRow159) {
  // A 32x24 picture on a buffer of 0: two 0 areas, one touching the right edge and one the
  // bottom edge, are joined outside the picture.
  ASSERT_EQ(e().ImageWidth, 32);
  ASSERT_EQ(e().ImageHeight, 24);
  for (int x = 0; x < 32; ++x) P().at(x, 10) = 2;  // a line splits the picture in two
  const Picture changed = Fill(5, 3, 6);
  for (int y = 0; y < MaxSide; ++y) {
    for (int x = 0; x < MaxSide; ++x) {
      const bool inside = x < Last && y < Last && !(y == 10 && x < 32);
      ASSERT_EQ(changed.at(x, y), inside) << x << ", " << y;
    }
  }
}

TEST_F(FloodFillTest, ColumnAndRow160) {
  // Each case paints the whole buffer, fills, and names the pixels of column or row 160 that
  // change; the working area's pixels are checked against the nested rule.
  struct Case {
    const char* what;
    int width, sx, sy;
    bool ownArea;  // the start is on a column-160 line of its own (colour 4)
  };
  const Case cases[] = {
      {"a uniform buffer from (0, 0) leaves column and row 160", 32, 0, 0, false},
      {"an area touching column 159 stops there on a 161-wide picture", 161, 100, 50, false},
      {"a start in column 160 extends left and follows column 160", 161, Last, 80, true},
      {"a start in row 160 fills its span and goes only upwards", 161, 70, Last, false},
  };
  for (const Case& c : cases) {
    e().ImageWidth = e().ImageHeight = static_cast<int16_t>(c.width);
    P().Fill(0);
    Picture expected = P();
    if (c.ownArea) {
      // Column 160 is colour 4 in rows 60..99; the run left of (160, 80) is 4 from column
      // 150, and so is the run left of (160, 60); column 159 is 4 in rows 60..99 too.
      for (int y = 60; y < 100; ++y) P().at(Last, y) = P().at(159, y) = 4;
      for (int x = 150; x < Last; ++x) P().at(x, 80) = P().at(x, 60) = 4;
      expected = P();
    }
    ReferenceFill(expected, 8, c.sx, c.sy);
    const Picture changed = Fill(c.sx, c.sy, 8);
    EXPECT_EQ(P(), expected) << c.what;
    int column160 = 0, row160 = 0;
    for (int i = 0; i < MaxSide; ++i) {
      column160 += changed.at(Last, i);
      row160 += changed.at(i, Last) && i != Last;
    }
    if (c.ownArea) {
      EXPECT_EQ(column160, 40) << c.what;
      EXPECT_EQ(changed.at(Last, 59) + changed.at(Last, 100), 0) << c.what;
      EXPECT_EQ(changed.at(150, 80) + changed.at(150, 60) + changed.at(149, 80), 2) << c.what;
    } else if (c.sy == Last) {
      EXPECT_EQ(row160, 160) << "the start span covers columns 0..159 of row 160";
      EXPECT_EQ(column160, 0) << c.what;
      EXPECT_EQ(changed.at(0, 0), 1) << "upwards through the whole working area";
    } else {
      EXPECT_EQ(column160 + row160, 0) << c.what;
      EXPECT_EQ(changed.at(159, 159), 1) << c.what;
    }
  }
}

// A maze of one-pixel corridors (colour 0) between walls (colour 1) over the whole working
// area. Column and row 160 are left 0 and must stay so.
struct Maze {
  Picture picture;
  std::vector<std::pair<int, int>> corridor;
};

// Columns as corridors joined at alternate ends: every span is one pixel, the deepest case
// for one nested call per span (12,800 of them).
Maze Serpentine() {
  Maze m;
  m.picture.Fill(0);
  for (int x = 1; x < Last; x += 2) {
    const int gap = (x / 2) % 2 == 0 ? 159 : 0;
    for (int y = 0; y < Last; ++y)
      if (y != gap) m.picture.at(x, y) = 1;
  }
  for (int y = 0; y < Last; ++y)
    for (int x = 0; x < Last; ++x)
      if (m.picture.at(x, y) == 0) m.corridor.push_back({x, y});
  return m;
}

// A random perfect maze: cells on even places, carved by a depth-first walk of our own.
Maze RandomMaze(unsigned seed) {
  Maze m;
  m.picture.Fill(0);
  for (int y = 0; y < Last; ++y)
    for (int x = 0; x < Last; ++x) m.picture.at(x, y) = 1;
  std::mt19937 random(seed);
  constexpr int Cells = Last / 2;
  std::vector<bool> seen(Cells * Cells);
  std::vector<std::pair<int, int>> path = {{0, 0}};
  seen[0] = true;
  m.picture.at(0, 0) = 0;
  while (!path.empty()) {
    auto [cx, cy] = path.back();
    std::vector<std::pair<int, int>> next;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = cx + dx, ny = cy + dy;
      if (nx >= 0 && ny >= 0 && nx < Cells && ny < Cells && !seen[ny * Cells + nx])
        next.push_back({nx, ny});
    }
    if (next.empty()) {
      path.pop_back();
      continue;
    }
    auto [nx, ny] = next[random() % next.size()];
    seen[ny * Cells + nx] = true;
    m.picture.at(cx + nx, cy + ny) = 0;  // the wall between the two cells
    m.picture.at(2 * nx, 2 * ny) = 0;
    path.push_back({nx, ny});
  }
  for (int y = 0; y < Last; ++y)
    for (int x = 0; x < Last; ++x)
      if (m.picture.at(x, y) == 0) m.corridor.push_back({x, y});
  return m;
}

TEST_F(FloodFillTest, OnePixelMazesOverTheWholeWorkingAreaFillCompletely) {
  for (const Maze& maze : {Serpentine(), RandomMaze(1), RandomMaze(2)}) {
    P() = maze.picture;
    Picture expected = maze.picture;
    for (auto [x, y] : maze.corridor) expected.at(x, y) = 5;
    ASSERT_GT(maze.corridor.size(), 12000u);
    Fill(0, 0, 5);
    ASSERT_EQ(P(), expected);
  }
}

}  // namespace
}  // namespace zorva::testing
