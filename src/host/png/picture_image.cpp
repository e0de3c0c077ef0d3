/*
 * Turns a picture file's bytes into an image and an image back into bytes. Parsing takes input of
 * any length because each byte goes through one bounds-checked lookup; writing relies on the
 * caller for sides that fit a byte.
 */
#include "host/png/picture_image.h"

#include <algorithm>

#include "editor/core/picture.h"
#include "editor/files/read_padded.h"

namespace zorva {

std::optional<PictureFileContent> ParsePictureFile(std::span<const uint8_t> bytes) {
  // A file of less than two bytes reads its missing size bytes as 26 in the editor, so it
  // shows a 26x26 picture; the same here.
  const auto byteAt = [&](size_t i) { return i < bytes.size() ? bytes[i] : PastEndByte; };
  const int fileWidth = byteAt(0), fileHeight = byteAt(1);
  if (fileWidth == 0 || fileHeight == 0) return std::nullopt;
  PictureFileContent content;
  PictureImage& image = content.image;
  image.width = std::min(fileWidth, MaxSide);
  image.height = std::min(fileHeight, MaxSide);
  content.clipped = image.width != fileWidth || image.height != fileHeight;
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  // Source rows are fileWidth apart even when clipped: in a file 200 wide, row 1 starts at byte
  // 202 but at pixel 161 of the image.
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      image.pixels[static_cast<size_t>(y) * image.width + x] =
          byteAt(2 + static_cast<size_t>(y) * fileWidth + x);
  // A 3x2 picture last uses byte 7, so 7 bytes count as padded and 8 do not.
  const size_t lastUsed = 2 + static_cast<size_t>(image.height - 1) * fileWidth + image.width - 1;
  content.padded = bytes.size() <= lastUsed;
  return content;
}

std::vector<uint8_t> PictureFileBytes(const PictureImage& image) {
  std::vector<uint8_t> bytes;
  bytes.reserve(2 + image.pixels.size());
  bytes.push_back(static_cast<uint8_t>(image.width));
  bytes.push_back(static_cast<uint8_t>(image.height));
  bytes.insert(bytes.end(), image.pixels.begin(), image.pixels.end());
  return bytes;
}

}  // namespace zorva
