// Shows the emulated screen in the window through SDL's software renderer: the scaled frame
// goes into a streaming texture the size of the picture, which is copied 1:1 into the middle
// of the black window.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "editor/device/vga.h"
#include "host/sdl/screen_layout.h"

namespace zorva::sdl {

class FramePresenter {
 public:
  // Sets the software-rendering hints before the renderer is made; nullptr with SDL's reason.
  static std::unique_ptr<FramePresenter> Create(SDL_Window* window, std::string* error);
  ~FramePresenter();
  FramePresenter(const FramePresenter&) = delete;
  FramePresenter& operator=(const FramePresenter&) = delete;

  // The layout for the renderer's present output size.
  ScreenLayout Layout(bool squarePixels) const;
  // Converts and scales the screen into the texture (made anew when the layout's size changed).
  bool Update(const Vga& vga, const ScreenLayout& layout);
  // Clears the borders, copies the texture and presents the frame.
  void Render(const ScreenLayout& layout);

  SDL_Renderer* Renderer() const { return renderer_; }

 private:
  explicit FramePresenter(SDL_Renderer* renderer) : renderer_(renderer) {}

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
};

}  // namespace zorva::sdl
