#include "host/sdl/frame_presenter.h"

#include "host/sdl/frame_scaler.h"

namespace zorva::sdl {

std::unique_ptr<FramePresenter> FramePresenter::Create(SDL_Window* window, std::string* error) {
  // Without the framebuffer hint the "software" renderer silently draws through OpenGL
  // (llvmpipe on most machines): dozens of threads and milliseconds of CPU per frame.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<FramePresenter>(new FramePresenter(renderer));
}

FramePresenter::~FramePresenter() {
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
}

ScreenLayout FramePresenter::Layout(bool squarePixels) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return LayoutScreen(w, h, squarePixels);
}

bool FramePresenter::Update(const Vga& vga, const ScreenLayout& layout) {
  if (!texture_ || textureWidth_ != layout.width || textureHeight_ != layout.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 layout.width, layout.height);
    if (!texture_) return false;
    textureWidth_ = layout.width;
    textureHeight_ = layout.height;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
  ScaleScreen(vga, layout, pixels, pitch);
  SDL_UnlockTexture(texture_);
  return true;
}

void FramePresenter::Render(const ScreenLayout& layout) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (texture_) {
    const SDL_Rect dst{layout.x, layout.y, layout.width, layout.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace zorva::sdl
