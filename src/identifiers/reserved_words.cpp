#include "identifiers/reserved_words.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace identifiers {

namespace {

// Turbo Pascal 7's reserved words, the ones Free Pascal adds in its Turbo Pascal mode (marked
// FPC), and the units every Free Pascal program on Linux loads, whose names a procedure of the
// program cannot take (marked unit). In lower case and in order, for a binary search.
// clang-format off
constexpr std::string_view Reserved[] = {
    "and", "array", "asm", "begin", "case", "const", "constructor", "destructor", "div", "do",
    "downto", "else", "end", "exports", "file", "for",
    "fpintres",                                                          // unit
    "function", "goto", "if", "implementation", "in", "inherited", "inline", "interface",
    "label", "library", "mod", "nil", "not", "object", "of", "or",
    "otherwise",                                                         // FPC
    "packed", "procedure", "program", "record", "repeat",
    "resourcestring",                                                    // FPC
    "set", "shl", "shr",
    "si_prc",                                                            // unit
    "specialize",                                                        // FPC
    "string",
    "system",                                                            // unit
    "then",
    "threadvar",                                                         // FPC
    "to", "type", "unit", "until", "uses", "var", "while", "with", "xor",
};
// clang-format on

constexpr bool Sorted() {
  for (size_t i = 1; i < std::size(Reserved); ++i)
    if (!(Reserved[i - 1] < Reserved[i])) return false;
  return true;
}
static_assert(Sorted(), "the reserved words must stay in order for the search");

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IsReservedWord(std::string_view word) {
  // The longest reserved word is "implementation"/"resourcestring": 14 letters.
  if (word.size() > 14) return false;
  std::array<char, 14> buffer{};
  for (size_t i = 0; i < word.size(); ++i) buffer[i] = Lower(word[i]);
  const std::string_view lower(buffer.data(), word.size());
  return std::binary_search(std::begin(Reserved), std::end(Reserved), lower);
}

bool IsCompilerName(std::string_view name) {
  return name.size() >= 2 && name[0] == '_' &&
         (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'));
}

}  // namespace identifiers
