// Whether the video driver SDL settled on shows a window to anybody. Without a display SDL
// quietly falls back to drivers that draw into memory; zorva would then run unseen and wait
// for keys forever, so those count as no adapter unless the user asked for one by name.
#pragma once

#include <string>
#include <string_view>

namespace zorva::sdl {

struct DisplayEnvironment {
  bool driverChosenByUser = false;  // SDL_VIDEODRIVER set
  bool x11Display = false;          // DISPLAY set
  bool waylandDisplay = false;      // WAYLAND_DISPLAY set
};

// Empty when the driver will do, else why not (for standard error).
std::string RefuseVideoDriver(std::string_view driver, const DisplayEnvironment& env);

}  // namespace zorva::sdl
