#include "editor/device/mouse.h"

#include <gtest/gtest.h>

#include "editor/device/keyboard.h"
#include "editor/screen/layout.h"
#include "editor/screen/redraw.h"
#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

constexpr uint8_t L = shift_flag::LeftShift, R = shift_flag::RightShift;

// The input wait with a mouse on the start-up screen (32x24 picture at zoom 5).
class MouseTest : public EditorTest {
 protected:
  MouseTest() { host.mouse_present = true; }
  void SetUp() override { Start(); }

  void Mouse(int x, int y, bool left = false, bool right = false) {
    host.mouse.push_back({2 * x, y, left, right});
  }
  // Runs the wait until something is queued or the mouse input is used up.
  void Wait() {
    try {
      WaitForInput(e());
    } catch (const HostInputEnded&) {
    }
  }
  std::string Pending() const { return editor->PendingKeys; }
  static std::string Pairs(std::initializer_list<std::pair<char, char>> pairs) {
    std::string s;
    for (auto [c, k] : pairs) s += {c, k};
    return s;
  }
};

TEST_F(MouseTest, LeftClickOnTheGridMovesTheCursorAndQueuesX) {
  e().Image.at(4, 3) = 77;
  Mouse(1 + 4 * 5 + 2, 5 + 3 * 5 + 4, true);
  Wait();
  EXPECT_EQ(e().CursorX, 4);
  EXPECT_EQ(e().CursorY, 3);
  EXPECT_EQ(Pending(), Pairs({{'x', 0}}));
  EXPECT_EQ(host.delayed_ms, 50) << "a queued pair is followed by the 50 ms pause";
}

TEST_F(MouseTest, ClicksPickColoursFromTheScreen) {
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

TEST_F(MouseTest, ShiftDragQueuesOnePairPerNewCell) {
  for (auto [flags, letter] : {std::pair{L, 'l'}, std::pair{R, 'm'}}) {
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

TEST_F(MouseTest, ShiftRightClickOnTheCursorCellQueuesNothing) {
  host.held_flags = L;
  Mouse(3, 7, false, true);
  Wait();
  EXPECT_EQ(Pending(), "");
  host.held_flags = R;
  Mouse(8, 7, false, true);
  Wait();
  EXPECT_EQ(Pending(), Pairs({{'s', 0}}));
}

TEST_F(MouseTest, ClickUsesTheScrolledView) {
  e().ImageWidth = 100;
  e().ViewX = 20;
  RedrawScreen(e());
  ASSERT_EQ(e().ViewX, 20);
  Mouse(11, 7, true);
  Wait();
  EXPECT_EQ(e().CursorX, 22);
}

// Clicks on the grid side that fall on no picture cell are ignored.
TEST_F(MouseTest, ClicksBesideThePictureChangeNothing) {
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

TEST_F(MouseTest, TheCrossIsErasedBeforeTheWaitEnds) {
  const Vga before = e().vga;
  Mouse(100, 100);
  Mouse(2, 198);  // arms partly off the visible screen
  Wait();
  EXPECT_TRUE(SameScreen(e().vga, before));
  EXPECT_FALSE(e().Cross.drawn);
}

// The window shows the desktop's pointer whenever the editor shows no cross of its own: the
// host must hear of each. The cross is up while the loop waits, never while a prompt reads.
TEST_F(MouseTest, TheHostKnowsWhenTheCrossIsShown) {
  Mouse(100, 100);
  Mouse(101, 100);
  Wait();
  EXPECT_EQ(host.waits_with_cross, 2);
  EXPECT_FALSE(host.mouse_cross) << "erased when the wait ends";

  Key(0, scan::F3);  // the load prompt, then Esc
  Key(ch::Esc, scan::Esc);
  Mouse(50, 50);
  RunTurns();
  EXPECT_GT(host.waits_with_cross, 2) << "the loop's wait tracks the mouse";
  EXPECT_EQ(host.reads_with_cross, 0) << "keys are read with the cross erased";
  EXPECT_FALSE(host.mouse_cross);
}

TEST_F(MouseTest, QueuedPairsComeBeforeTypedKeys) {
  QueueKey(e(), 'x', 0);
  host.Type('a', scan::A);
  GetCommandKey(e(), false);
  EXPECT_EQ(e().KeyChar, 'x');
  GetCommandKey(e(), true);
  EXPECT_EQ(e().KeyChar, 'a');
  EXPECT_EQ(e().KeyScan, scan::A);
}

TEST(MouseAbsent, WaitReturnsOnlyForAKey) {
  TestHost host;
  MemoryFiles files;
  Editor e(host, files);
  host.mouse.push_back({10, 10, true, false});
  host.Type('q', scan::Q);
  WaitForInput(e);
  EXPECT_EQ(host.mouse.size(), 1u) << "no mouse reading without a driver";
  EXPECT_TRUE(e.PendingKeys.empty());
}

// Drawing and the mouse read one geometry: at every zoom, the centre of every cell the grid
// draws shows that cell's pixel and maps back to it, and a click on the centre of every swatch
// picks the swatch's colour.
TEST_F(MouseTest, TheCentreOfEveryDrawnCellAndSwatchMapsBackToIt) {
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

}  // namespace
}  // namespace zorva::testing
