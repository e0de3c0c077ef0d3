// The presenter drawing into a real (dummy-driver) window, read back from the window's own
// framebuffer: the screen where the layout says, black around it, and only the rows asked for.
#include "host/sdl/frame_presenter.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <vector>

namespace zorva::sdl {
namespace {

class FramePresenterTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (int i = 1; i < 256; ++i) vga_.SetColour(i, i & 63, 63 - (i & 63), (i >> 2) | 1);
    for (int y = 0; y < VisibleHeight; ++y) {
      for (int x = 0; x < VisibleWidth; ++x) {
        vga_.PutPixel(x, y, static_cast<uint8_t>(1 + (x + 3 * y) % 255));
      }
    }
  }
  void TearDown() override {
    presenter_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }

  void Open(int w, int h) {
    window_ = SDL_CreateWindow("t", 0, 0, w, h, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    std::string error;
    presenter_ = FramePresenter::Create(window_, &error);
    ASSERT_NE(presenter_, nullptr) << error;
    ASSERT_TRUE(presenter_->UsesWindowSurface());
  }

  // What the window shows at (x, y), as 8-bit red, green, blue.
  uint32_t Shown(int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    const uint32_t p = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                          y * s->pitch + x * 4);
    uint8_t r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return uint32_t{r} << 16 | uint32_t{g} << 8 | b;
  }

  uint32_t Expected(const Vga& vga, int screenX, int screenY) {
    const DacEntry d = vga.Dac(vga.GetPixel(screenX, screenY));
    return uint32_t{Widen6To8(d.red)} << 16 | uint32_t{Widen6To8(d.green)} << 8 | Widen6To8(d.blue);
  }

  // Window pixels that do not show what `vga` holds under them (black outside the picture).
  int Wrong(const Vga& vga, const ScreenLayout& layout, int w, int h) {
    int wrong = 0;
    for (int wy = 0; wy < h; ++wy) {
      for (int wx = 0; wx < w; ++wx) {
        const bool inside = wx >= layout.x && wx < layout.x + layout.width && wy >= layout.y &&
                            wy < layout.y + layout.height;
        uint32_t want = 0;
        if (inside) {
          const ScreenPixel s = WindowToScreen(layout, wx, wy);
          want = Expected(vga, s.x, s.y);
        }
        if (Shown(wx, wy) != want) ++wrong;
      }
    }
    return wrong;
  }

  Vga vga_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<FramePresenter> presenter_;
};

TEST_F(FramePresenterTest, AFullDrawShowsTheScaledScreenInsideBlackBorders) {
  for (bool square : {false, true}) {
    SCOPED_TRACE(square ? "square" : "4:3");
    Open(700, 500);
    const ScreenLayout layout = presenter_->Layout(square);
    ASSERT_EQ(layout.scale, 2);
    ASSERT_TRUE(presenter_->Draw(vga_, layout, {}, true));
    presenter_->Show(layout, {}, true);
    EXPECT_EQ(Wrong(vga_, layout, 700, 500), 0);
    presenter_.reset();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
}

// Only the bands asked for are redrawn, each with all of its picture rows: a change outside
// them stays unseen until it is asked for.
TEST_F(FramePresenterTest, ABandDrawRedrawsExactlyThoseRows) {
  Open(1024, 768);  // scale 3 in 4:3: 3.6 picture rows per screen row, uneven edges
  const ScreenLayout layout = presenter_->Layout(false);
  ASSERT_TRUE(presenter_->Draw(vga_, layout, {}, true));
  const Vga before = vga_;
  for (int y = 0; y < VisibleHeight; ++y) {
    for (int x = 0; x < VisibleWidth; ++x) vga_.PutPixel(x, y, static_cast<uint8_t>(255 - x % 200));
  }
  ASSERT_TRUE(presenter_->Draw(vga_, layout, {{61, 64}, {199, 200}}, false));
  int wrong = 0;
  for (int wy = layout.y; wy < layout.y + layout.height; ++wy) {
    for (int wx = layout.x; wx < layout.x + layout.width; wx += 7) {
      const ScreenPixel s = WindowToScreen(layout, wx, wy);
      const bool redrawn = (s.y >= 61 && s.y < 64) || s.y == 199;
      if (Shown(wx, wy) != Expected(redrawn ? vga_ : before, s.x, s.y)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(FramePresenterTest, AWindowBelowTheMinimumShowsTheMiddleOfThePicture) {
  Open(300, 200);  // scale 1, picture at (-10, -20)
  const ScreenLayout layout = presenter_->Layout(false);
  ASSERT_EQ(layout.x, -10);
  ASSERT_EQ(layout.y, -20);
  ASSERT_TRUE(presenter_->Draw(vga_, layout, {}, true));
  EXPECT_EQ(Wrong(vga_, layout, 300, 200), 0);
}

}  // namespace
}  // namespace zorva::sdl
