// Matching of one name against one DOS wildcard pattern.
#pragma once

#include <string_view>

namespace dosfs {

// "*" matches any run of characters (dots too), "?" exactly one, every other character itself
// regardless of case. As under DOS, a pattern ending in ".*" also matches names that have no
// such extension, so "*.*" matches every name and "DATA.*" matches DATA.
bool MatchesWildcard(std::string_view pattern, std::string_view name);

}  // namespace dosfs
