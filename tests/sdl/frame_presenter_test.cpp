// The presenter drawing into a real (dummy-driver) window: read back, the window must show the
// screen where the layout says, and black around it.
#include "host/sdl/frame_presenter.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <vector>

#include "host/sdl/frame_scaler.h"

namespace zorva::sdl {
namespace {

// Starts SDL's video for each test and shuts it down after. The test fills a Vga with a known
// picture, has a FramePresenter draw it in both aspect modes, and compares every window pixel with
// the colour that WindowToScreen and ArgbPalette lead to.
class FramePresenterTest : public testing::Test {
 protected:
  void SetUp() override {
    // Must come before the init, which is when SDL picks its driver.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }
};

TEST_F(FramePresenterTest, WindowShowsTheScaledScreenInsideBlackBorders) {
  Vga vga;
  // | 1 keeps blue above 0, so none of these colours is black and the picture cannot pass for
  // border.
  for (int i = 1; i < 256; ++i) vga.SetColour(i, i & 63, 63 - (i & 63), (i >> 2) | 1);
  for (int y = 0; y < VisibleHeight; ++y) {
    // Uses colours 1 to 255, never 0, which the loop above leaves unset.
    for (int x = 0; x < VisibleWidth; ++x)
      vga.PutPixel(x, y, static_cast<uint8_t>(1 + (x + 3 * y) % 255));
  }
  const std::array<uint32_t, 256> argb = ArgbPalette(vga);
  for (bool square : {false, true}) {
    SCOPED_TRACE(square ? "square" : "4:3");
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 700, 500, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    std::string error;
    std::unique_ptr<FramePresenter> p = FramePresenter::Create(window, &error);
    ASSERT_NE(p, nullptr) << error;
    const ScreenLayout layout = p->Layout(square);
    ASSERT_EQ(layout.scale, 2);
    ASSERT_TRUE(p->Update(vga, layout));
    p->Render(layout);

    std::vector<uint32_t> shown(700 * 500);
    ASSERT_EQ(SDL_RenderReadPixels(p->Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(),
                                   700 * 4),
              0)
        << SDL_GetError();
    // Counted and checked once, as a wrong layout could otherwise print up to 350000 failures.
    int wrong = 0;
    for (int wy = 0; wy < 500; ++wy) {
      for (int wx = 0; wx < 700; ++wx) {
        const bool inside = wx >= layout.x && wx < layout.x + layout.width && wy >= layout.y &&
                            wy < layout.y + layout.height;
        uint32_t want = 0xFF000000u;
        if (inside) {
          const ScreenPixel s = WindowToScreen(layout, wx, wy);
          want = argb[vga.GetPixel(s.x, s.y)];
        }
        // Alpha is forced to opaque, so only red, green and blue are compared.
        if ((shown[wy * 700 + wx] | 0xFF000000u) != want) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
    // The presenter goes first, while the window it draws into still exists.
    p.reset();
    SDL_DestroyWindow(window);
  }
}

}  // namespace
}  // namespace zorva::sdl
