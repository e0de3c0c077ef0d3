/*
 * Finds the X11 display and window behind an SDL window, then reads its id or size or sets its
 * icons over SDL's own connection. The helper X11Info guards each use of those handles. Nothing is
 * kept between calls.
 */
#include "host/sdl/x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace zorva::sdl {
#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

bool X11Info(SDL_Window* window, SDL_SysWMinfo* info) {
  // SDL checks this version to know which struct layout the caller has, so it is set before the
  // query.
  SDL_VERSION(&info->version);
  return SDL_GetWindowWMInfo(window, info) && info->subsystem == SDL_SYSWM_X11;
}

}  // namespace
#endif

unsigned long X11WindowId(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  if (X11Info(window, &info)) return static_cast<unsigned long>(info.info.x11.window);
#else
  (void)window;
#endif
  return 0;
}

bool X11WindowSize(SDL_Window* window, int* width, int* height) {
#if defined(SDL_VIDEO_DRIVER_X11)
  // The geometry alone: one round trip to the server, where the window's attributes take two.
  SDL_SysWMinfo info;
  ::Window root;
  int x, y;
  unsigned int w, h, border, depth;
  // The outputs are written only on success, so the caller's values stay as they were when this
  // returns false.
  if (X11Info(window, &info) && XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x,
                                             &y, &w, &h, &border, &depth)) {
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
  }
#else
  (void)window;
  (void)width;
  (void)height;
#endif
  return false;
}

bool X11SetIcons(SDL_Window* window, const std::vector<IconImage>& icons) {
#if defined(SDL_VIDEO_DRIVER_X11)
  // Width, height, then the pixels, for each icon in turn; Xlib takes 32-bit items as longs.
  std::vector<unsigned long> data;
  for (const IconImage& icon : icons) {
    if (icon.argb.empty()) continue;
    data.push_back(static_cast<unsigned long>(icon.width));
    data.push_back(static_cast<unsigned long>(icon.height));
    data.insert(data.end(), icon.argb.begin(), icon.argb.end());
  }
  SDL_SysWMinfo info;
  if (data.empty() || !X11Info(window, &info)) return false;
  Display* display = info.info.x11.display;
  // The length counts longs, not bytes: a single 16x16 icon is 2 + 256 = 258. Replacing drops the
  // icons set before.
  XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_ICON", False),
                  XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(data.data()),
                  static_cast<int>(data.size()));
  // The change is sent without waiting for a reply, so true means requested, not accepted by the
  // server.
  XFlush(display);
  return true;
#else
  (void)window;
  (void)icons;
  return false;
#endif
}

}  // namespace zorva::sdl
