#include "identifiers/distinct_identifiers.h"

#include <unordered_set>

#include "identifiers/pascal_identifier.h"

namespace identifiers {

namespace {

// What a Pascal compiler compares: the significant start, case ignored.
std::string Key(const std::string& id) {
  std::string key = id.substr(0, SignificantLength);
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

}  // namespace

std::vector<std::string> DistinctIdentifiers(const std::vector<std::string>& names) {
  std::vector<std::string> ids(names.size());
  std::vector<bool> placed(names.size(), false);
  std::unordered_set<std::string> taken;
  for (size_t i = 0; i < names.size(); ++i) {
    if (!IsValidIdentifier(names[i])) continue;
    ids[i] = names[i];
    placed[i] = taken.insert(Key(ids[i])).second;
  }
  for (size_t i = 0; i < names.size(); ++i) {
    if (placed[i]) continue;
    const std::string id = PascalIdentifier(names[i]);
    ids[i] = id;
    for (size_t n = 2; !taken.insert(Key(ids[i])).second; ++n) {
      // The number goes within the significant start, or it would tell nothing apart. After
      // a "_" it needs none of its own: "_" and "_2" would make "__2", a name of C's.
      const std::string number = std::to_string(n);
      std::string base = id.substr(0, SignificantLength - number.size() - 1);
      if (base.back() != '_') base += '_';
      ids[i] = base + number;
    }
  }
  return ids;
}

}  // namespace identifiers
