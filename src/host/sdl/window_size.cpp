#include "host/sdl/window_size.h"

#include <algorithm>

namespace zorva::sdl {

int InitialWindowScale(int usableWidth, int usableHeight, bool squarePixels) {
  // Unknown: 640x480 (640x400) fits every screen in use.
  if (usableWidth <= 0 || usableHeight <= 0) return 2;
  const int shapeHeight = squarePixels ? 200 : 240;
  // Comfortably: at most three quarters of the usable width and height, which leaves room for
  // the title bar and frame and keeps the desktop in sight around the window (960x720 on a
  // 1080p screen, 1920x1440 on a 4K one).
  const int byWidth = usableWidth * 3 / 4 / 320;
  const int byHeight = usableHeight * 3 / 4 / shapeHeight;
  return std::max(1, std::min(byWidth, byHeight));
}

}  // namespace zorva::sdl
