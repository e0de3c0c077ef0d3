#include "editor/screen/colour_status.h"

#include "editor/device/text.h"
#include "editor/screen/frame.h"

namespace zorva {

std::string HexByte(uint8_t value) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  return {Digits[value >> 4], Digits[value & 0x0F]};
}

void DrawColourStatus(Editor& e) {
  DrawFrame(e, 0, 176, 35, 197, e.FrameColour);
  e.vga.FillBox(1, 177, 34, 20, e.BackColour);
  e.vga.FillBox(5, 181, 26, 12, e.ForeColour);
  const std::string t = HexByte(e.ForeColour);
  // Drawn twice, one pixel apart and transparent, to make the digits bold.
  DrawText(e, 10, 183, t, e.BackColour, Transparent);
  DrawText(e, 11, 183, t, e.BackColour, Transparent);
}

}  // namespace zorva
