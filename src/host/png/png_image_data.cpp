#include "host/png/png_image_data.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace zorva {

namespace {

constexpr size_t ChunkHead = 8;  // length and type
constexpr size_t ChunkCrc = 4;

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

int Channels(int colourType) {
  switch (colourType) {
    case 0:  // grey
    case 3:  // indexed
      return 1;
    case 4:  // grey and alpha
      return 2;
    case 2:  // RGB
      return 3;
    case 6:  // RGB and alpha
      return 4;
    default:
      return 0;
  }
}

bool DepthAllowed(int colourType, int bitDepth) {
  switch (colourType) {
    case 0:
      return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case 3:
      return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case 2:
    case 4:
    case 6:
      return bitDepth == 8 || bitDepth == 16;
    default:
      return false;
  }
}

uint64_t FilteredRows(uint64_t width, uint64_t height, int bitsPerPixel) {
  if (width == 0 || height == 0) return 0;
  return height * (1 + (width * bitsPerPixel + 7) / 8);
}

struct Header {
  uint32_t width = 0, height = 0;
  int bitDepth = 0, colourType = 0;
  bool interlaced = false;
};

struct Chunks {
  bool haveHeader = false;
  Header header;
  std::vector<std::span<const uint8_t>> imageData;
  uint64_t imageBytes = 0;
};

// Walks the chunks without checking their CRCs (libpng does that). A chunk cut short by the
// end of the file counts with the bytes it has, since libpng reads those before it fails.
Chunks ReadChunks(std::span<const uint8_t> png) {
  Chunks chunks;
  size_t at = PngSignatureBytes;
  bool first = true;
  while (png.size() - at >= ChunkHead) {
    const uint32_t length = BigEndian32(png.data() + at);
    const uint8_t* type = png.data() + at + 4;
    const size_t start = at + ChunkHead;
    const size_t present = std::min<size_t>(length, png.size() - start);
    if (first && std::memcmp(type, "IHDR", 4) == 0 && present == 13) {
      const uint8_t* d = png.data() + start;
      chunks.header = {BigEndian32(d), BigEndian32(d + 4), d[8], d[9], d[12] == 1};
      // Deflate and adaptive filtering are the only methods there are, Adam7 the only
      // interlace; libpng refuses any other before it inflates anything.
      chunks.haveHeader = d[10] == 0 && d[11] == 0 && d[12] <= 1;
    }
    first = false;
    if (std::memcmp(type, "IDAT", 4) == 0) {
      chunks.imageData.push_back(png.subspan(start, present));
      chunks.imageBytes += present;
    }
    if (std::memcmp(type, "IEND", 4) == 0 || present < length) break;
    if (png.size() - start - present < ChunkCrc) break;
    at = start + present + ChunkCrc;
  }
  return chunks;
}

// Inflates the stream into a scratch buffer, never producing more than limit + 1 bytes, so a
// stream that would go on past the image stops one byte after it.
ImageDataCheck Inflate(const std::vector<std::span<const uint8_t>>& parts, uint64_t limit,
                       const Header& h) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return {ImageDataVerdict::Broken, "out of memory"};
  std::array<uint8_t, 32768> scratch;
  uint64_t produced = 0;
  ImageDataCheck result{ImageDataVerdict::Fits, ""};
  bool ended = false;
  for (size_t i = 0; i < parts.size() && !ended && result.verdict == ImageDataVerdict::Fits; ++i) {
    z.next_in = const_cast<Bytef*>(parts[i].data());
    z.avail_in = static_cast<uInt>(parts[i].size());
    while (z.avail_in > 0) {
      const uInt room = static_cast<uInt>(std::min<uint64_t>(scratch.size(), limit + 1 - produced));
      z.next_out = scratch.data();
      z.avail_out = room;
      const int status = inflate(&z, Z_NO_FLUSH);
      produced += room - z.avail_out;
      if (produced > limit) {
        result = {ImageDataVerdict::Overflows, "the image data inflates to more than a " +
                                                   std::to_string(h.width) + "x" +
                                                   std::to_string(h.height) + " image holds"};
        break;
      }
      // Bytes after the end of the stream are never inflated, by libpng either.
      if (status == Z_STREAM_END) {
        ended = true;
        break;
      }
      if (status != Z_OK) {
        result = {ImageDataVerdict::Broken,
                  std::string("the image data is damaged: ") + (z.msg ? z.msg : "zlib error")};
        break;
      }
    }
  }
  inflateEnd(&z);
  return result;
}

}  // namespace

uint64_t FilteredImageBytes(uint32_t width, uint32_t height, int bitDepth, int colourType,
                            bool interlaced) {
  if (!DepthAllowed(colourType, bitDepth)) return 0;
  const int bits = Channels(colourType) * bitDepth;
  if (!interlaced) return FilteredRows(width, height, bits);
  // Adam7: each pass takes every xStep-th pixel from xStart in every yStep-th row from yStart;
  // an empty pass has no rows and so no filter bytes.
  struct Pass {
    uint32_t xStart, yStart, xStep, yStep;
  };
  static constexpr Pass Passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  uint64_t total = 0;
  for (const Pass& p : Passes) {
    const uint64_t w = width > p.xStart ? (uint64_t{width} - p.xStart + p.xStep - 1) / p.xStep : 0;
    const uint64_t h =
        height > p.yStart ? (uint64_t{height} - p.yStart + p.yStep - 1) / p.yStep : 0;
    total += FilteredRows(w, h, bits);
  }
  return total;
}

ImageDataCheck CheckImageData(std::span<const uint8_t> png, uint32_t maxSide) {
  if (png.size() < PngSignatureBytes) return {};
  const Chunks chunks = ReadChunks(png);
  if (chunks.imageBytes > MaxImageData)
    return {ImageDataVerdict::TooMuch, "more than 16 MiB of image data"};
  const Header& h = chunks.header;
  if (!chunks.haveHeader || h.width == 0 || h.height == 0 || h.width > maxSide ||
      h.height > maxSide)
    return {};
  const uint64_t limit =
      FilteredImageBytes(h.width, h.height, h.bitDepth, h.colourType, h.interlaced);
  if (limit == 0) return {};
  return Inflate(chunks.imageData, limit, h);
}

}  // namespace zorva
