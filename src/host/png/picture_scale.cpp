/*
 * Enlarges a picture by repeating pixels: column x and row y show source pixel x / factor, y /
 * factor, so at factor 3 columns 0 to 2 repeat column 0.
 */
#include "host/png/picture_scale.h"

#include <cstddef>

namespace zorva {

PictureImage ScalePictureUp(const PictureImage& picture, int factor) {
  if (factor <= 1) return picture;
  PictureImage scaled;
  scaled.width = picture.width * factor;
  scaled.height = picture.height * factor;
  scaled.pixels.reserve(static_cast<size_t>(scaled.width) * static_cast<size_t>(scaled.height));
  for (int y = 0; y < scaled.height; ++y)
    for (int x = 0; x < scaled.width; ++x)
      scaled.pixels.push_back(
          picture.pixels[static_cast<size_t>(y / factor * picture.width + x / factor)]);
  return scaled;
}

}  // namespace zorva
