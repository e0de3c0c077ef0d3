// A fixture for tests of the window host's X11 parts: an Xvfb of the test's own, SDL's video on
// it, one 64x48 SDL window, shown, and another client's connection to look at it from outside.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "support/xvfb_server.h"

// Last: Xlib's macros clash with names in the headers above.
#include <X11/Xlib.h>

namespace zorva::testing {

class SdlX11WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(server_.display().empty()) << server_.error();
    setenv("DISPLAY", server_.display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("t", 0, 0, 64, 48, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    other_ = XOpenDisplay(server_.display().c_str());
    ASSERT_NE(other_, nullptr);
    Drain();
  }
  void TearDown() override {
    if (other_) XCloseDisplay(other_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unsetenv("SDL_VIDEODRIVER");
  }

  // Lets SDL take every event that has come.
  static void Drain() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
  }

  XvfbServer server_;
  SDL_Window* window_ = nullptr;
  Display* other_ = nullptr;
};

}  // namespace zorva::testing
