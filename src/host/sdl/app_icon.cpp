#include "host/sdl/app_icon.h"

#include <optional>

#include "editor/core/vga.h"
#include "host/png/picture_image.h"

namespace zorva {
namespace embedded {
extern const unsigned char IconPicture[], IconPalette[];
extern const size_t IconPictureSize, IconPaletteSize;
}  // namespace embedded

namespace sdl {

IconImage DecodeIcon(std::span<const uint8_t> picture, std::span<const uint8_t> palette) {
  IconImage icon;
  // Read as the editor reads picture files, but a damaged icon is no icon rather than one
  // padded or cut.
  const std::optional<PictureFileContent> content = ParsePictureFile(picture);
  if (!content || content->padded || content->clipped || palette.size() < 768) return icon;
  icon.width = content->image.width;
  icon.height = content->image.height;
  icon.argb.reserve(content->image.pixels.size());
  for (const uint8_t c : content->image.pixels) {
    const uint8_t* rgb = &palette[3 * c];
    icon.argb.push_back(c == 0 ? 0u
                               : 0xFF000000u | uint32_t{Widen6To8(rgb[0])} << 16 |
                                     uint32_t{Widen6To8(rgb[1])} << 8 | Widen6To8(rgb[2]));
  }
  return icon;
}

const IconImage& AppIcon() {
  static const IconImage Icon = DecodeIcon({embedded::IconPicture, embedded::IconPictureSize},
                                           {embedded::IconPalette, embedded::IconPaletteSize});
  return Icon;
}

}  // namespace sdl
}  // namespace zorva
