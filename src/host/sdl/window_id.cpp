/*
 * Reads the X11 id from SDL's window information, whose version field must be filled in before SDL
 * is asked.
 */
#include "host/sdl/window_id.h"

#include <SDL_syswm.h>

namespace zorva::sdl {

unsigned long X11WindowId(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    return static_cast<unsigned long>(info.info.x11.window);
  }
#else
  (void)window;
#endif
  return 0;
}

}  // namespace zorva::sdl
