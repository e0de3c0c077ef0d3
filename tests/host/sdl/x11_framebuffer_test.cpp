// The window's own framebuffer on a real X server: what it sends is what another client reads
// back from the window, only the parts sent change, and drawing waits for the server only when
// nothing read since the last frame says the server has taken it.
#include "host/sdl/x11_framebuffer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "host/sdl/x11_window.h"
#include "support/sdl_x11_window.h"

// Last: Xlib's macros clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zorva::sdl {
namespace {

class X11FramebufferTest : public testing::SdlX11WindowTest {
 protected:
  void SetUp() override {
    SdlX11WindowTest::SetUp();
    if (HasFatalFailure()) return;
    fb_ = X11Framebuffer::Create(window_, 64, 48);
    ASSERT_NE(fb_, nullptr);
  }
  void TearDown() override {
    fb_.reset();
    SdlX11WindowTest::TearDown();
  }

  void Fill(const SDL_Rect& r, uint32_t colour) {
    fb_->BeginDrawing();
    for (int y = r.y; y < r.y + r.h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(fb_->Pixels() + y * fb_->Pitch());
      for (int x = r.x; x < r.x + r.w; ++x) row[x] = colour;
    }
  }

  // The window's pixel as another client reads it, once the server has taken what was sent.
  unsigned long Read(int x, int y) {
    XSync(other_, False);
    Drain();
    int w = 0, h = 0;
    X11WindowSize(window_, &w, &h);  // a round trip on the framebuffer's connection
    XImage* image = XGetImage(other_, X11WindowId(window_), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return ~0ul;
    const unsigned long p = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return p;
  }

  std::unique_ptr<X11Framebuffer> fb_;
};

TEST_F(X11FramebufferTest, WhatIsSentIsWhatTheWindowShowsAndOnlyThat) {
  Fill({0, 0, 64, 48}, X11Framebuffer::Colour(0x12, 0x34, 0x56));
  fb_->Send({{0, 0, 64, 48}});
  EXPECT_EQ(Read(0, 0), 0x123456u);
  EXPECT_EQ(Read(63, 47), 0x123456u);
  // Drawn everywhere, sent for one band of rows only.
  Fill({0, 0, 64, 48}, X11Framebuffer::Colour(0xff, 0, 0x80));
  fb_->Send({{0, 10, 64, 5}});
  EXPECT_EQ(Read(5, 9), 0x123456u);
  EXPECT_EQ(Read(5, 10), 0xff0080u);
  EXPECT_EQ(Read(63, 14), 0xff0080u);
  EXPECT_EQ(Read(5, 15), 0x123456u);
}

TEST_F(X11FramebufferTest, DrawingWaitsOnlyWhenNothingReadSaysTheFrameWasTaken) {
  Fill({0, 0, 64, 48}, 0);
  fb_->Send({{0, 0, 64, 48}});
  // Nothing read from the server since: drawing now must wait for it.
  fb_->BeginDrawing();
  EXPECT_EQ(fb_->Waits(), 1);
  fb_->Send({{0, 0, 64, 48}});
  // A reply read after the frame was sent (an event would do the same) says it was taken.
  int w = 0, h = 0;
  ASSERT_TRUE(X11WindowSize(window_, &w, &h));
  fb_->BeginDrawing();
  EXPECT_EQ(fb_->Waits(), 1);
  // Nothing sent since the last drawing: nothing to wait for.
  fb_->BeginDrawing();
  EXPECT_EQ(fb_->Waits(), 1);
}

}  // namespace
}  // namespace zorva::sdl
