// The text side of DOS names, with no file access: separators, capitals, wildcards, the
// directory part and the order in which found names are listed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dosfs {

constexpr bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Only a to z change, as the DOS capitals conversion does; every other byte stays as it is.
constexpr char ToCapital(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
std::string ToCapitals(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

bool HasWildcard(std::string_view name);

// Everything up to and including the last separator; empty when the name holds none.
std::string_view DirectoryPart(std::string_view name);
// What follows the last separator.
std::string_view LastComponent(std::string_view name);

// The components between separators; empty components (doubled separators) are dropped.
std::vector<std::string_view> SplitComponents(std::string_view name);

// The order of found names: by the name in capitals, ties broken by the plain bytes, so the
// listing is the same on every run and every file system.
bool NameOrderLess(std::string_view a, std::string_view b);

}  // namespace dosfs
