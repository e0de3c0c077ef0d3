/*
 * Draws the colour panel as a whole, or one swatch of it; a full redraw with swatches also wipes a
 * frame left by DrawSwatch.
 */
#include "editor/screen/palette_panel.h"

#include "editor/screen/frame.h"
#include "editor/screen/layout.h"

namespace zorva {

using namespace layout;

void DrawPalettePanel(Editor& e, uint8_t frameColour, bool withSwatches) {
  DrawFrame(e.vga, PanelLeft, PanelTop, PanelRight, PanelBottom, frameColour);
  // Unmarked rows are painted 0, which erases an earlier mark.
  for (int k = 0; k < 32; ++k)
    e.vga.PutPixel(MarkColumnX, MarkY(k), e.ColourMarks[k] ? e.TextColour : 0);
  if (!withSwatches) return;
  for (int i = 0; i < 256; ++i)
    e.vga.FillBox(SwatchX(i), SwatchY(i), SwatchSize, SwatchSize, static_cast<uint8_t>(i));
}

void DrawSwatch(Editor& e, uint8_t index, bool framed, bool dotted) {
  const int x = SwatchX(index), y = SwatchY(index);
  // Fills only the 6x6 inside, so without framed an existing frame around it stays.
  e.vga.FillBox(x, y, SwatchSize, SwatchSize, index);
  // The 8x8 frame lies on the neighbouring swatches' outer pixels, or on the panel's frame.
  if (framed)
    DrawFrame(e.vga, x - 1, y - 1, x + SwatchSize, y + SwatchSize,
              dotted ? e.TextColour + Dotted : e.TextColour);
}

}  // namespace zorva
