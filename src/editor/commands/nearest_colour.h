// The search the colour filters end with: the palette entry nearest to a colour, among the
// marked palette rows when any are marked, otherwise within ColourRangeLow..ColourRangeHigh.
#pragma once

#include <cstdint>

#include "editor/core/editor.h"

namespace zorva {

// The candidate with the smallest squared distance, the lowest index on a tie; 0 when there
// is no candidate at all.
uint8_t NearestColour(const Editor& e, uint8_t red, uint8_t green, uint8_t blue);
// The range between the two drawing colours, both ends included.
void SetColourRange(Editor& e);
// The wide range the filters use without the drawing colours: all but the first 16 entries.
void SetWideColourRange(Editor& e);

// Red, green and blue sums over the colours that count, and how many counted.
struct ColourSums {
  int32_t red = 0, green = 0, blue = 0, count = 0;
  void Add(const Editor& e, uint8_t colour);
  // NearestColour of the three means, each rounded with halves to even; needs count > 0.
  uint8_t Nearest(const Editor& e) const;
};

}  // namespace zorva
