// sdl_floor: the least any program showing its window through SDL can take to its first frame.
// It starts SDL's video as zorva does (the same hints and environment, an unmapped window of
// the editor's default size), then does no more than bare_window: maps the window with Xlib
// on SDL's own connection and, on the first Expose, paints a whole frame of 32-bit pixels (made
// before the map) with one XPutImage. What it takes beyond bare_window is SDL's: loading its
// libraries and starting its video; what zorva takes beyond it is zorva's.
//
//   sdl_floor [WIDTH HEIGHT]      (960 720 unless told)
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 960;
  const int height = argc > 2 ? std::atoi(argv[2]) : 720;
  // As zorva's window host starts SDL's video: no compose table to parse, no session bus.
  const int empty = memfd_create("sdl-floor-compose", MFD_CLOEXEC);
  if (empty >= 0) setenv("XCOMPOSEFILE", ("/proc/self/fd/" + std::to_string(empty)).c_str(), 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sdl_floor: %s\n", SDL_GetError());
    return 2;
  }
  SDL_Window* sdlWindow =
      SDL_CreateWindow("sdl_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdlWindow || !SDL_GetWindowWMInfo(sdlWindow, &info) || info.subsystem != SDL_SYSWM_X11) {
    std::fprintf(stderr, "sdl_floor: no X11 window: %s\n", SDL_GetError());
    return 2;
  }
  Display* dpy = info.info.x11.display;
  const Window window = info.info.x11.window;
  const int screen = DefaultScreen(dpy);

  // The same frame as bare_window's.
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t c = static_cast<uint32_t>((x / 3) ^ (y * 5 / 18));
      pixels[static_cast<size_t>(y) * width + x] = (c & 0xFF) << 16 | (c * 7 & 0xFF) << 8 | c * 13;
    }
  }
  XImage* image = XCreateImage(dpy, DefaultVisual(dpy, screen), 24, ZPixmap, 0,
                               reinterpret_cast<char*>(pixels.data()), static_cast<unsigned>(width),
                               static_cast<unsigned>(height), 32, width * 4);
  const GC gc = XCreateGC(dpy, window, 0, nullptr);
  XSelectInput(dpy, window, ExposureMask);
  XMapWindow(dpy, window);
  for (bool painted = false;;) {
    XEvent e;
    XNextEvent(dpy, &e);
    if (e.type == Expose && !painted) {
      XPutImage(dpy, window, gc, image, 0, 0, 0, 0, static_cast<unsigned>(width),
                static_cast<unsigned>(height));
      XFlush(dpy);
      painted = true;
    }
  }
}
