#include "host/sdl/app_icon.h"

#include "editor/device/vga.h"

namespace zorva {
namespace embedded {
extern const unsigned char IconPicture[], IconPalette[];
extern const size_t IconPictureSize, IconPaletteSize;
}  // namespace embedded

namespace sdl {

IconImage DecodeIcon(std::span<const uint8_t> picture, std::span<const uint8_t> palette) {
  IconImage icon;
  if (picture.size() < 2 || palette.size() < 768) return icon;
  const int w = picture[0], h = picture[1];
  if (picture.size() < 2 + static_cast<size_t>(w) * h) return icon;
  icon.width = w;
  icon.height = h;
  icon.argb.reserve(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
    const uint8_t c = picture[2 + i];
    const uint8_t* rgb = &palette[3 * c];
    icon.argb.push_back(c == 0 ? 0u
                               : 0xFF000000u | uint32_t{Widen6To8(rgb[0])} << 16 |
                                     uint32_t{Widen6To8(rgb[1])} << 8 | Widen6To8(rgb[2]));
  }
  return icon;
}

const IconImage& AppIcon() {
  static const IconImage icon = DecodeIcon({embedded::IconPicture, embedded::IconPictureSize},
                                           {embedded::IconPalette, embedded::IconPaletteSize});
  return icon;
}

}  // namespace sdl
}  // namespace zorva
