#include "editor/commands/nearest_colour.h"

#include <algorithm>
#include <limits>

#include "editor/core/rounded_mean.h"
#include "editor/palette/palette_model.h"

namespace zorva {

ColourSearch::ColourSearch(const Editor& e) {
  const bool byMarks = AnyColourMarked(e);
  // The range counts by its low bytes only.
  const int low = static_cast<uint8_t>(e.ColourRangeLow);
  const int high = static_cast<uint8_t>(e.ColourRangeHigh);
  for (int i = 0; i < 256; ++i) {
    const bool candidate = byMarks ? e.ColourMarks[i / 8] != 0 : (i >= low && i <= high);
    red_[i] = e.Palette[3 * i];
    green_[i] = e.Palette[3 * i + 1];
    blue_[i] = e.Palette[3 * i + 2];
    excluded_[i] = candidate ? 0 : std::numeric_limits<uint32_t>::max();
  }
}

uint8_t ColourSearch::Nearest(int red, int green, int blue) const {
  // Each entry as one key, its distance above its index: the smallest key is the nearest
  // entry, and on equal distances the lower index, as a search that takes a later entry only
  // when it is strictly nearer. A palette file can bring components up to 255, so a distance
  // can exceed 3 x 63^2 but stays below 2^18, and the key below 2^26. The loop runs over all
  // 256 entries, the excluded ones made the largest key, so that it vectorises.
  uint32_t best = std::numeric_limits<uint32_t>::max();
  for (int i = 0; i < 256; ++i) {
    const int32_t dr = red - red_[i], dg = green - green_[i], db = blue - blue_[i];
    const uint32_t distance = static_cast<uint32_t>(dr * dr + dg * dg + db * db);
    best = std::min(best, (distance << 8 | static_cast<uint32_t>(i)) | excluded_[i]);
  }
  return best == std::numeric_limits<uint32_t>::max() ? 0 : static_cast<uint8_t>(best & 255);
}

uint8_t NearestColour(const Editor& e, uint8_t red, uint8_t green, uint8_t blue) {
  return ColourSearch(e).Nearest(red, green, blue);
}

void SetColourRange(Editor& e) {
  e.ColourRangeLow = std::min(e.ForeColour, e.BackColour);
  e.ColourRangeHigh = std::max(e.ForeColour, e.BackColour);
}

void SetWideColourRange(Editor& e) {
  e.ColourRangeLow = 16;
  e.ColourRangeHigh = 255;
}

void ColourSums::Add(const Editor& e, uint8_t colour, int32_t times) {
  red += times * e.Palette[3 * colour];
  green += times * e.Palette[3 * colour + 1];
  blue += times * e.Palette[3 * colour + 2];
  count += times;
}

uint8_t ColourSums::Nearest(const ColourSearch& search) const {
  return search.Nearest(MeanHalfEven(red, count), MeanHalfEven(green, count),
                        MeanHalfEven(blue, count));
}

}  // namespace zorva
