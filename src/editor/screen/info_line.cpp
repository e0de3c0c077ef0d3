#include "editor/screen/info_line.h"

#include <cstdio>

#include "editor/device/cp437.h"
#include "editor/device/text.h"
#include "editor/screen/layout.h"

namespace zorva {

namespace {
constexpr char CutMark = '\xAE';  // the font's "<<", in front of a name cut at its start
}  // namespace

std::string InfoLineText(const Editor& e, uint8_t c) {
  // A palette file may hold any byte; the display uses the low 6 bits, and so does the line,
  // which keeps every value within its two cells.
  const auto component = [&](int i) { return e.Palette[3 * c + i] & 0x3F; };
  char line[64];
  std::snprintf(line, sizeof line, "F1-HELP    %3d,%-3d %2d %2d %2d ", e.CursorX, e.CursorY,
                component(0), component(1), component(2));
  return line;
}

std::string InfoLineName(std::string_view fileName) {
  std::string shown = Cp437FromUtf8(fileName);
  // The line has room for 28 characters. A longer name (a relative path soon is one) shows
  // its end, which holds the file's own name, after a mark that says the start is cut.
  if (shown.size() > layout::InfoCells)
    shown = CutMark + shown.substr(shown.size() - (layout::InfoCells - 1));
  return shown;
}

void DrawInfoLine(Editor& e, uint8_t colour) {
  DrawText(e.vga, layout::InfoX, layout::InfoY, InfoLineText(e, colour), e.TextColour, 0);
  if (!e.FileName.empty())
    DrawText(e.vga, layout::InfoX, layout::InfoY, InfoLineName(e.FileName), 14, 0);
}

}  // namespace zorva
