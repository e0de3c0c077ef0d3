#include "editor/screen/palette_panel.h"

#include "editor/screen/frame.h"
#include "editor/screen/layout.h"

namespace zorva {

using namespace layout;

void DrawPalettePanel(Editor& e, uint8_t frameColour, bool withSwatches) {
  DrawFrame(e, PanelLeft, PanelTop, PanelRight, PanelBottom, frameColour);
  for (int k = 0; k < 32; ++k)
    e.vga.PutPixel(MarkColumnX, 6 * k + 8, e.ColourMarks[k] ? e.TextColour : 0);
  if (!withSwatches) return;
  for (int i = 0; i < 256; ++i)
    e.vga.FillBox(SwatchLeft + SwatchSize * (i % 8), SwatchTop + SwatchSize * (i / 8), SwatchSize,
                  SwatchSize, static_cast<uint8_t>(i));
}

void DrawSwatch(Editor& e, uint8_t index, bool framed, bool dotted) {
  const int sx = SwatchSize * (index % 8), sy = SwatchSize * (index / 8);
  e.vga.FillBox(SwatchLeft + sx, SwatchTop + sy, SwatchSize, SwatchSize, index);
  if (framed)
    DrawFrame(e, 270 + sx, 4 + sy, 277 + sx, 11 + sy,
              dotted ? e.TextColour + Dotted : e.TextColour);
}

}  // namespace zorva
