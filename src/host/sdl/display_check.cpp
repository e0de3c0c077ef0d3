/*
 * Accepts a driver the user chose, x11 and wayland at once; for the others the display variables
 * only decide which reason is returned.
 */
#include "host/sdl/display_check.h"

namespace zorva::sdl {

std::string RefuseVideoDriver(std::string_view driver, const DisplayEnvironment& env) {
  if (env.driverChosenByUser || driver == "x11" || driver == "wayland") return {};
  if (!env.x11Display && !env.waylandDisplay) {
    return "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
  }
  return "cannot reach the display; SDL fell back to its \"" + std::string(driver) +
         "\" video driver, which shows nothing";
}

}  // namespace zorva::sdl
