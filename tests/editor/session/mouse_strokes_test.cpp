// Left-button strokes: a drag read only now and then paints every cell between two readings.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "editor/screen/grid.h"
#include "editor/screen/layout.h"
#include "editor/screen/redraw.h"
#include "support/mouse_fixture.h"
#include "support/straight_line.h"

namespace zorva::testing {
namespace {

constexpr uint8_t Base = 8 * 3 + 2;  // a middle shade: one step either way shows, and two

class MouseStrokes : public MouseTest {
 protected:
  // The whole buffer as the picture, filled with Base, at a zoom, unscrolled.
  void BigPicture(int zoom) {
    e().ImageWidth = e().ImageHeight = MaxSide;
    e().Image.bytes.fill(Base);
    e().Zoom = static_cast<int16_t>(zoom);
    e().ViewX = e().ViewY = 0;
    e().CursorX = e().CursorY = 0;
    RedrawScreen(e());
  }
  // A reading at the centre of a picture cell (or of where it would be, beside the picture).
  void At(GridCell cell, bool left, bool right = false) {
    const int z = e().Zoom;
    Mouse(layout::CellX(cell.first - e().ViewX, z) + z / 2,
          layout::CellY(cell.second - e().ViewY, z) + z / 2, left, right);
  }
  std::set<GridCell> CellsNotBase() const {
    std::set<GridCell> cells;
    for (int y = 0; y < MaxSide; ++y)
      for (int x = 0; x < MaxSide; ++x)
        if (editor->Image.at(x, y) != Base) cells.insert({x, y});
    return cells;
  }
  static std::set<GridCell> Union(std::set<GridCell> a, const std::set<GridCell>& b) {
    a.insert(b.begin(), b.end());
    return a;
  }
};

// Three readings far apart at every zoom: each cell of the two lines between them, ends and
// all, carried out as if the pointer had been read there, so once per line it is on (where the
// drag turns back, the second line can cross cells next to the turn again: read there twice,
// a shade steps twice); the wait's pause comes once per reading, not per cell, and the grid
// shows the cells at the end.
TEST_F(MouseStrokes, FastDragsCarryOutEachCellOfTheLineOnce) {
  for (const bool shade : {false, true})
    for (int zoom = 1; zoom <= 9; ++zoom) {
      SCOPED_TRACE(std::string(shade ? "shade up with left Shift" : "dot") + " at zoom " +
                   std::to_string(zoom));
      BigPicture(zoom);
      e().ForeColour = 15;
      host.held_flags = shade ? shift_flag::LeftShift : 0;
      host.delayed_ms = 0;
      const int right = e().LastViewColumn, bottom = e().LastViewRow;
      // Two cells in from the grid's edges, where the cursor does not scroll the view.
      const GridCell path[] = {{1, 1}, {right - 2, bottom / 2}, {right / 3, bottom - 2}};
      for (const GridCell& cell : path) At(cell, true);
      At(path[2], false);
      EXPECT_FALSE(RunUntilInputEnds());

      std::map<GridCell, int> visits{{path[0], 1}};
      for (int i = 1; i < 3; ++i)
        for (const GridCell& cell : StraightLine(path[i - 1], path[i]))
          if (cell != path[i - 1]) ++visits[cell];
      for (int y = 0; y < MaxSide; ++y)
        for (int x = 0; x < MaxSide; ++x) {
          const int n = visits.contains({x, y}) ? visits.at({x, y}) : 0;
          const int expected = n == 0 ? Base : shade ? Base + n : 15;
          ASSERT_EQ(e().Image.at(x, y), expected) << x << "," << y << " read " << n << " times";
        }
      EXPECT_EQ(e().CursorX, path[2].first);
      EXPECT_EQ(e().CursorY, path[2].second);
      EXPECT_EQ(host.delayed_ms, 3 * 50) << "one pause per reading";
      EXPECT_TRUE(SameScreen(e().vga, DrawnOver([](Editor& ed) {
                               DrawGrid(ed, ed.TextColour, true);
                               DrawCell(ed, ed.CursorX, ed.CursorY, true);
                             })))
          << "the grid shows every painted cell";
    }
}

// The right button's shades and smoothing and the left button's remap with right Shift go to
// the cells read, one pair each, and to none between them.
TEST_F(MouseStrokes, RightShiftAndTheRightButtonActOncePerReading) {
  struct Case {
    bool left, right;
    uint8_t flags;
    char letter;
  };
  const Case cases[] = {{true, false, shift_flag::RightShift, 'm'},
                        {false, true, shift_flag::LeftShift, 'k'},
                        {false, true, shift_flag::RightShift, 's'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.letter));
    BigPicture(3);
    // A colour the cube has too: a remap at any cell would change the whole picture.
    const uint8_t twin = 230;
    for (int k = 0; k < 3; ++k) e().Palette[3 * twin + k] = e().Palette[3 * 100 + k];
    e().Image.bytes.fill(twin);
    e().PendingKeys.clear();
    host.held_flags = c.flags;
    const GridCell cells[] = {{2, 2}, {60, 30}, {10, 50}};
    for (const GridCell& cell : cells) At(cell, c.left, c.right);
    std::string all;
    for (int pass = 0; pass < 4; ++pass) {
      Wait();
      all += Pending();
      e().PendingKeys.clear();
    }
    EXPECT_EQ(all, Pairs({{c.letter, 0}, {c.letter, 0}, {c.letter, 0}}));
    EXPECT_EQ(e().CursorX, 10);
    EXPECT_EQ(e().CursorY, 50);
    for (uint8_t p : e().Image.bytes) ASSERT_EQ(p, twin) << "nothing was carried out";
  }
}

// Letting go ends the stroke: the next press paints its own cell and no line joins the two.
TEST_F(MouseStrokes, ReleaseAndPressAgainStartsANewStroke) {
  BigPicture(4);
  e().ForeColour = 15;
  const GridCell a{3, 3}, b{40, 20}, c{10, 35}, d{50, 36};
  At(a, true);
  At(b, true);
  At(b, false);
  At(c, true);  // a stroke of its own, from here
  At(d, true);
  At(d, false);
  EXPECT_FALSE(RunUntilInputEnds());
  EXPECT_EQ(CellsNotBase(), Union(StraightLine(a, b), StraightLine(c, d)));
}

// The undo history keeps each stroke, its readings and the cells between them, as one step:
// Ctrl-Z takes back the second stroke whole, then the first.
TEST_F(MouseStrokes, EachStrokeIsOneStepOfTheHistory) {
  BigPicture(4);
  e().ForeColour = 15;
  const GridCell a{3, 3}, b{40, 20}, c{41, 30}, d{10, 35}, f{50, 36};
  for (const GridCell& cell : {a, b, c}) At(cell, true);
  At(c, false);
  for (const GridCell& cell : {d, f}) At(cell, true);
  At(f, false);
  EXPECT_FALSE(RunUntilInputEnds());
  const std::set<GridCell> first = Union(StraightLine(a, b), StraightLine(b, c));
  ASSERT_EQ(CellsNotBase(), Union(first, StraightLine(d, f)));
  Key(ch::CtrlZ, scan::Z);
  RunTurns();
  EXPECT_EQ(CellsNotBase(), first) << "one Ctrl-Z takes back the second stroke whole";
  Key(ch::CtrlZ, scan::Z);
  RunTurns();
  EXPECT_EQ(CellsNotBase(), std::set<GridCell>{}) << "and the next the first";
}

// A stroke that leaves the picture between two readings paints up to its edge, and one that
// comes back paints from it; nothing is painted beside the picture.
TEST_F(MouseStrokes, AStrokeFollowsThePointerOffThePictureAndBack) {
  ASSERT_EQ(e().ImageWidth, 32);  // at zoom 5 the grid has room for 53 columns
  ASSERT_EQ(e().Zoom, 5);
  e().Image.bytes.fill(Base);
  RedrawScreen(e());
  e().ForeColour = 15;
  const GridCell a{20, 10}, beside{40, 12}, b{25, 20};
  At(a, true);
  At(beside, true);
  At(b, true);
  At(b, false);
  EXPECT_FALSE(RunUntilInputEnds());
  std::set<GridCell> expected;
  for (const GridCell& cell : Union(StraightLine(a, beside), StraightLine(beside, b)))
    if (cell.first < 32 && cell.second < 24) expected.insert(cell);
  ASSERT_TRUE(expected.contains({31, 11}) && expected.contains({31, 17})) << "both edges";
  EXPECT_EQ(CellsNotBase(), expected);
}

// In the palette editor a click on the picture only moves the cursor (its dot key means nothing
// there), and so does every cell a stroke passes.
TEST_F(MouseStrokes, InThePaletteEditorAStrokeOnlyMovesTheCursor) {
  BigPicture(5);
  Key(ch::Tab, scan::Tab);
  const GridCell a{2, 2}, b{40, 20};
  At(a, true);
  At(b, true);
  EXPECT_FALSE(RunUntilInputEnds());
  EXPECT_EQ(CellsNotBase(), std::set<GridCell>{});
  EXPECT_EQ(e().CursorX, b.first);
  EXPECT_EQ(e().CursorY, b.second);
}

}  // namespace
}  // namespace zorva::testing
