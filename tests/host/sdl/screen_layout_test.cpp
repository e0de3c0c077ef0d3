#include "host/sdl/screen_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorva::sdl {
namespace {

TEST(LayoutScreenTest, LargestWholeScaleCentredInTheWindow) {
  struct Case {
    int w, h;
    bool square;
    ScreenLayout want;  // scale, x, y, width, height
  };
  for (const Case& c : std::vector<Case>{
           {640, 480, false, {2, 0, 0, 640, 480}},
           {640, 480, true, {2, 0, 40, 640, 400}},
           {1024, 768, false, {3, 32, 24, 960, 720}},
           {1024, 768, true, {3, 32, 84, 960, 600}},
           {1920, 1080, false, {4, 320, 60, 1280, 960}},
           {1920, 1080, true, {5, 160, 40, 1600, 1000}},
           {700, 2000, false, {2, 30, 760, 640, 480}},  // width decides
           {959, 479, false, {1, 319, 119, 320, 240}},  // one short of scale 2 in height
           {200, 100, false, {1, -60, -70, 320, 240}},  // below the minimum: cut, not shrunk
       }) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.square ? " square" : " 4:3"));
    const ScreenLayout l = LayoutScreen(c.w, c.h, c.square);
    EXPECT_EQ(l.scale, c.want.scale);
    EXPECT_EQ(l.x, c.want.x);
    EXPECT_EQ(l.y, c.want.y);
    EXPECT_EQ(l.width, c.want.width);
    EXPECT_EQ(l.height, c.want.height);
  }
}

// Every screen row gets at least `scale` window rows (1.2 times that on average with 4:3), in
// order, so no row is lost or shown out of place.
TEST(ScreenRowAtTest, EveryScreenRowShownAndInOrder) {
  for (int height : {200, 400, 240, 480, 720, 960, 1200}) {
    SCOPED_TRACE(height);
    std::vector<int> rowsPerScreenRow(200, 0);
    int previous = 0;
    for (int j = 0; j < height; ++j) {
      const int row = ScreenRowAt(j, height);
      ASSERT_GE(row, previous);
      ASSERT_LT(row, 200);
      ++rowsPerScreenRow[row];
      previous = row;
    }
    const int scale = height % 240 == 0 ? height / 240 : height / 200;
    for (int r = 0; r < 200; ++r) EXPECT_GE(rowsPerScreenRow[r], scale) << r;
  }
}

// A screenshot of the window scaled down by sampling pixel centres (what ImageMagick's -sample
// does, as the window test compares) gives back the screen exactly.
TEST(ScreenRowAtTest, SamplingPixelCentresGivesBackEachRow) {
  for (int height : {200, 240, 400, 480, 600, 720, 960, 1000, 1920}) {
    SCOPED_TRACE(height);
    for (int y = 0; y < 200; ++y) {
      const int sampled = static_cast<int>((y + 0.5) * height / 200);
      EXPECT_EQ(ScreenRowAt(sampled, height), y);
    }
  }
}

TEST(FirstPictureRowTest, BoundsTheRowsThatShowEachScreenRow) {
  for (int height : {200, 240, 400, 480, 720, 1000, 1200}) {
    SCOPED_TRACE(height);
    EXPECT_EQ(FirstPictureRow(0, height), 0);
    EXPECT_EQ(FirstPictureRow(200, height), height);
    for (int r = 0; r < 200; ++r) {
      for (int j = FirstPictureRow(r, height); j < FirstPictureRow(r + 1, height); ++j) {
        ASSERT_EQ(ScreenRowAt(j, height), r) << "picture row " << j;
      }
    }
  }
}

TEST(WindowToScreenTest, PixelsInsideMapToTheirScreenPixel) {
  const ScreenLayout l = LayoutScreen(1024, 768, false);  // scale 3 at (32, 24), 960x720
  struct Case {
    int wx, wy;
    ScreenPixel want;
  };
  for (const Case& c : std::vector<Case>{
           {32, 24, {0, 0}},
           {34, 26, {0, 0}},
           {35, 27, {1, 0}},  // column 1 starts 3 pixels in
           {32 + 959, 24 + 719, {319, 199}},
           {32 + 480, 24 + 360, {160, 100}},
           {32, 24 + 3, {0, 0}},  // 3.6 window rows per screen row at scale 3
           {32, 24 + 4, {0, 1}},
       }) {
    SCOPED_TRACE(testing::Message() << c.wx << "," << c.wy);
    const ScreenPixel p = WindowToScreen(l, c.wx, c.wy);
    EXPECT_EQ(p.x, c.want.x);
    EXPECT_EQ(p.y, c.want.y);
  }
}

TEST(WindowToScreenTest, ClicksInTheBordersCountAsTheNearestEdge) {
  const ScreenLayout l = LayoutScreen(1024, 768, true);  // scale 3 at (32, 84), 960x600
  struct Case {
    int wx, wy;
    ScreenPixel want;
  };
  for (const Case& c : std::vector<Case>{
           {0, 0, {0, 0}},
           {-40, -40, {0, 0}},  // events during a drag can lie outside the window
           {1023, 767, {319, 199}},
           {5000, 5000, {319, 199}},
           {10, 84 + 300, {0, 100}},
           {1000, 84 + 300, {319, 100}},
           {32 + 480, 20, {160, 0}},
           {32 + 480, 700, {160, 199}},
       }) {
    SCOPED_TRACE(testing::Message() << c.wx << "," << c.wy);
    const ScreenPixel p = WindowToScreen(l, c.wx, c.wy);
    EXPECT_EQ(p.x, c.want.x);
    EXPECT_EQ(p.y, c.want.y);
  }
}

}  // namespace
}  // namespace zorva::sdl
