// The X11 id of the window, kept apart because the window-system header brings Xlib's macros.
#pragma once

#include <SDL.h>

namespace zorva::sdl {

// 0 when the window is not an X11 window.
unsigned long X11WindowId(SDL_Window* window);

}  // namespace zorva::sdl
