/*
 * Draws notices into plain memory and checks each pixel against an expectation worked out from the
 * font's glyph bits, so the box position, margins, ink and clipping are all tested without a
 * window. The notice's lifetime is tested apart from the drawing, with the time passed in as a
 * number instead of being waited for.
 */
#include "host/sdl/window_notice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "editor/device/font.h"

namespace zorva::sdl {
namespace {

constexpr uint32_t Frame = 0x00336699, Ink = 0x00ffffff, Paper = 0x00000000, Beyond = 0x00abcdef;

// A frame of width x height inside rows that are wider, so a stray write past the right edge
// shows as a changed pixel there.
struct Frame32 {
  // The 7 spare columns past the width hold Beyond and the visible ones Frame, so a write over the
  // right edge and one outside the box can be told apart.
  Frame32(int w, int h)
      : width(w), height(h), stride(w + 7), pixels(static_cast<size_t>(stride) * h, Beyond) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) At(x, y) = Frame;
  }
  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * stride + x]; }
  PixelArea Area() {
    // The area takes its stride in bytes, and a pixel is four of them.
    return {reinterpret_cast<uint8_t*>(pixels.data()), stride * 4, width, height};
  }
  // These stay declared before pixels: members are initialised in this order, and the buffer's
  // size is computed from stride.
  int width, height, stride;
  std::vector<uint32_t> pixels;
};

TEST(WindowNotice, TextInTheFontOnPaperAlongTheBottomOverTheFrame) {
  constexpr int Scale = 2;
  Frame32 f(320, 100);
  const NoticeBox box = DrawNotice("A7", Scale, Ink, Paper, f.Area());
  // Two characters and half a character of paper around them.
  EXPECT_EQ(box.x, 0);
  EXPECT_EQ(box.width, 2 * 16 + 2 * 8);
  EXPECT_EQ(box.height, 16 + 2 * 8);
  EXPECT_EQ(box.y, 100 - box.height);
  int inked = 0;
  for (int y = 0; y < f.height; ++y) {
    for (int x = 0; x < f.width; ++x) {
      const bool inBox = x < box.width && y >= box.y;
      if (!inBox) {
        ASSERT_EQ(f.At(x, y), Frame) << "outside the band at " << x << "," << y;
        continue;
      }
      // Which glyph pixel this is, if any.
      const int gx = (x - 8) / Scale, gy = (y - box.y - 8) / Scale;
      // The x and y tests can't be left to gx and gy: division rounds towards zero, so x = 7 gives
      // gx = -1 / 2 = 0, which would pass for the first glyph column.
      const bool inText = x >= 8 && y >= box.y + 8 && gx < 16 && gy < 8;
      bool ink = false;
      if (inText) ink = (Glyph(gx < 8 ? 'A' : '7')[gy] & (0x80 >> (gx % 8))) != 0;
      ASSERT_EQ(f.At(x, y), ink ? Ink : Paper) << "at " << x << "," << y;
      inked += ink;
    }
  }
  // Without this, blank glyphs would satisfy the loop above, since it takes its expectation from
  // the same font.
  EXPECT_GT(inked, 40) << "the glyphs drew little ink";
  for (int y = 0; y < f.height; ++y)
    for (int x = f.width; x < f.stride; ++x) ASSERT_EQ(f.At(x, y), Beyond);
}

TEST(WindowNotice, LongTextIsCutAtTheRightEdgeAndATinyAreaGetsNothing) {
  Frame32 wide(50, 40);
  const NoticeBox box =
      DrawNotice("cannot write zorva-20261221-080000.png", 1, Ink, Paper, wide.Area());
  EXPECT_EQ(box.width, 50);
  bool inkNearEdge = false;
  for (int y = 0; y < wide.height; ++y) {
    for (int x = wide.width; x < wide.stride; ++x) ASSERT_EQ(wide.At(x, y), Beyond);
    // At scale 1 the margin is 4 pixels, so text may fill columns 4 to 45 of the 50.
    for (int x = 46; x < 50; ++x) EXPECT_NE(wide.At(x, y), Ink) << "ink in the right margin";
    for (int x = 38; x < 46; ++x) inkNearEdge |= wide.At(x, y) == Ink;
  }
  EXPECT_TRUE(inkNearEdge) << "the text stops short of the edge";

  Frame32 tiny(100, 15);  // one line needs 16 rows at scale 1
  EXPECT_EQ(DrawNotice("x", 1, Ink, Paper, tiny.Area()).height, 0);
  for (uint32_t p : tiny.pixels) ASSERT_TRUE(p == Frame || p == Beyond);
}

TEST(WindowNotice, ShownForTwoSecondsOnTheCallersClock) {
  WindowNotice notice;
  EXPECT_FALSE(notice.Visible(0));
  const int64_t t = 5'000'000;
  notice.Show("Screenshot a.png", t);
  EXPECT_TRUE(notice.Visible(t));
  EXPECT_EQ(notice.Remaining(t + 500'000), 1'500'000);
  EXPECT_TRUE(notice.Visible(t + 1'999'999));
  EXPECT_FALSE(notice.Visible(t + 2'000'000));
  EXPECT_EQ(notice.Remaining(t + 2'000'000), 0);
  // A second notice starts its two seconds anew.
  notice.Show("Screenshot b.png", t + 1'900'000);
  // The first notice would have ended at t + 2'000'000; the second lasts until t + 3'900'000.
  EXPECT_TRUE(notice.Visible(t + 3'000'000));
  EXPECT_EQ(notice.Text(), "Screenshot b.png");
}

TEST(WindowNotice, ScaleFollowsThePicturesPixels) {
  EXPECT_EQ(NoticeScale(100), 1);
  EXPECT_EQ(NoticeScale(200), 1);
  // 599 rows hold the 200-row picture twice, not quite three times: the scale rounds down.
  EXPECT_EQ(NoticeScale(599), 2);
  EXPECT_EQ(NoticeScale(800), 4);
}

}  // namespace
}  // namespace zorva::sdl
