/*
 * Paints the status from back to front, so the order matters: the BackColour box, the smaller
 * ForeColour box over it, then the digits in BackColour on top.
 */
#include "editor/screen/colour_status.h"

#include "editor/device/text.h"
#include "editor/screen/frame.h"
#include "editor/screen/layout.h"

namespace zorva {

using namespace layout;

std::string HexByte(uint8_t value) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  // High nibble first: 129 is 0x81 and gives "81"; both indexes stay within 0..15.
  return {Digits[value >> 4], Digits[value & 0x0F]};
}

void DrawColourStatus(Editor& e) {
  DrawFrame(e.vga, StatusLeft, StatusTop, StatusRight, StatusBottom, e.FrameColour);
  e.vga.FillBox(BackBoxX, BackBoxY, BackBoxWidth, BackBoxHeight, e.BackColour);
  e.vga.FillBox(ForeBoxX, ForeBoxY, ForeBoxWidth, ForeBoxHeight, e.ForeColour);
  const std::string t = HexByte(e.ForeColour);
  // Drawn twice, one pixel apart and transparent, to make the digits bold.
  DrawText(e.vga, HexDigitsX, HexDigitsY, t, e.BackColour, Transparent);
  DrawText(e.vga, HexDigitsX + 1, HexDigitsY, t, e.BackColour, Transparent);
}

}  // namespace zorva
