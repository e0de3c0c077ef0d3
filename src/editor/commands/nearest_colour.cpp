#include "editor/commands/nearest_colour.h"

#include <algorithm>
#include <limits>

#include "editor/core/rounded_mean.h"
#include "editor/palette/palette_model.h"

namespace zorva {

uint8_t NearestColour(const Editor& e, uint8_t red, uint8_t green, uint8_t blue) {
  const bool byMarks = AnyColourMarked(e);
  // The range counts by its low bytes only.
  const int low = static_cast<uint8_t>(e.ColourRangeLow);
  const int high = static_cast<uint8_t>(e.ColourRangeHigh);
  // A palette file can bring components above 63, so distances are not bounded by 3 x 63^2:
  // they are compared in full, and the first candidate is always taken, however far.
  int best = 0, smallest = std::numeric_limits<int>::max();
  for (int i = 0; i < 256; ++i) {
    const bool candidate = byMarks ? e.ColourMarks[i / 8] != 0 : (i >= low && i <= high);
    if (!candidate) continue;
    const int dr = red - e.Palette[3 * i], dg = green - e.Palette[3 * i + 1],
              db = blue - e.Palette[3 * i + 2];
    const int d = dr * dr + dg * dg + db * db;
    if (d < smallest) {  // strictly: a tie keeps the lower index
      smallest = d;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

void SetColourRange(Editor& e) {
  e.ColourRangeLow = std::min(e.ForeColour, e.BackColour);
  e.ColourRangeHigh = std::max(e.ForeColour, e.BackColour);
}

void SetWideColourRange(Editor& e) {
  e.ColourRangeLow = 16;
  e.ColourRangeHigh = 255;
}

void ColourSums::Add(const Editor& e, uint8_t colour) {
  red += e.Palette[3 * colour];
  green += e.Palette[3 * colour + 1];
  blue += e.Palette[3 * colour + 2];
  ++count;
}

uint8_t ColourSums::Nearest(const Editor& e) const {
  return NearestColour(e, static_cast<uint8_t>(MeanHalfEven(red, count)),
                       static_cast<uint8_t>(MeanHalfEven(green, count)),
                       static_cast<uint8_t>(MeanHalfEven(blue, count)));
}

}  // namespace zorva
