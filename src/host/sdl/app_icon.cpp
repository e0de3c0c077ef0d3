/*
 * Turns the embedded palette pictures into ARGB images for the window. AppIconSizes decodes the
 * whole set on its first call and keeps it, and AppIcon picks one image out of that set. A picture
 * that fails to decode stays in the list as an empty image, so the positions of the others do not
 * shift.
 */
#include "host/sdl/app_icon.h"

#include <optional>

#include "editor/core/vga.h"
#include "host/png/picture_image.h"
#include "host/png/picture_scale.h"

namespace zorva {
namespace embedded {
extern const unsigned char IconPicture16[], IconPicture24[], IconPicture[], IconPicture48[],
    IconPalette[];
extern const size_t IconPicture16Size, IconPicture24Size, IconPictureSize, IconPicture48Size,
    IconPaletteSize;
}  // namespace embedded

namespace sdl {

IconImage DecodeIcon(std::span<const uint8_t> picture, std::span<const uint8_t> palette,
                     int scale) {
  IconImage icon;
  // Read as the editor reads picture files, but a damaged icon is no icon rather than one
  // padded or cut.
  const std::optional<PictureFileContent> content = ParsePictureFile(picture);
  // 768 bytes are 256 colours of 3 components, so even pixel value 255 reads within the palette,
  // at bytes 765 to 767.
  if (!content || content->padded || content->clipped || palette.size() < 768) return icon;
  const PictureImage image = ScalePictureUp(content->image, scale);
  icon.width = image.width;
  icon.height = image.height;
  icon.argb.reserve(image.pixels.size());
  for (const uint8_t c : image.pixels) {
    const uint8_t* rgb = &palette[3 * c];
    icon.argb.push_back(c == 0 ? 0u
                               : 0xFF000000u | uint32_t{Widen6To8(rgb[0])} << 16 |
                                     uint32_t{Widen6To8(rgb[1])} << 8 | Widen6To8(rgb[2]));
  }
  return icon;
}

// Index 2 is the unscaled 32x32 picture; it must follow any change to the order of the list below.
const IconImage& AppIcon() { return AppIconSizes()[2]; }

const std::vector<IconImage>& AppIconSizes() {
  // Built once and kept until the program ends, so the references handed out stay valid.
  static const std::vector<IconImage> Icons = [] {
    const std::span<const uint8_t> palette{embedded::IconPalette, embedded::IconPaletteSize};
    const std::span<const uint8_t> icon32{embedded::IconPicture, embedded::IconPictureSize};
    return std::vector<IconImage>{
        DecodeIcon({embedded::IconPicture16, embedded::IconPicture16Size}, palette),
        DecodeIcon({embedded::IconPicture24, embedded::IconPicture24Size}, palette),
        DecodeIcon(icon32, palette),
        DecodeIcon({embedded::IconPicture48, embedded::IconPicture48Size}, palette),
        DecodeIcon(icon32, palette, 2),
        DecodeIcon(icon32, palette, 4)};
  }();
  return Icons;
}

}  // namespace sdl
}  // namespace zorva
