// What showing the editor costs, side by side in one run. First the editor's own full redraw
// (RedrawScreen of a 161x161 picture) at zoom 1 and zoom 5 on the emulated screen; then what
// the SDL window host costs per presented frame at several window sizes: the DAC's
// conversion, the scaled rows drawn into the window's framebuffer and shown, whole and for a
// cursor step's few rows, side by side with SDL's software renderer stretching a 320x200
// texture. (The real editor's CPU while typed to is bench/typing_bench.sh's.)
// Meant for an X server (Xvfb): `xvfb-run -s "-screen 0 1920x1080x24" build/bench/screen_bench`.
#if __has_include(<SDL.h>)

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/vga.h"
#include "host/sdl/frame_presenter.h"
#include "host/sdl/frame_scaler.h"
#include "redraw_timing.h"

namespace {

void RedrawCosts() {
  const double zoom1 = zorva::bench::RedrawMicroseconds(1, 2000);
  const double zoom5 = zorva::bench::RedrawMicroseconds(5, 2000);
  std::printf(
      "RedrawScreen, 161x161 picture, microseconds: zoom 1 %.1f | zoom 5 %.1f | ratio %.2f\n\n",
      zoom1, zoom5, zoom5 / zoom1);
}

using Clock = std::chrono::steady_clock;
using zorva::Vga;
using zorva::sdl::FramePresenter;
using zorva::sdl::RowBand;
using zorva::sdl::ScreenLayout;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void FillScreen(Vga& vga) {
  for (int i = 0; i < 256; ++i) vga.SetColour(i, i & 63, (i * 5) & 63, (i >> 2) & 63);
  for (int y = 0; y < zorva::VisibleHeight; ++y) {
    for (int x = 0; x < zorva::VisibleWidth; ++x) vga.PutPixel(x, y, static_cast<uint8_t>(x ^ y));
  }
}

void PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
}

struct FrameCost {
  double draw = 0, show = 0;
  double Whole() const { return draw + show; }
};

constexpr int kFrames = 300;

// The host's own path: scaled rows straight into the window's framebuffer, then shown; either
// whole, or only the bands a cursor step changes (the cell rows and the info line).
FrameCost OwnPath(Vga& vga, FramePresenter& p, const ScreenLayout& layout, bool full) {
  const std::vector<RowBand> step = {{40, 52}, {190, 200}};
  FrameCost c;
  for (int i = -20; i < kFrames; ++i) {  // the first 20 warm up
    vga.PutPixel(i & 255, 45, static_cast<uint8_t>(i));
    const auto t0 = Clock::now();
    p.Draw(vga, layout, step, full);
    const auto t1 = Clock::now();
    p.Show(layout, step, full);
    const auto t2 = Clock::now();
    if (i < 0) continue;
    c.draw += Micros(t1 - t0);
    c.show += Micros(t2 - t1);
  }
  c.draw /= kFrames;
  c.show /= kFrames;
  return c;
}

double PaletteConversion(const Vga& vga) {
  uint32_t sink = 0;
  const auto t0 = Clock::now();
  for (int i = 0; i < kFrames; ++i) sink += zorva::sdl::ArgbPalette(vga)[i & 255];
  const double us = Micros(Clock::now() - t0) / kFrames;
  return sink == 1 ? 0 : us;
}

// The usual way with SDL: a 320x200 texture that the software renderer stretches into the
// picture's place and presents whole.
double RendererPath(Vga& vga, int w, int h, bool square) {
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_SHOWN);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* t =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 320, 200);
  PumpEvents();
  const ScreenLayout layout = zorva::sdl::LayoutScreen(w, h, square);
  const ScreenLayout flat{1, 0, 0, 320, 200};
  const SDL_Rect dst{layout.x, layout.y, layout.width, layout.height};
  double total = 0;
  for (int i = -20; i < kFrames; ++i) {
    vga.PutPixel(i & 255, 45, static_cast<uint8_t>(i));
    const auto t0 = Clock::now();
    void* pixels;
    int pitch;
    SDL_LockTexture(t, nullptr, &pixels, &pitch);
    zorva::sdl::ScaleScreen(vga, flat, pixels, pitch);
    SDL_UnlockTexture(t);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, t, nullptr, &dst);
    SDL_RenderPresent(r);
    if (i >= 0) total += Micros(Clock::now() - t0);
  }
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  PumpEvents();
  return total / kFrames;
}

void FrameCosts() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::printf("no video: %s\n", SDL_GetError());
    return;
  }
  Vga vga;
  FillScreen(vga);
  std::printf("video driver: %s; %d frames each; microseconds per frame\n",
              SDL_GetCurrentVideoDriver(), kFrames);
  std::printf("palette conversion (DAC to 32-bit pixels): %.2f\n\n", PaletteConversion(vga));
  std::printf("%-11s %5s | %7s %7s %7s %8s | %9s %8s | %9s %7s\n", "window", "scale", "draw",
              "show", "whole", "of 70Hz", "step", "of 70Hz", "renderer", "ratio");
  const struct {
    int w, h;
    bool square;
  } sizes[] = {{640, 480, false},
               {960, 720, false},
               {1280, 960, false},
               {1920, 1080, false},
               {1920, 1080, true}};
  constexpr double kFrameMicros = 1e6 / 70;
  for (const auto& s : sizes) {
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, s.w, s.h, SDL_WINDOW_SHOWN);
    std::string error;
    std::unique_ptr<FramePresenter> p = FramePresenter::Create(window, &error);
    if (!p) {
      std::printf("%s\n", error.c_str());
      return;
    }
    PumpEvents();
    const ScreenLayout layout = p->Layout(s.square);
    const FrameCost full = OwnPath(vga, *p, layout, true);
    const FrameCost step = OwnPath(vga, *p, layout, false);
    p.reset();
    SDL_DestroyWindow(window);
    PumpEvents();
    const double renderer = RendererPath(vga, s.w, s.h, s.square);
    char name[32];
    std::snprintf(name, sizeof name, "%dx%d%s", s.w, s.h, s.square ? " sq" : "");
    std::printf("%-11s %5d | %7.1f %7.1f %7.1f %7.1f%% | %9.1f %7.1f%% | %9.1f %6.2fx\n", name,
                layout.scale, full.draw, full.show, full.Whole(), full.Whole() / kFrameMicros * 100,
                step.Whole(), step.Whole() / kFrameMicros * 100, renderer, renderer / full.Whole());
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  std::printf(
      "\ndraw: palette conversion and scaled rows into the window's framebuffer; show: to the X "
      "server.\nstep: a cursor step's frame (two bands, 22 screen rows) drawn and shown.\n"
      "renderer: a 320x200 texture stretched by SDL's software renderer and presented whole;\n"
      "ratio: renderer / whole.\n\n");
}

}  // namespace

int main() {
  RedrawCosts();
  FrameCosts();
  return 0;
}

#else

#include <cstdio>

#include "redraw_timing.h"

int main() {
  std::printf("RedrawScreen, 161x161 picture, microseconds: zoom 1 %.1f | zoom 5 %.1f\n",
              zorva::bench::RedrawMicroseconds(1, 2000), zorva::bench::RedrawMicroseconds(5, 2000));
  std::puts("screen_bench: built without SDL, no window figures");
  return 0;
}

#endif
