/*
 * Takes the number from the end of the name, so earlier digits stay in the stem: WALK123 gives
 * WALK1 and 23.
 */
#include "editor/files/series_name.h"

#include "editor/files/picture_file.h"

namespace zorva {

std::optional<SeriesName> SplitSeriesName(std::string_view name) {
  const size_t suffixLength = IsPngName(name) ? 4 : 0;
  const std::string_view numbered = name.substr(0, name.size() - suffixLength);
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const size_t n = numbered.size();
  // The length test comes first because n - 2 would wrap round in size_t.
  if (n < 2 || !digit(numbered[n - 2]) || !digit(numbered[n - 1])) return std::nullopt;
  return SeriesName{std::string(numbered.substr(0, n - 2)),
                    (numbered[n - 2] - '0') * 10 + (numbered[n - 1] - '0'),
                    std::string(name.substr(n))};
}

}  // namespace zorva
