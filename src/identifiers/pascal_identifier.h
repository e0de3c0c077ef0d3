// Names the programs declare in source text: datinc's procedure per file and the identifier of
// the editor's source export. Both come from a file name, which on Linux may hold anything but
// "/" and NUL, while the compiler that reads them takes only identifiers. A name that already
// is a valid identifier keeps its exact bytes; any other is changed as little as reads well:
// - each run of characters other than ASCII letters, digits and "_" becomes one "_" (a
//   character of several UTF-8 bytes, a ";", a space, a line feed alike);
// - a digit at the start gets a "_" before it, and an empty name becomes "_";
// - a name C keeps for its compiler ("__FILE__", "_Bool") gets an "X" before it;
// - a reserved word gets a "_" after it ("BEGIN" -> "BEGIN_");
// - what is longer than 127 characters is cut there: Free Pascal refers to nothing longer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace identifiers {

inline constexpr size_t MaxIdentifierLength = 127;

// A letter or "_" first, then letters, digits and "_" (ASCII), at most MaxIdentifierLength
// characters, and neither a reserved word nor a name C keeps for its compiler.
bool IsValidIdentifier(std::string_view name);

// name itself when it is a valid identifier, else the name changed as described above; the
// result is always valid.
std::string PascalIdentifier(std::string_view name);

}  // namespace identifiers
