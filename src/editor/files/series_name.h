// The names of a numbered series of pictures (WALK.S00, WALK.S01, ...), which Ctrl-PgUp and
// Ctrl-PgDn step through: the name ends in two digits. A .png name (WALK00.PNG) has its digits
// before the ".png", since its end is the format's and not the number's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorva {

struct SeriesName {
  std::string stem;    // before the number
  int number = 0;      // 0..99
  std::string suffix;  // after it: empty, or the ".png" as the name spells it

  // The name of another picture of the series: numbers below 10 with a leading 0.
  std::string WithNumber(int n) const {
    return stem + (n < 10 ? "0" : "") + std::to_string(n) + suffix;
  }
};

// The parts of a series name; nullopt for a name without the two digits.
std::optional<SeriesName> SplitSeriesName(std::string_view name);

}  // namespace zorva
