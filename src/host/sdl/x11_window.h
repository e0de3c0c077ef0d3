// What the X server says about the window, kept apart because the window-system header brings
// Xlib's macros. SDL keeps its own idea of the window's size, and it can be wrong: without a
// window manager a full-screen request leaves the X window as it was, while SDL reports (and
// sizes its framebuffer for) the desktop.
#pragma once

#include <SDL.h>

#include <vector>

#include "host/sdl/app_icon.h"

namespace zorva::sdl {

// 0 when the window is not an X11 window.
unsigned long X11WindowId(SDL_Window* window);

// The size the X window has on the screen; false when it is not an X11 window (or the server
// cannot say).
bool X11WindowSize(SDL_Window* window, int* width, int* height);

// Offers the desktop every icon size at once in _NET_WM_ICON, where SDL_SetWindowIcon sets one;
// false when it is not an X11 window or no icon has pixels.
bool X11SetIcons(SDL_Window* window, const std::vector<IconImage>& icons);

}  // namespace zorva::sdl
