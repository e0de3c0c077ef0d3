// The identifiers of one source file, such as the procedures of one include: no two of them
// may be the same to a Pascal compiler, which ignores case and (Turbo Pascal) tells
// identifiers apart by their first 63 characters only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace identifiers {

inline constexpr size_t SignificantLength = 63;

// PascalIdentifier of each name, in the same order. Where two would be the same, the later
// one gets "_2" (or "_3", ...; just the number after a "_") within its first 63 characters. The
// names that already are valid identifiers are served first, so one never loses its exact bytes to
// a name that had to be changed anyway ("a-b" next to "a_b" becomes "a_b_2", never the other way
// round).
std::vector<std::string> DistinctIdentifiers(const std::vector<std::string>& names);

}  // namespace identifiers
