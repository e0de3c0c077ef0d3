#include "host/sdl/frame_presenter.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "host/sdl/window_notice.h"
#include "host/sdl/x11_framebuffer.h"
#include "host/sdl/x11_window.h"

namespace zorva::sdl {
namespace {

// The picture rows that show a band of screen rows.
void PictureRows(const RowBand& band, const ScreenLayout& layout, int* first, int* end) {
  *first = FirstPictureRow(band.begin, layout.height);
  *end = FirstPictureRow(band.end, layout.height);
}

// Faults in every page of the memory. One request for all of them takes two thirds of the
// time of touching them one by one; a kernel older than 5.14 refuses it.
void Populate(uint8_t* memory, size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t begin = reinterpret_cast<uintptr_t>(memory) & ~(page - 1);
  const uintptr_t end = reinterpret_cast<uintptr_t>(memory) + bytes;
  if (page > 0 && madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) == 0) {
    return;
  }
#endif
  std::memset(memory, 0, bytes);
}

void FillBlack(uint8_t* pixels, int pitch, const SDL_Rect& r, uint32_t black) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
    std::fill(row + r.x, row + r.x + r.w, black);
  }
}

}  // namespace

std::vector<SDL_Rect> BandRects(const ScreenLayout& layout, const std::vector<RowBand>& bands,
                                int width, int height) {
  const SDL_Rect window{0, 0, width, height};
  std::vector<SDL_Rect> rects;
  for (const RowBand& band : bands) {
    int first, end;
    PictureRows(band, layout, &first, &end);
    const SDL_Rect r{layout.x + band.left * layout.scale, layout.y + first,
                     (band.right - band.left) * layout.scale, end - first};
    SDL_Rect clipped;
    if (SDL_IntersectRect(&r, &window, &clipped)) rects.push_back(clipped);
  }
  return rects;
}

std::unique_ptr<FramePresenter> FramePresenter::Create(SDL_Window* window, std::string* error) {
  std::unique_ptr<FramePresenter> p(new FramePresenter(window));
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "wayland") != 0) {
    // Without this hint SDL backs the window surface with a GPU texture, which on most
    // machines means OpenGL through llvmpipe: dozens of threads and milliseconds of CPU per
    // frame. The hint is read once, when the first window surface is made.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Measured first: measuring waits for the touching below.
    p->Measure();
    p->shm_ = X11Framebuffer::Create(window, p->outputWidth_, p->outputHeight_);
    if (p->shm_) {
      // Fresh memory shared with the X server: the first touch of each page costs the first
      // frame milliseconds. Touched meanwhile, it is ready by the time the editor has drawn
      // its screen.
      p->warmUp_ = std::thread([fb = p->shm_.get()] { Populate(fb->Pixels(), fb->Bytes()); });
      return p;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface && surface->format->BytesPerPixel == 4) {
      auto* pixels = static_cast<uint8_t*>(surface->pixels);
      const size_t bytes = static_cast<size_t>(surface->pitch) * surface->h;
      p->warmUp_ = std::thread([pixels, bytes] { Populate(pixels, bytes); });
      return p;
    }
    if (!surface) {
      if (error) *error = std::string("cannot draw into the window: ") + SDL_GetError();
      return nullptr;
    }
    // A 16- or 24-bit display: the software renderer converts the texture as it copies.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    p->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  } else {
    // Wayland offers no software framebuffer; SDL's renderer is the way onto the screen.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    p->renderer_ = SDL_CreateRenderer(window, -1, 0);
  }
  if (!p->renderer_) {
    if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  p->Measure();
  return p;
}

FramePresenter::~FramePresenter() {
  Settle();
  shm_.reset();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

void FramePresenter::Settle() {
  if (warmUp_.joinable()) warmUp_.join();
}

void FramePresenter::Measure() {
  Settle();
  // On X11 the server's answer counts: it is what is on the screen, and events come in its
  // pixels. SDL's own figures may be those of a full screen the window never got.
  if (X11WindowSize(window_, &outputWidth_, &outputHeight_)) {
    windowWidth_ = outputWidth_;
    windowHeight_ = outputHeight_;
    return;
  }
  SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
  } else {
    SDL_GetWindowSizeInPixels(window_, &outputWidth_, &outputHeight_);
  }
}

void FramePresenter::WindowSize(int* width, int* height) const {
  *width = windowWidth_;
  *height = windowHeight_;
}

void FramePresenter::OutputSize(int* width, int* height) const {
  *width = outputWidth_;
  *height = outputHeight_;
}

ScreenLayout FramePresenter::Layout(bool squarePixels) const {
  int w = 0, h = 0;
  OutputSize(&w, &h);
  return LayoutScreen(w, h, squarePixels);
}

bool FramePresenter::Draw(const Vga& vga, const ScreenLayout& layout,
                          const std::vector<RowBand>& bands, bool full) {
  Settle();
  return renderer_ ? DrawToTexture(vga, layout) : DrawToSurface(vga, layout, bands, full);
}

// Where the scaled rows go: the X11 framebuffer of our own, else SDL's window surface.
struct FramePresenter::Target {
  uint8_t* pixels = nullptr;
  int pitch = 0, w = 0, h = 0;
  SDL_Surface* surface = nullptr;  // SDL's, to lock; null for our own
  uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) const {
    return surface ? SDL_MapRGB(surface->format, r, g, b) : X11Framebuffer::Colour(r, g, b);
  }
};

