// Turns a DOS name into the Linux path of the entry it means. Each component is taken as
// spelled when an entry of the wanted kind has that exact spelling, otherwise the first entry
// (in name order) that differs from it only in case, otherwise as spelled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dosfs {

struct ResolvedName {
  std::string directory;  // the directory holding the entry: "." for the current one
  std::string leaf;       // the last component as the directory spells it (or as typed)
  bool directoryExists = false;
  std::string Path() const;
};

// The last component is matched against ordinary files (then against any entry), the others
// against directories.
ResolvedName ResolveName(std::string_view name);

// The directory a name's directory part denotes ("." when there is none); empty when a
// component does not exist.
std::string ResolveDirectory(std::string_view directoryPart, bool* exists);

// The entries of a directory (without "." and ".."), in name order; empty when it cannot be
// read.
std::vector<std::string> ListDirectory(const std::string& directory);

// directory + "/" + name, written as a DOS user would read it ("name" in the current one).
std::string JoinPath(const std::string& directory, std::string_view name);

bool IsRegularFile(const std::string& path);
bool IsDirectory(const std::string& path);
bool Exists(const std::string& path);  // any entry, a dangling link too

}  // namespace dosfs
