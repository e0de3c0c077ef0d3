// The previews: the whole display memory compared with a screen built here from where the
// picture must land, and the key that ends a preview, which is not carried out but stays in
// KeyScan for the rest of the turn.
#include "editor/screen/previews.h"

#include <gtest/gtest.h>

#include <array>

#include "editor/device/keyboard.h"
#include "editor/screen/redraw.h"
#include "support/editor_fixture.h"
#include "support/screen_match.h"

namespace zorva::testing {
namespace {

using Surface = std::array<uint8_t, SurfaceWidth * SurfaceHeight>;

// Every pixel of the test picture differs from its neighbours in both directions and none is
// colour 0, so a picture drawn one pixel off, or a pixel missing, shows.
uint8_t PixelAt(int x, int y) { return static_cast<uint8_t>(1 + (x * 7 + y * 31) % 251); }

class PreviewTest : public EditorTest {
 protected:
  void SetUp() override { Start(); }

  void Picture(int w, int h) {
    e().ImageWidth = static_cast<int16_t>(w);
    e().ImageHeight = static_cast<int16_t>(h);
    for (int y = 0; y < MaxSide; ++y)
      for (int x = 0; x < MaxSide; ++x) e().Image.at(x, y) = PixelAt(x, y);
  }
  // The cursor on (x, y) with the view following it, and the loop waiting for a key.
  void PlaceCursor(int x, int y) {
    e().CursorX = static_cast<int16_t>(x);
    e().CursorY = static_cast<int16_t>(y);
    e().KeyChar = e().KeyScan = 0;  // the redraw's FollowCursor acts on the last key
    RedrawScreen(e());
    RunTurns();
  }
  // The preview's key, run up to where it waits for the key that ends it.
  void Preview(uint8_t scan) {
    Key(0, scan);
    RunTurns();
  }
};

// The picture at (left, top), on colour 0 everywhere else.
Surface CentredScreen(int w, int h, int left, int top) {
  Surface px{};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[(top + y) * SurfaceWidth + left + x] = PixelAt(x, y);
  return px;
}

// Tiles start every w pixels while they start left of x 320, and every h pixels while they
// start above y 200. The last tile of a row goes on into the hidden columns 320..383 and is
// cut at the surface's edge.
Surface TiledScreen(int w, int h) {
  Surface px{};
  const int lastTile = (VisibleWidth - 1) / w * w;
  for (int y = 0; y < SurfaceHeight; ++y)
    for (int x = 0; x < SurfaceWidth; ++x) {
      const int tile = x < lastTile ? x / w * w : lastTile;
      if (x - tile < w) px[y * SurfaceWidth + x] = PixelAt(x - tile, y % h);
    }
  return px;
}

TEST_F(PreviewTest, CentredShowsThePictureAtItsRealSizeInTheMiddle) {
  struct Case {
    int w, h, left, top;
  };
  const Case cases[] = {
      {1, 1, 160, 100},    // one pixel at (160, 100)
      {32, 24, 144, 88},   // the start-up size
      {100, 7, 110, 97},   //
      {161, 161, 80, 20},  // the largest: x 80..240, y 20..180
      {2, 161, 159, 20},   //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    Picture(c.w, c.h);
    Preview(scan::Alt0);
    EXPECT_TRUE(SameScreen(e().vga, CentredScreen(c.w, c.h, c.left, c.top)));
  }
}

TEST_F(PreviewTest, TiledRepeatsThePictureOverTheWholeScreen) {
  const std::array<int, 2> sizes[] = {{1, 1}, {32, 24}, {100, 7}, {161, 161}, {7, 100}};
  for (auto [w, h] : sizes) {
    SCOPED_TRACE(::testing::Message() << w << "x" << h);
    Picture(w, h);
    Preview(scan::AltMinus);
    EXPECT_TRUE(SameScreen(e().vga, TiledScreen(w, h)));
  }
}

TEST_F(PreviewTest, TilesOfAPicture100WideStartEvery100Pixels) {
  Picture(100, 7);
  Preview(scan::AltMinus);
  for (int y : {0, 6, 7, 199}) {
    for (int tx : {0, 100, 200, 300}) EXPECT_EQ(Screen(tx, y), PixelAt(0, y % 7)) << tx;
    EXPECT_EQ(Screen(319, y), PixelAt(19, y % 7)) << "the last tile's 20th column";
    EXPECT_EQ(Screen(383, y), PixelAt(83, y % 7)) << "the hidden columns go on with it";
  }
  // The rest of the last tile is dropped, not drawn at the start of the next row.
  for (int x = 0; x < 16; ++x) EXPECT_EQ(Screen(x, 1), PixelAt(x, 1)) << x;
}

TEST_F(PreviewTest, OneColourPictureTiledFillsTheVisibleScreen) {
  Picture(1, 1);
  e().Image.at(0, 0) = 201;
  Preview(scan::AltMinus);
  for (int y = 0; y < VisibleHeight; ++y)
    for (int x = 0; x < VisibleWidth; ++x) ASSERT_EQ(Screen(x, y), 201) << x << "," << y;
}

TEST_F(PreviewTest, TheKeyThatEndsItIsNotCarriedOut) {
  struct Case {
    const char* what;
    uint8_t preview, ch, scan;
  };
  const Case cases[] = {
      {"x after the centred preview", scan::Alt0, 'x', scan::X},
      {"an arrow after the tiled preview", scan::AltMinus, 0, scan::Right},
      {"F1 after the centred preview", scan::Alt0, 0, scan::F1},
  };
  Picture(100, 100);
  PlaceCursor(60, 50);
  const auto editorScreen = e().vga.Surface();
  const auto picture = e().Image;
  const int16_t viewX = e().ViewX, viewY = e().ViewY;
  ASSERT_GT(viewX, 0) << "the view follows the cursor";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Key(0, c.preview);
    Key(c.ch, c.scan);
    EditorTurn(e());
    EXPECT_EQ(e().KeyChar, c.ch) << "the key stays for the rest of the turn";
    EXPECT_EQ(e().KeyScan, c.scan);
    EXPECT_FALSE(KeyAvailable(e()));
    EXPECT_TRUE(SamePicture(e().Image, picture));
    EXPECT_EQ(e().CursorX, 60);
    EXPECT_EQ(e().CursorY, 50);
    EXPECT_EQ(e().ViewX, viewX);
    EXPECT_EQ(e().ViewY, viewY);
    RunTurns();
    EXPECT_TRUE(SameScreen(e().vga, editorScreen)) << "the editor screen is back as it was";
  }
}

TEST_F(PreviewTest, EndedWithAJumpKeyTheCursorJumps) {
  struct Case {
    uint8_t preview, scan;
    int x, y;
  };
  const Case cases[] = {
      {scan::Alt0, scan::CtrlHome, 0, 0},
      {scan::AltMinus, scan::CtrlHome, 0, 0},
      {scan::Alt0, scan::CtrlEnd, 99, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.scan));
    Picture(100, 100);
    PlaceCursor(60, 50);
    ASSERT_GT(e().ViewX, 0);
    Key(0, c.preview);
    Key(0, c.scan);
    RunTurns();
    EXPECT_EQ(e().CursorX, c.x);
    EXPECT_EQ(e().CursorY, c.y);
    EXPECT_EQ(e().ViewX, c.x == 0 ? 0 : 100 - e().MaxViewColumns);
    EXPECT_EQ(e().ViewY, c.y == 0 ? 0 : 100 - e().MaxViewRows);
  }
}

TEST_F(PreviewTest, EndedWithAShiftDirectionKeyItDrawsWhileMoving) {
  // The rest of the turn sees Shift and the direction: the cell under the cursor is painted
  // and the cursor moves one cell, as for a keypad key that the loop did not carry out.
  Picture(32, 24);
  e().ForeColour = 40;
  PlaceCursor(5, 5);
  Key(0, scan::Alt0);
  Key(0, scan::Right, shift_flag::LeftShift);
  EditorTurn(e());
  EXPECT_EQ(e().Image.at(5, 5), 40);
  EXPECT_EQ(e().Image.at(6, 5), PixelAt(6, 5));
  EXPECT_EQ(e().CursorX, 6);
}

}  // namespace
}  // namespace zorva::testing