bool FramePresenter::TakeTarget(Target* t) {
  if (shm_ && (shm_->Width() != outputWidth_ || shm_->Height() != outputHeight_)) {
    // A new size of window, a new framebuffer; where none is to be had, SDL's from now on.
    shm_.reset();
    shm_ = X11Framebuffer::Create(window_, outputWidth_, outputHeight_);
  }
  if (shm_) {
    shm_->BeginDrawing();
    *t = Target{shm_->Pixels(), shm_->Pitch(), shm_->Width(), shm_->Height(), nullptr};
    return true;
  }
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s || s->format->BytesPerPixel != 4) return false;
  *t = Target{nullptr, s->pitch, s->w, s->h, s};
  return true;
}

bool FramePresenter::DrawToSurface(const Vga& vga, const ScreenLayout& layout,
                                   const std::vector<RowBand>& bands, bool full) {
  Target s;
  if (!TakeTarget(&s)) return false;
  Palette32 palette;
  for (int i = 0; i < 256; ++i) {
    const DacEntry d = vga.Dac(i);
    palette[i] = s.Colour(Widen6To8(d.red), Widen6To8(d.green), Widen6To8(d.blue));
  }
  if (s.surface && SDL_MUSTLOCK(s.surface) && SDL_LockSurface(s.surface) != 0) return false;
  if (s.surface) s.pixels = static_cast<uint8_t*>(s.surface->pixels);
  if (full) {
    const uint32_t black = s.Colour(0, 0, 0);
    const SDL_Rect borders[4] = {
        {0, 0, s.w, layout.y},
        {0, layout.y + layout.height, s.w, s.h - layout.y - layout.height},
        {0, layout.y, layout.x, layout.height},
        {layout.x + layout.width, layout.y, s.w - layout.x - layout.width, layout.height}};
    const SDL_Rect all{0, 0, s.w, s.h};
    for (const SDL_Rect& r : borders) {
      SDL_Rect on;
      if (SDL_IntersectRect(&r, &all, &on)) FillBlack(s.pixels, s.pitch, on, black);
    }
  }
  const std::vector<RowBand> all = {RowBand{}};
  const std::vector<RowBand>& todo = full ? all : bands;
  const bool fits = layout.x >= 0 && layout.y >= 0 && layout.x + layout.width <= s.w &&
                    layout.y + layout.height <= s.h;
  uint8_t* pixels = s.pixels;
  for (const RowBand& band : todo) {
    int first, end;
    PictureRows(band, layout, &first, &end);
    if (fits) {
      ScaleRows(vga, palette, layout, first, end,
                pixels + static_cast<std::ptrdiff_t>(layout.y) * s.pitch + layout.x * 4, s.pitch,
                band.left, band.right);
      continue;
    }
    // A window below its minimum size: scale whole rows aside and copy the part that is on the
    // window (sent as the band's part).
    scratch_.resize(static_cast<size_t>(layout.width) * layout.height);
    ScaleRows(vga, palette, layout, first, end, scratch_.data(), layout.width * 4);
    const int x0 = std::max(0, layout.x), x1 = std::min(s.w, layout.x + layout.width);
    for (int j = std::max(first, -layout.y); j < std::min(end, s.h - layout.y); ++j) {
      if (x0 >= x1) break;
      std::memcpy(pixels + static_cast<std::ptrdiff_t>(layout.y + j) * s.pitch + x0 * 4,
                  &scratch_[static_cast<size_t>(j) * layout.width + (x0 - layout.x)],
                  static_cast<size_t>(x1 - x0) * 4);
    }
  }
  if (!notice_.empty() && fits) {
    const PixelArea picture{pixels + static_cast<std::ptrdiff_t>(layout.y) * s.pitch + layout.x * 4,
                            s.pitch, layout.width, layout.height};
    DrawNotice(notice_, NoticeScale(layout.height), s.Colour(255, 255, 255), s.Colour(0, 0, 0),
               picture);
  }
  if (s.surface && SDL_MUSTLOCK(s.surface)) SDL_UnlockSurface(s.surface);
  return true;
}

bool FramePresenter::DrawToTexture(const Vga& vga, const ScreenLayout& layout) {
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
  if (!notice_.empty()) {
    const PixelArea picture{static_cast<uint8_t*>(pixels), pitch, layout.width, layout.height};
    DrawNotice(notice_, NoticeScale(layout.height), 0xffffffffu, 0xff000000u, picture);
  }
  SDL_UnlockTexture(texture_);
  return true;
}

void FramePresenter::Show(const ScreenLayout& layout, const std::vector<RowBand>& bands,
                          bool full) {
  Settle();
  if (renderer_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_) {
      const SDL_Rect dst{layout.x, layout.y, layout.width, layout.height};
      SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
    return;
  }
  if (shm_) {
    const std::vector<SDL_Rect> all = {{0, 0, shm_->Width(), shm_->Height()}};
    shm_->Send(full ? all : BandRects(layout, bands, shm_->Width(), shm_->Height()));
    return;
  }
  if (full) {
    SDL_UpdateWindowSurface(window_);
    return;
  }
  // Within the window and within SDL's framebuffer, which can be larger than the window.
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return;
  const std::vector<SDL_Rect> rects =
      BandRects(layout, bands, std::min(outputWidth_, s->w), std::min(outputHeight_, s->h));
  if (!rects.empty())
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace zorva::sdl
