// Only what changed is converted, scaled and sent: the rows a change touches, joined into bands
// when close, and in them the columns from the first change to the last; everything when the
// palette changed or the window lost its content; and the bands become exactly the window
// pixels that show them, drawn and sent, nothing else.
#include "host/sdl/shown_frame.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "host/sdl/frame_presenter.h"

namespace zorva::sdl {

bool operator==(const RowBand& a, const RowBand& b) {
  return a.begin == b.begin && a.end == b.end && a.left == b.left && a.right == b.right;
}
void PrintTo(const RowBand& b, std::ostream* out) {
  *out << "rows [" << b.begin << ", " << b.end << ") columns [" << b.left << ", " << b.right << ")";
}

namespace {

void FillScreen(Vga& vga) {
  for (int i = 1; i < 256; ++i) vga.SetColour(i, i & 63, 63 - (i & 63), (i >> 2) | 1);
  for (int y = 0; y < VisibleHeight; ++y) {
    for (int x = 0; x < VisibleWidth; ++x) {
      vga.PutPixel(x, y, static_cast<uint8_t>(1 + (x + 3 * y) % 255));
    }
  }
}

TEST(ShownFrameTest, ChangedRowsBecomeBandsJoinedWhenClose) {
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> pixels;  // (x, y) of each pixel that changes
    std::vector<RowBand> bands;
  } cases[] = {
      {"nothing", {}, {}},
      {"rows 10 to 12", {{10, 10}, {11, 11}, {12, 12}}, {{10, 13, 10, 13}}},
      {"the first and the last row", {{0, 0}, {319, 199}}, {{0, 1, 0, 1}, {199, 200, 319, 320}}},
      {"seven rows between: one band", {{10, 10}, {18, 18}}, {{10, 19, 10, 19}}},
      {"eight rows between: two bands", {{10, 10}, {19, 19}}, {{10, 11, 10, 11}, {19, 20, 19, 20}}},
      {"both ends of one row", {{5, 30}, {300, 30}}, {{30, 31, 5, 301}}},
      {"a cursor step and the info line",
       {{44, 40}, {47, 41}, {40, 48}, {51, 49}, {150, 190}, {170, 197}},
       {{40, 50, 40, 52}, {190, 198, 150, 171}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Vga vga;
    FillScreen(vga);
    ShownFrame shown;
    shown.Shown(vga);
    for (const auto& [x, y] : c.pixels) vga.PutPixel(x, y, 0);
    const FrameUpdate update = shown.Changes(vga);
    EXPECT_FALSE(update.full);
    EXPECT_EQ(update.bands, c.bands);
  }
}

// A partial update takes just its bands: a row that changed outside them is still to be shown.
TEST(ShownFrameTest, AnUpdateOfSomeBandsLeavesTheOtherChangesToCome) {
  Vga vga;
  FillScreen(vga);
  ShownFrame shown;
  shown.Shown(vga);
  vga.PutPixel(3, 10, 0);
  vga.PutPixel(3, 100, 0);
  shown.Shown(vga, FrameUpdate{false, {{10, 11, 3, 4}}});
  const FrameUpdate rest = shown.Changes(vga);
  EXPECT_FALSE(rest.full);
  EXPECT_EQ(rest.bands, (std::vector<RowBand>{{100, 101, 3, 4}}));
}

// A row drawn over and back (the mouse cross, on every pass of the input wait) is no change;
// the next real change to it, or to a row never compared, is still seen.
TEST(ShownFrameTest, ARowDrawnBackIsNoChangeAndItsNextChangeIsSeen) {
  Vga vga;
  FillScreen(vga);
  ShownFrame shown;
  shown.Shown(vga);
  const uint8_t was = vga.GetPixel(7, 60);
  vga.PutPixel(7, 60, 0);
  vga.PutPixel(7, 60, was);
  EXPECT_TRUE(shown.Changes(vga).Empty());
  EXPECT_TRUE(shown.Changes(vga).Empty());
  vga.PutPixel(8, 60, 0);
  vga.FillBox(20, 150, 3, 2, 0);
  EXPECT_EQ(shown.Changes(vga).bands, (std::vector<RowBand>{{60, 61, 8, 9}, {150, 152, 20, 23}}));
}

// The columns past 320 of the emulated surface never show: a change there sends nothing.
TEST(ShownFrameTest, AChangeOutsideTheVisibleScreenIsNoChange) {
  Vga vga;
  FillScreen(vga);
  ShownFrame shown;
  shown.Shown(vga);
  vga.PutPixel(VisibleWidth + 5, 100, 0);
  EXPECT_TRUE(shown.Changes(vga).Empty());
}

TEST(ShownFrameTest, EverythingWhenNeverShownForgottenOrThePaletteChanged) {
  Vga vga;
  FillScreen(vga);
  ShownFrame shown;
  EXPECT_TRUE(shown.Changes(vga).full);  // nothing shown yet
  shown.Shown(vga);
  ASSERT_TRUE(shown.Changes(vga).Empty());

  vga.SetColour(200, 1, 2, 3);  // one entry, used or not: all rows may show it
  EXPECT_TRUE(shown.Changes(vga).full);
  shown.Shown(vga);
  ASSERT_TRUE(shown.Changes(vga).Empty());

  shown.Forget();
  EXPECT_TRUE(shown.Changes(vga).full);
}

// A change in screen rows 10..12 of a 960x720 window (3.6 window rows a screen row): the window
// rows 36..46 that show them are converted and scaled, and only they are sent.
class ChangedRowsInTheWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("t", 0, 0, 960, 720, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    std::string error;
    presenter_ = FramePresenter::Create(window_, &error);
    ASSERT_NE(presenter_, nullptr) << error;
    ASSERT_TRUE(presenter_->UsesWindowSurface());
  }
  void TearDown() override {
    presenter_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }

  // Window rows where some pixel is no longer the marker.
  std::vector<int> RowsRedrawn(uint32_t marker) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    std::vector<int> rows;
    for (int y = 0; y < s->h; ++y) {
      const auto* p =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        if (p[x] != marker) {
          rows.push_back(y);
          break;
        }
      }
    }
    return rows;
  }

