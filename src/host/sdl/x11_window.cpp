#include "host/sdl/x11_window.h"

#include <SDL_syswm.h>

namespace zorva::sdl {
#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

bool X11Info(SDL_Window* window, SDL_SysWMinfo* info) {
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
  SDL_SysWMinfo info;
  XWindowAttributes attributes;
  if (X11Info(window, &info) &&
      XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) {
    *width = attributes.width;
    *height = attributes.height;
    return true;
  }
#else
  (void)window;
  (void)width;
  (void)height;
#endif
  return false;
}

}  // namespace zorva::sdl
