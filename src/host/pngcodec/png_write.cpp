/*
 * Builds a whole PNG in memory: signature, IHDR, PLTE, one IDAT holding the deflated rows, then
 * IEND. The arguments are checked once, before anything is appended, and the row arithmetic
 * further down relies on that check.
 */
#include "host/pngcodec/png_write.h"

#include <string_view>

#include "host/pngcodec/checksums.h"
#include "host/pngcodec/deflate.h"

namespace zorva::pngcodec {

namespace {

// Highest byte first, as PNG stores its integers: 13 becomes 0, 0, 0, 13.
void Append32(std::vector<uint8_t>* out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<uint8_t>(v >> shift));
}

void AppendChunk(std::vector<uint8_t>* png, std::string_view type, std::span<const uint8_t> data) {
  Append32(png, static_cast<uint32_t>(data.size()));
  // The CRC covers type and data but not the length, so its start is marked here. It is an offset
  // because the inserts may move the buffer.
  const size_t typeAt = png->size();
  png->insert(png->end(), type.begin(), type.end());
  png->insert(png->end(), data.begin(), data.end());
  Append32(png, Crc32(std::span<const uint8_t>(png->data() + typeAt, png->size() - typeAt)));
}

}  // namespace

std::vector<uint8_t> WriteIndexedPng(int width, int height, std::span<const uint8_t> pixels,
                                     std::span<const uint8_t> palette8) {
  // 768 is 256 colours of 3 bytes. The sides are multiplied as size_t, since their product may not
  // fit an int.
  if (width < 1 || height < 1 || palette8.empty() || palette8.size() > 768 ||
      palette8.size() % 3 != 0 ||
      pixels.size() != size_t{static_cast<uint32_t>(width)} * static_cast<uint32_t>(height))
    return {};
  const auto w = static_cast<size_t>(width), h = static_cast<size_t>(height);
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  Append32(&header, static_cast<uint32_t>(width));
  Append32(&header, static_cast<uint32_t>(height));
  // 8 bits, indexed, deflate, adaptive filtering, not interlaced.
  header.insert(header.end(), {8, 3, 0, 0, 0});
  AppendChunk(&png, "IHDR", header);
  AppendChunk(&png, "PLTE", palette8);
  std::vector<uint8_t> rows;
  // A row takes its filter byte and w indices: 3 x 2 pixels need 2 * (3 + 1) = 8 bytes.
  rows.reserve(h * (w + 1));
  for (size_t y = 0; y < h; ++y) {
    rows.push_back(0);  // no filter
    rows.insert(rows.end(), pixels.begin() + static_cast<ptrdiff_t>(y * w),
                pixels.begin() + static_cast<ptrdiff_t>((y + 1) * w));
  }
  AppendChunk(&png, "IDAT", Deflate(rows));
  AppendChunk(&png, "IEND", {});
  return png;
}

}  // namespace zorva::pngcodec