  // Shows vga whole, lets change alter it, paints every window pixel marker_ (a colour no
  // screen pixel has) and draws what the shown frame finds changed: what the draw rewrote is
  // what is no longer the marker.
  FrameUpdate DrawChangeOverMarker(Vga& vga, const ScreenLayout& layout,
                                   const std::function<void(Vga&)>& change) {
    ShownFrame shown;
    EXPECT_TRUE(presenter_->Draw(vga, layout, {}, true));
    shown.Shown(vga);
    change(vga);
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    marker_ = SDL_MapRGB(s->format, 1, 254, 3);
    SDL_FillRect(s, nullptr, marker_);
    const FrameUpdate update = shown.Changes(vga);
    EXPECT_FALSE(update.full);
    EXPECT_TRUE(presenter_->Draw(vga, layout, update.bands, update.full));
    return update;
  }

  SDL_Window* window_ = nullptr;
  std::unique_ptr<FramePresenter> presenter_;
  uint32_t marker_ = 0;
};

TEST_F(ChangedRowsInTheWindowTest, OnlyTheWindowRowsOfTheChangedScreenRowsAreDrawnAndSent) {
  Vga vga;
  FillScreen(vga);
  const ScreenLayout layout = presenter_->Layout(false);
  ASSERT_EQ(layout.scale, 3);
  ASSERT_EQ(layout.height, 720);
  const FrameUpdate update = DrawChangeOverMarker(vga, layout, [](Vga& v) {
    for (int y = 10; y <= 12; ++y) {
      for (int x = 0; x < VisibleWidth; ++x) v.PutPixel(x, y, static_cast<uint8_t>(255 - x % 200));
    }
  });

  std::vector<int> expected;
  for (int y = 36; y < 47; ++y) expected.push_back(y);
  EXPECT_EQ(RowsRedrawn(marker_), expected);
  const std::vector<SDL_Rect> sent = BandRects(layout, update.bands, 960, 720);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].x, 0);
  EXPECT_EQ(sent[0].y, 36);
  EXPECT_EQ(sent[0].w, 960);
  EXPECT_EQ(sent[0].h, 11);
}

// Two changed screen pixels side by side: the 6x4 window pixels that show them (scale 3; screen
// row 50 is window rows 180..183) are drawn and sent, and nothing else of those rows.
TEST_F(ChangedRowsInTheWindowTest, OnlyTheChangedColumnsOfTheRowsAreDrawnAndSent) {
  Vga vga;
  FillScreen(vga);
  const ScreenLayout layout = presenter_->Layout(false);
  const FrameUpdate update = DrawChangeOverMarker(vga, layout, [](Vga& v) {
    v.PutPixel(100, 50, 0);
    v.PutPixel(101, 50, 0);
  });

  SDL_Surface* s = SDL_GetWindowSurface(window_);
  int inside = 0, outside = 0;
  for (int y = 0; y < s->h; ++y) {
    const auto* p =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if (p[x] == marker_) continue;
      ((x >= 300 && x < 306 && y >= 180 && y < 184) ? inside : outside) += 1;
    }
  }
  EXPECT_EQ(inside, 24);
  EXPECT_EQ(outside, 0);
  const std::vector<SDL_Rect> sent = BandRects(layout, update.bands, 960, 720);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].x, 300);
  EXPECT_EQ(sent[0].y, 180);
  EXPECT_EQ(sent[0].w, 6);
  EXPECT_EQ(sent[0].h, 4);
}

TEST(BandRectsTest, BandsAreClippedToTheWindow) {
  // Scale 1 in a 300x200 window: the picture hangs 10 pixels over each side, 20 over top and
  // bottom, so the first and last screen rows are off the window.
  const ScreenLayout layout = LayoutScreen(300, 200, false);
  ASSERT_EQ(layout.x, -10);
  ASSERT_EQ(layout.y, -20);
  const std::vector<SDL_Rect> rects = BandRects(layout, {{0, 5}, {100, 101}, {199, 200}}, 300, 200);
  ASSERT_EQ(rects.size(), 1u);  // rows 0..4 are picture rows 0..5, above the window
  EXPECT_EQ(rects[0].x, 0);
  EXPECT_EQ(rects[0].w, 300);
  EXPECT_EQ(rects[0].y, FirstPictureRow(100, 240) - 20);
  EXPECT_EQ(rects[0].h, FirstPictureRow(101, 240) - FirstPictureRow(100, 240));
}

}  // namespace
}  // namespace zorva::sdl
