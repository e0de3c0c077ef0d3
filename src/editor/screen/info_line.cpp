#include "editor/screen/info_line.h"

#include <cstdio>

#include "editor/device/text.h"
#include "editor/screen/layout.h"

namespace zorva {

std::string InfoLineText(const Editor& e, uint8_t c) {
  char line[64];
  std::snprintf(line, sizeof line, "F1-HELP    %3d,%-3d %2d %2d %2d ", e.CursorX, e.CursorY,
                e.Palette[3 * c], e.Palette[3 * c + 1], e.Palette[3 * c + 2]);
  return line;
}

void DrawInfoLine(Editor& e, uint8_t colour) {
  DrawText(e, layout::InfoX, layout::InfoY, InfoLineText(e, colour), e.TextColour, 0);
  if (!e.FileName.empty()) DrawText(e, layout::InfoX, layout::InfoY, e.FileName, 14, 0);
}

}  // namespace zorva
