#include "editor/session/mouse_clicks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/files/recovery_record.h"
#include "editor/screen/layout.h"
#include "editor/screen/redraw.h"
#include "editor/session/startup.h"
#include "support/mouse_fixture.h"

namespace zorva::testing {
namespace {

// What clicks mean, through the device's wait of an editor that start-up gave them to.
using MouseClicks = MouseTest;

TEST_F(MouseClicks, LeftClickOnTheGridMovesTheCursorAndQueuesX) {
  e().Image.at(4, 3) = 77;
  Mouse(1 + 4 * 5 + 2, 5 + 3 * 5 + 4, true);
  Wait();
  EXPECT_EQ(e().CursorX, 4);
  EXPECT_EQ(e().CursorY, 3);
  EXPECT_EQ(Pending(), Pairs({{'x', 0}}));
  EXPECT_EQ(host.delayed_ms, 50) << "a queued pair is followed by the 50 ms pause";
}

TEST_F(MouseClicks, ClicksPickColoursFromTheScreen) {
  struct Case {
    const char* what;
    int x, y;
    bool left, right;
    uint8_t fore, back;
  };
  // Swatch of colour 8*3+2 = 26 at (271 + 12, 5 + 18); the panel frame at (270, 100) is drawn
  // in the frame colour 129 of the default palette.
  const Case cases[] = {
      {"left on a swatch", 284, 24, true, false, 26, 0},
      {"left on the panel frame", 319, 100, true, false, 129, 0},
      {"right on a swatch", 284, 24, false, true, 15, 26},
      {"right on the grid", 12, 12, false, true, 55, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    e().ForeColour = 15;
    e().BackColour = 0;
    e().PendingKeys.clear();
    e().vga.FillBox(1, 5, 20, 20, 55);
    Mouse(c.x, c.y, c.left, c.right);
    Wait();
    EXPECT_EQ(e().ForeColour, c.fore);
    EXPECT_EQ(e().BackColour, c.back);
    EXPECT_EQ(Pending(), std::string("\x09\x09\x09\x09"));
    EXPECT_TRUE(e().RedrawPending);
  }
}

TEST_F(MouseClicks, ShiftDragQueuesOnePairPerNewCell) {
  for (auto [flags, letter] :
       {std::pair{shift_flag::LeftShift, 'l'}, std::pair{shift_flag::RightShift, 'm'}}) {
    SCOPED_TRACE(letter);
    e().CursorX = e().CursorY = 0;
    host.held_flags = flags;
    std::string all;
    Mouse(3, 7, true);  // the cursor's own cell: nothing
    for (int cell = 1; cell <= 3; ++cell) Mouse(3 + 5 * cell, 7, true);
    for (int pass = 0; pass < 4; ++pass) {
      Wait();
      all += Pending();
      e().PendingKeys.clear();
    }
    EXPECT_EQ(all, Pairs({{letter, 0}, {letter, 0}, {letter, 0}}));
    EXPECT_EQ(e().CursorX, 3);
  }
}

TEST_F(MouseClicks, ShiftRightClickOnTheCursorCellQueuesNothing) {
  host.held_flags = shift_flag::LeftShift;
  Mouse(3, 7, false, true);
  Wait();
  EXPECT_EQ(Pending(), "");
  host.held_flags = shift_flag::RightShift;
  Mouse(8, 7, false, true);
  Wait();
  EXPECT_EQ(Pending(), Pairs({{'s', 0}}));
}

// The buttons let go within one wait: the next Shift press counts as a change even on the
// cursor's own cell, which a press held on from the wait's start does not.
TEST_F(MouseClicks, AShiftPressAfterTheButtonsWereLetGoCountsAsAChange) {
  host.held_flags = shift_flag::LeftShift;
  Mouse(3, 7, true);  // the cursor's own cell, held from the start: nothing
  Mouse(3, 7);        // let go
  Mouse(3, 7, true);  // pressed again on the same cell
  Wait();
  EXPECT_EQ(Pending(), Pairs({{'l', 0}}));
  EXPECT_EQ(e().CursorX, 0);
  EXPECT_EQ(e().CursorY, 0);
}

TEST_F(MouseClicks, ClickUsesTheScrolledView) {
  e().ImageWidth = 100;
  e().ViewX = 20;
  RedrawScreen(e());
  ASSERT_EQ(e().ViewX, 20);
  Mouse(11, 7, true);
  Wait();
  EXPECT_EQ(e().CursorX, 22);
}

// Clicks on the grid side that fall on no picture cell are ignored.
TEST_F(MouseClicks, ClicksBesideThePictureChangeNothing) {
  const int points[][2] = {{0, 10}, {10, 4}, {10, 2}, {200, 10}, {10, 150}, {265, 190}};
  for (auto [x, y] : points) {
    SCOPED_TRACE(::testing::Message() << x << "," << y);
    Mouse(x, y, true);
    Wait();
    EXPECT_EQ(Pending(), "");
    EXPECT_EQ(e().CursorX, 0);
    EXPECT_EQ(e().CursorY, 0);
  }
}

// Drawing and the mouse read one geometry: at every zoom, the centre of every cell the grid
// draws shows that cell's pixel and maps back to it, and a click on the centre of every swatch
// picks the swatch's colour.
TEST_F(MouseClicks, TheCentreOfEveryDrawnCellAndSwatchMapsBackToIt) {
  e().ImageWidth = e().ImageHeight = MaxSide;
  for (int y = 0; y < MaxSide; ++y)
    for (int x = 0; x < MaxSide; ++x) e().Image.at(x, y) = static_cast<uint8_t>(x * 3 + y * 7);
  for (int zoom = 1; zoom <= 9; ++zoom) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    e().Zoom = static_cast<int16_t>(zoom);
    // A scrolled view where the picture is larger than the grid, with the cursor inside it.
    e().ViewX = e().ViewY = zoom == 1 ? 0 : 20;
    e().CursorX = e().CursorY = e().ViewX + 5;
    RedrawScreen(e());
    const layout::ViewSize view =
        layout::ComputeViewSize(zoom, e().ViewX, e().ViewY, e().ImageWidth, e().ImageHeight);
    ASSERT_EQ(view.LastViewColumn, e().LastViewColumn) << "the grid drew this view";
    for (int r = 0; r <= view.LastViewRow; ++r)
      for (int c = 0; c <= view.LastViewColumn; ++c) {
        const int x = layout::CellX(c, zoom) + zoom / 2, y = layout::CellY(r, zoom) + zoom / 2;
        ASSERT_EQ(Screen(x, y), e().Image.at(e().ViewX + c, e().ViewY + r)) << c << "," << r;
        const auto cell = layout::CellUnder(x, y, zoom, view);
        ASSERT_TRUE(cell && cell->column == c && cell->row == r) << c << "," << r;
      }
    // And through the real wait, at the corners and the middle of the view.
    for (auto [c, r] : {std::pair{0, 0},
                        {int(view.LastViewColumn), int(view.LastViewRow)},
                        {view.LastViewColumn / 2, view.LastViewRow / 2}}) {
      Mouse(layout::CellX(c, zoom) + zoom / 2, layout::CellY(r, zoom) + zoom / 2, true);
      Wait();
      EXPECT_EQ(e().CursorX, e().ViewX + c);
      EXPECT_EQ(e().CursorY, e().ViewY + r);
      e().PendingKeys.clear();
    }
  }
  for (int i = 0; i < 256; ++i) {
    Mouse(layout::SwatchX(i) + layout::SwatchSize / 2, layout::SwatchY(i) + layout::SwatchSize / 2,
          true);
    Wait();
    ASSERT_EQ(e().ForeColour, i);
    e().PendingKeys.clear();
  }
}

// A run continued from a recovery file is started apart from a new one: its clicks mean what
// they always do.
TEST(RecoveredMouseClicks, AClickOnACellMovesTheCursorAndQueuesX) {
  TestHost host;
  MemoryFiles files;
  host.mouse_present = true;
  std::vector<uint8_t> record;
  {
    Editor ended(host, files);
    StartEditor(ended, {});
    record = RecoveryBytes(ended, 0);
  }
  Editor e(host, files);
  std::optional<PaletteEditorCall> call;
  std::string why;
  ASSERT_TRUE(RestoreRecovery(record, e, &call, &why)) << why;
  StartRecoveredEditor(e);
  host.mouse.push_back({2 * (1 + 3 * 5 + 2), 5 + 2 * 5 + 2, true, false});  // cell (3, 2)
  try {
    WaitForInput(e);
  } catch (const HostInputEnded&) {
  }
  EXPECT_EQ(e.CursorX, 3);
  EXPECT_EQ(e.CursorY, 2);
  EXPECT_EQ(e.PendingKeys, std::string("x", 2));
}

}  // namespace
}  // namespace zorva::testing
