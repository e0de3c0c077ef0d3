/*
 * Places the cursor by hand, runs FollowCursor and checks where the cursor and the view end up.
 * FollowCursor wraps a cursor that left the picture, carries out the jump keys found in KeyScan
 * and scrolls the view. At zoom 5 the grid holds 53 columns and 33 rows, which is where the
 * expected view positions come from.
 */
#include "editor/screen/follow_cursor.h"

#include <gtest/gtest.h>

#include "editor/screen/grid.h"
#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

class FollowCursorTest : public EditorTest {
 protected:
  void SetUp() override { Start(); }
  void Picture(int w, int h, int zoom = 5) {
    e().ImageWidth = static_cast<int16_t>(w);
    e().ImageHeight = static_cast<int16_t>(h);
    e().Zoom = static_cast<int16_t>(zoom);
    // The view goes back to the origin because an earlier case may have left it scrolled. Only the
    // size changes here; the picture's cells keep their colours.
    e().ViewX = e().ViewY = 0;
    ComputeViewSize(e());
  }
  // A key's scan code as the last key, then FollowCursor and the grid's recomputation, as a
  // turn of the editor loop does.
  void Follow(uint8_t keyScan = 0) {
    // The default 0 also wipes a jump key left by an earlier call, which FollowCursor would
    // otherwise carry out again.
    e().KeyScan = keyScan;
    FollowCursor(e());
    ComputeViewSize(e());
  }
};

// A picture that fits the grid never scrolls, wherever the cursor goes, and is shown whole.
TEST_F(FollowCursorTest, PicturesThatFitNeverScroll) {
  struct Case {
    int w, h, zoom;
  };
  for (const Case& c : {Case{32, 24, 5}, Case{161, 161, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " at zoom " << c.zoom);
    Picture(c.w, c.h, c.zoom);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        e().CursorX = static_cast<int16_t>(x);
        e().CursorY = static_cast<int16_t>(y);
        Follow();
        ASSERT_EQ(e().ViewX, 0) << "cursor at " << x << "," << y;
        ASSERT_EQ(e().ViewY, 0) << "cursor at " << x << "," << y;
      }
    EXPECT_EQ(e().LastViewColumn, c.w - 1);
    EXPECT_EQ(e().LastViewRow, c.h - 1);
  }
}

TEST_F(FollowCursorTest, ScrollingKeepsTwoColumnsBeyondTheCursor) {
  Picture(100, 24);
  e().CursorX = 50;
  Follow();
  EXPECT_EQ(e().ViewX, 0);
  e().CursorX = 51;
  Follow();
  EXPECT_EQ(e().ViewX, 1);
  // LastViewColumn counts from the view's left edge, so the rightmost picture column shown is 1 +
  // 52 = 53, two beyond the cursor.
  EXPECT_EQ(e().ViewX + e().LastViewColumn - e().CursorX, 2);
  // Near the right edge the margin gives way: at x 98 a view starting at 48 would show column 100,
  // which does not exist, so it stays at 47.
  for (int x = 52; x < 100; ++x) {
    e().CursorX = static_cast<int16_t>(x);
    Follow();
    EXPECT_LE(e().CursorX, e().ViewX + e().LastViewColumn);
    EXPECT_LE(e().ViewX + e().LastViewColumn, 99);
  }
  EXPECT_EQ(e().ViewX, 100 - 53);
}

TEST_F(FollowCursorTest, WrapsAtTheEdges) {
  struct Case {
    int w, h;
    int cx, cy;
    // No wanted ViewY is needed, since 24 rows fit the grid.
    int wantX, wantY, wantViewX;
  };
  const Case cases[] = {
      {32, 24, -1, 0, 31, 0, 0}, {100, 24, -1, 0, 99, 0, 100 - 53}, {32, 24, 32, 5, 0, 5, 0},
      {32, 24, 3, -1, 3, 23, 0}, {32, 24, 3, 24, 3, 0, 0},
  };
  for (const Case& c : cases) {
    Picture(c.w, c.h);
    e().CursorX = static_cast<int16_t>(c.cx);
    e().CursorY = static_cast<int16_t>(c.cy);
    e().RedrawPending = false;
    Follow();
    EXPECT_EQ(e().CursorX, c.wantX);
    EXPECT_EQ(e().CursorY, c.wantY);
    EXPECT_EQ(e().ViewX, c.wantViewX);
    EXPECT_TRUE(e().RedrawPending);
  }
}

TEST_F(FollowCursorTest, JumpKeys) {
  Picture(120, 100);
  // The jumps build on each other: each one starts where the last left the cursor, so their order
  // matters.
  e().CursorX = 40, e().CursorY = 30;
  Follow(scan::CtrlEnd);
  EXPECT_EQ(e().CursorX, 119);
  EXPECT_EQ(e().CursorY, 99);
  EXPECT_EQ(e().ViewX, 120 - 53);
  EXPECT_EQ(e().ViewY, 100 - 33);
  Follow(scan::CtrlLeft);
  EXPECT_EQ(e().CursorX, 0);
  EXPECT_EQ(e().CursorY, 99);
  EXPECT_EQ(e().ViewX, 0);
  Follow(scan::CtrlRight);
  EXPECT_EQ(e().CursorX, 119);
  Follow(scan::CtrlHome);
  EXPECT_EQ(e().CursorX, 0);
  EXPECT_EQ(e().CursorY, 0);
  EXPECT_EQ(e().ViewX, 0);
  EXPECT_EQ(e().ViewY, 0);
}

TEST_F(FollowCursorTest, ScrollWhileAKeyWaitsIsRememberedForLater) {
  // The loop defers the redraw while keys wait; the scroll must not lose the request.
  Picture(100, 24);
  e().CursorX = 51;
  e().RedrawPending = false;
  // No turn runs after this, so the key is still waiting when the view scrolls.
  Key('x', scan::X);
  Follow();
  EXPECT_EQ(e().ViewX, 1) << "the view scrolls";
  EXPECT_TRUE(e().RedrawPending);
}

}  // namespace
}  // namespace zorva::testing
