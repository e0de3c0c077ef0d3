#include "editor/commands/shapes.h"

#include <algorithm>
#include <cstdlib>

#include "editor/core/extended_trig.h"
#include "editor/core/stored_real.h"
#include "editor/core/undo.h"
#include "editor/palette/palette_model.h"

namespace zorva {

void FillBlock(Editor& e) {
  ChangeBlock(e, [&](int, int, uint8_t& p) { p = e.ForeColour; });
}

void DrawRectangle(Editor& e) {
  ChangeBlock(e, [&](int x, int y, uint8_t& p) {
    const BlockRect& b = e.Block;
    if (y == b.Top || y == b.Bottom || x == b.Left || x == b.Right) p = e.ForeColour;
  });
}

void RandomColours(Editor& e) {
  const int low = std::min(e.ForeColour, e.BackColour);
  const int span = std::abs(e.ForeColour - e.BackColour);
  const bool byMarks = AnyColourMarked(e);
  ChangeBlock(e, [&](int, int, uint8_t& p) {
    if (byMarks) {
      int c;
      do c = RandomBelow(e, 256);
      while (e.ColourMarks[c / 8] == 0);
      p = static_cast<uint8_t>(c);
    } else {
      p = static_cast<uint8_t>(low + RandomBelow(e, span + 1));
    }
  });
}

void DrawEllipse(Editor& e) {
  NormaliseBlock(e);
  SaveUndo(e);
  const BlockRect& b = e.Block;
  const int sx = b.Left + b.Right, sy = b.Top + b.Bottom;
  const int w = b.Right - b.Left, h = b.Bottom - b.Top;
  if (w + h == 0) return;  // one pixel: the angle's step would be undefined
  // 6.283185307179586 to 64 bits; not quite 2π.
  constexpr Extended TwoPi = Extended::Scaled(false, 0xC90FDAA22168BDE9, -61);
  // The angle is a real kept from one point to the next, so it is stored after each step.
  for (StoredReal a(0); a.value() < TwoPi; a = StoredReal(a.value() + Extended(1) / (w + h))) {
    const SineCosine sc = SineAndCosine(a.value());
    const int x = RoundHalfEven((sx + w * sc.cosine) / 2);
    const int y = RoundHalfEven((sy - h * sc.sine) / 2);
    // Within the block by construction; the test only keeps a rounding slip out of memory.
    if (InBuffer(x, y)) e.Image.at(x, y) = e.ForeColour;
  }
}

}  // namespace zorva
