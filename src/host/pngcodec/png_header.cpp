/*
 * Works out how many samples, bytes and rows a PNG header implies. The total for an image is built
 * pass by pass from the row size, which itself rests on the channel count.
 */
#include "host/pngcodec/png_header.h"

namespace zorva::pngcodec {

int Channels(int colourType) {
  switch (colourType) {
    case Grey:
    case Indexed:
      return 1;
    case GreyAlpha:
      return 2;
    case Rgb:
      return 3;
    case Rgba:
      return 4;
    default:
      return 0;
  }
}

bool DepthAllowed(int colourType, int bitDepth) {
  switch (colourType) {
    case Grey:
      return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case Indexed:
      return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case Rgb:
    case GreyAlpha:
    case Rgba:
      return bitDepth == 8 || bitDepth == 16;
    default:
      return false;
  }
}

size_t RowBytes(const PngHeader& h, uint32_t pixels) {
  const size_t bits = size_t{pixels} * static_cast<size_t>(Channels(h.colourType) * h.bitDepth);
  // Rows are padded to whole bytes: 10 pixels of 1 bit take 2.
  return (bits + 7) / 8;
}

size_t FilteredBytes(const PngHeader& h) {
  size_t total = 0;
  auto add = [&](const Pass& p) {
    const uint32_t w = p.Width(h.width), rows = p.Height(h.height);
    // An empty pass has no filter bytes either: an interlaced 1x1 image has only its first pass.
    if (w > 0 && rows > 0) total += size_t{rows} * (1 + RowBytes(h, w));
  };
  if (h.interlaced) {
    for (const Pass& p : Adam7) add(p);
  } else {
    add(WholeImage);
  }
  return total;
}

}  // namespace zorva::pngcodec
