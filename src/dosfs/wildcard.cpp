#include "dosfs/wildcard.h"

#include "dosfs/dos_names.h"

namespace dosfs {
namespace {

// The usual greedy matcher with one backtrack point: on a mismatch the last "*" takes one
// more character. Linear in practice and never recursive, whatever the pattern.
bool Glob(std::string_view pattern, std::string_view name) {
  size_t p = 0, n = 0;
  size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || ToCapital(pattern[p]) == ToCapital(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  if (Glob(pattern, name)) return true;
  return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
         Glob(pattern.substr(0, pattern.size() - 2), name);
}

}  // namespace dosfs
