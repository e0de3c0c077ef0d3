// Shows the emulated screen in the window. Normally the scaled rows go straight into a
// software framebuffer (on X11 one of the host's own, x11_framebuffer.h; elsewhere SDL's window
// surface), and only the part that changed is sent to the display: a cursor step costs a few
// cells, not the whole window. Where the window system has no such framebuffer (Wayland) or it
// is not 32 bits a pixel, an SDL renderer shows a texture instead.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "editor/core/vga.h"
#include "host/sdl/frame_scaler.h"
#include "host/sdl/screen_layout.h"
#include "host/sdl/x11_framebuffer.h"

namespace zorva::sdl {

// The parts of a window of width x height that show these bands of screen rows: what is sent
// to the display when only they changed.
std::vector<SDL_Rect> BandRects(const ScreenLayout& layout, const std::vector<RowBand>& bands,
                                int width, int height);

class FramePresenter {
 public:
  // Chooses the way to draw before anything is drawn; nullptr with SDL's reason.
  static std::unique_ptr<FramePresenter> Create(SDL_Window* window, std::string* error);
  ~FramePresenter();
  FramePresenter(const FramePresenter&) = delete;
  FramePresenter& operator=(const FramePresenter&) = delete;

  // Takes the window's size anew: call it whenever the window may have changed (a window
  // event, full screen on or off). The size is the one the window really has on the screen,
  // which is not always the one SDL reports.
  void Measure();
  // The window's size as last measured, in event units and in pixels (the two differ on
  // high-DPI screens), and the picture's place in it.
  void WindowSize(int* width, int* height) const;
  void OutputSize(int* width, int* height) const;
  ScreenLayout Layout(bool squarePixels) const;

  // Draws these bands of screen rows (all rows and the black borders when full) into the
  // window, then shows them. The renderer path always draws everything.
  bool Draw(const Vga& vga, const ScreenLayout& layout, const std::vector<RowBand>& bands,
            bool full);
  void Show(const ScreenLayout& layout, const std::vector<RowBand>& bands, bool full);
  // Waits until the display has what was shown (SDL's own ways wait after every frame).
  void AwaitDisplay() {
    if (shm_) shm_->AwaitServer();
  }

  // A line drawn over the frames that follow, on the window's pixels (empty: none). The
  // caller draws them full while it is there, as a band of rows would cut through it.
  void SetNotice(std::string text) { notice_ = std::move(text); }

  bool UsesWindowSurface() const { return renderer_ == nullptr; }

  // Waits until the window's framebuffer is ready to draw into (it is touched on a thread of
  // its own at start-up). Every call above does so itself; call it before anything that can
  // replace the framebuffer, such as a change to or from full screen.
  void Settle();

 private:
  struct Target;
  explicit FramePresenter(SDL_Window* window) : window_(window) {}
  bool TakeTarget(Target* target);
  bool DrawToSurface(const Vga& vga, const ScreenLayout& layout, const std::vector<RowBand>& bands,
                     bool full);
  bool DrawToTexture(const Vga& vga, const ScreenLayout& layout);

  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  int windowWidth_ = 0, windowHeight_ = 0;  // event units
  int outputWidth_ = 0, outputHeight_ = 0;  // pixels
  std::unique_ptr<X11Framebuffer> shm_;
  std::thread warmUp_;
  std::vector<uint32_t> scratch_;
  std::string notice_;  // the picture, when the window is too small to hold it
};

}  // namespace zorva::sdl
