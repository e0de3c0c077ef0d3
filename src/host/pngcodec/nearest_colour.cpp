/*
 * Matches pixels to palette entries by trying each candidate. The palette is widened to 8 bits
 * once, then every opaque pixel looks up its colour in a map and searches the palette only when
 * that colour is new.
 */
#include "host/pngcodec/nearest_colour.h"

#include <array>
#include <limits>
#include <unordered_map>

namespace zorva::pngcodec {

namespace {

uint8_t Nearest(const std::array<std::array<int, 3>, 256>& widened, int first, const uint8_t* px) {
  int best = first;
  int bestDistance = std::numeric_limits<int>::max();
  for (int i = first; i < 256; ++i) {
    const int dr = px[0] - widened[i][0], dg = px[1] - widened[i][1], db = px[2] - widened[i][2];
    // At most 3 * 255 * 255 = 195075 for 8-bit values, well within an int.
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

}  // namespace

std::vector<uint8_t> NearestColours(std::span<const uint8_t> rgba, const ColourTable& palette,
                                    bool transparency) {
  std::array<std::array<int, 3>, 256> widened{};
  for (size_t i = 0; i < 256; ++i)
    for (size_t c = 0; c < 3; ++c) widened[i][c] = Widen6To8(palette[3 * i + c]);
  const int first = transparency ? 1 : 0;
  // A picture has few colours: each is searched once.
  std::unordered_map<uint32_t, uint8_t> found;
  std::vector<uint8_t> indices(rgba.size() / 4);
  for (size_t p = 0; p < indices.size(); ++p) {
    const uint8_t* px = rgba.data() + 4 * p;
    if (transparency && px[3] < OpaqueFrom) continue;  // stays colour 0
    // Alpha is left out, as it has no part in the distance: pixels that differ only in alpha share
    // an entry.
    const uint32_t key = uint32_t{px[0]} << 16 | uint32_t{px[1]} << 8 | px[2];
    const auto [it, added] = found.try_emplace(key, 0);
    if (added) it->second = Nearest(widened, first, px);
    indices[p] = it->second;
  }
  return indices;
}

}  // namespace zorva::pngcodec
