// The window's framebuffer on X11: memory shared with the X server (MIT-SHM), sent on SDL's
// own display connection. SDL's window surface is the same kind of memory, but SDL waits for
// the server after every frame it sends (XSync): a round trip and a sleep of the process for
// each frame, which at a hundred keys a second is a good part of what the window costs. Here
// a frame is sent and flushed only. The one thing that needs the server to have read a frame
// is drawing into the memory again; the connection already tells how far the server has got
// (every event it reads carries the number of the last request the server took), so the wait
// is made only when nothing read since says the last frame was taken, which while keys arrive
// is almost never. Xlib's types stay in the source file, with their macros.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zorva::sdl {

class X11Framebuffer {
 public:
  // A framebuffer of width x height 32-bit pixels for the window; nullptr where there is none
  // to be had: not an X11 window, a display without MIT-SHM or not on this machine, or
  // pixels that are not 8 bits of red, green and blue in 32 (SDL's own surface serves then).
  static std::unique_ptr<X11Framebuffer> Create(SDL_Window* window, int width, int height);
  ~X11Framebuffer();
  X11Framebuffer(const X11Framebuffer&) = delete;
  X11Framebuffer& operator=(const X11Framebuffer&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Pitch() const { return width_ * 4; }
  // Where to draw; call BeginDrawing first each time.
  uint8_t* Pixels() const { return pixels_; }
  size_t Bytes() const { return static_cast<size_t>(Pitch()) * height_; }
  static uint32_t Colour(uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
  }

  // Waits, if it must, until the server has read the frame sent last.
  void BeginDrawing();
  // Sends these parts of the framebuffer to the window, at the same place.
  void Send(const std::vector<SDL_Rect>& rects);
  // Waits until the server has taken every frame sent (its pixels are on the window).
  void AwaitServer();

  // How many times BeginDrawing had to ask the server (for the tests).
  int Waits() const { return waits_; }

 private:
  struct Connection;
  X11Framebuffer() = default;

  std::unique_ptr<Connection> x_;
  uint8_t* pixels_ = nullptr;
  int width_ = 0, height_ = 0;
  unsigned long lastSent_ = 0;  // the request number of the last frame sent, 0: none
  int waits_ = 0;
};

}  // namespace zorva::sdl
