#include "host/sdl/screen_layout.h"

#include <algorithm>

namespace zorva::sdl {

ScreenLayout LayoutScreen(int windowWidth, int windowHeight, bool squarePixels) {
  const int shapeHeight = squarePixels ? 200 : 240;
  ScreenLayout l;
  // A window below the minimum size still shows the picture at scale 1, cut by the edges.
  l.scale = std::max(1, std::min(windowWidth / 320, windowHeight / shapeHeight));
  l.width = 320 * l.scale;
  l.height = shapeHeight * l.scale;
  l.x = (windowWidth - l.width) / 2;
  l.y = (windowHeight - l.height) / 2;
  return l;
}

ScreenPixel WindowToScreen(const ScreenLayout& layout, int windowX, int windowY) {
  const int px = std::clamp(windowX - layout.x, 0, layout.width - 1);
  const int py = std::clamp(windowY - layout.y, 0, layout.height - 1);
  return {px / layout.scale, ScreenRowAt(py, layout.height)};
}

}  // namespace zorva::sdl
