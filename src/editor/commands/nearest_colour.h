// The search the colour filters end with: the palette entry nearest to a colour, among the
// marked palette rows when any are marked, otherwise within ColourRangeLow..ColourRangeHigh.
#pragma once

#include <array>
#include <cstdint>

#include "editor/core/editor.h"

namespace zorva {

// The candidates as they are when it is made, for a command that searches many times with one
// palette, one set of marks and one range.
class ColourSearch {
 public:
  explicit ColourSearch(const Editor& e);
  // The candidate with the smallest squared distance, the lowest index on a tie; 0 when there
  // is no candidate at all.
  uint8_t Nearest(int red, int green, int blue) const;

 private:
  std::array<int32_t, 256> red_{}, green_{}, blue_{};
  std::array<uint32_t, 256> excluded_{};  // all ones for an entry that is no candidate
};

uint8_t NearestColour(const Editor& e, uint8_t red, uint8_t green, uint8_t blue);
// The range between the two drawing colours, both ends included.
void SetColourRange(Editor& e);
// The wide range the filters use without the drawing colours: all but the first 16 entries.
void SetWideColourRange(Editor& e);

// Red, green and blue sums over the colours that count, and how many counted.
struct ColourSums {
  int32_t red = 0, green = 0, blue = 0, count = 0;
  void Add(const Editor& e, uint8_t colour, int32_t times = 1);
  // The nearest candidate to the three means, each rounded with halves to even; needs
  // count > 0.
  uint8_t Nearest(const ColourSearch& search) const;
};

}  // namespace zorva
