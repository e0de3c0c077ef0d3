#include "identifiers/pascal_identifier.h"

#include "identifiers/reserved_words.h"

namespace identifiers {

namespace {

bool Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// c, then text. (Built anew: GCC 12 at -O3 takes an insert at the front for an overlapping
// copy and warns.)
std::string Prefixed(char c, const std::string& text) {
  std::string result(1, c);
  result += text;
  return result;
}

}  // namespace

bool IsValidIdentifier(std::string_view name) {
  if (name.empty() || name.size() > MaxIdentifierLength || !Letter(name[0])) return false;
  for (char c : name)
    if (!Letter(c) && !Digit(c)) return false;
  return !IsReservedWord(name) && !IsCompilerName(name);
}

std::string PascalIdentifier(std::string_view name) {
  if (IsValidIdentifier(name)) return std::string(name);
  std::string id;
  bool inRun = false;  // the last character written stands for a run of others
  for (char c : name) {
    if (Letter(c) || Digit(c)) {
      id += c;
      inRun = false;
    } else if (!inRun) {
      id += '_';
      inRun = true;
    }
  }
  if (id.empty() || Digit(id[0])) id = Prefixed('_', id);
  if (IsCompilerName(id)) id = Prefixed('X', id);
  if (IsReservedWord(id)) id += '_';
  if (id.size() > MaxIdentifierLength) id.resize(MaxIdentifierLength);
  return id;
}

}  // namespace identifiers
