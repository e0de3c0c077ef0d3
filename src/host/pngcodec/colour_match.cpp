#include "host/pngcodec/colour_match.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

namespace zorva {

namespace {

class NearestEntry {
 public:
  NearestEntry(const ColourTable& palette, int first) {
    for (int i = 0; i < 256; ++i) {
      red_[i] = Widen6To8(palette[3 * i]);
      green_[i] = Widen6To8(palette[3 * i + 1]);
      blue_[i] = Widen6To8(palette[3 * i + 2]);
      excluded_[i] = i < first ? std::numeric_limits<uint32_t>::max() : 0;
    }
  }

  // Each entry's distance above its index makes one key: the smallest key is the nearest
  // entry, the lower index on a tie. Distances stay below 3 * 255^2 < 2^18, the keys below
  // 2^26; an excluded entry's key is the largest of all.
  uint8_t Find(int red, int green, int blue) const {
    uint32_t best = std::numeric_limits<uint32_t>::max();
    for (int i = 0; i < 256; ++i) {
      const int32_t dr = red - red_[i], dg = green - green_[i], db = blue - blue_[i];
      const uint32_t distance = static_cast<uint32_t>(dr * dr + dg * dg + db * db);
      best = std::min(best, (distance << 8 | static_cast<uint32_t>(i)) | excluded_[i]);
    }
    return static_cast<uint8_t>(best & 255);
  }

 private:
  std::array<int32_t, 256> red_{}, green_{}, blue_{};
  std::array<uint32_t, 256> excluded_{};
};

}  // namespace

std::vector<uint8_t> MatchColours(std::span<const uint8_t> rgba, const ColourTable& palette,
                                  bool transparency) {
  const NearestEntry nearest(palette, transparency ? 1 : 0);
  // Pictures use few colours, so each one is searched once.
  std::unordered_map<uint32_t, uint8_t> found;
  std::vector<uint8_t> indices(rgba.size() / 4);
  for (size_t p = 0; p < indices.size(); ++p) {
    const uint8_t* px = rgba.data() + 4 * p;
    if (transparency && px[3] < OpaqueFrom) {
      indices[p] = 0;
      continue;
    }
    const uint32_t key = uint32_t{px[0]} << 16 | uint32_t{px[1]} << 8 | px[2];
    const auto [it, added] = found.try_emplace(key, 0);
    if (added) it->second = nearest.Find(px[0], px[1], px[2]);
    indices[p] = it->second;
  }
  return indices;
}

}  // namespace zorva
