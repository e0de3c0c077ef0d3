/*
 * Splits, compares and orders names purely as text. The functions returning views point into the
 * caller's text, which must outlive them. DirectoryPart and LastComponent always divide a name
 * without loss, so joining the two gives it back.
 */
#include "dosfs/dos_names.h"

#include <algorithm>

namespace dosfs {

std::string ToCapitals(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToCapital(c);
  return result;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ToCapital(x) == ToCapital(y);
         });
}

bool HasWildcard(std::string_view name) {
  // A "*" in a directory part does not count: "a*\b.txt" has no wildcard.
  return LastComponent(name).find_first_of("*?") != std::string_view::npos;
}

std::string_view DirectoryPart(std::string_view name) {
  size_t i = name.find_last_of("\\/");
  return i == std::string_view::npos ? std::string_view() : name.substr(0, i + 1);
}

std::string_view LastComponent(std::string_view name) {
  return name.substr(DirectoryPart(name).size());
}

std::vector<std::string_view> SplitComponents(std::string_view name) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Runs one step past the end so that the last component is closed like the others.
  for (size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || IsSeparator(name[i])) {
      if (i > start) parts.push_back(name.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

bool NameOrderLess(std::string_view a, std::string_view b) {
  auto lessCapital = [](char x, char y) {
    // Compared unsigned, so bytes from 128 up sort after ASCII even where char is signed.
    return static_cast<unsigned char>(ToCapital(x)) < static_cast<unsigned char>(ToCapital(y));
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lessCapital))
    return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lessCapital))
    return false;
  // Reached only when the capitals are equal: "B.TXT" comes before "b.txt", as 66 is less than 98.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

}  // namespace dosfs
