// The words a declared name must not be: Pascal's reserved words and the names C keeps for its
// compiler. The editor's C export declares the same identifier as its Pascal forms.
#pragma once

#include <string_view>

namespace identifiers {

// A reserved word of Turbo Pascal 7 or of Free Pascal in its Turbo Pascal mode, or the name of
// a unit every Free Pascal program loads; in any case, as Pascal ignores case.
bool IsReservedWord(std::string_view word);

// "__" or "_" and a capital at the start: C keeps such names for the compiler and its library
// (__FILE__ and __LINE__ are macros), so the C form would not compile with one.
bool IsCompilerName(std::string_view name);

}  // namespace identifiers
