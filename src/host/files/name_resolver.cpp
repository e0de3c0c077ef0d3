#include "host/files/name_resolver.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "dosfs/dos_names.h"

namespace dosfs {
namespace {

// The component as the directory spells it, when an entry that passes wanted matches it.
std::string MatchComponent(const std::string& directory, std::string_view component,
                           bool (*wanted)(const std::string&), bool* found) {
  *found = true;
  if (component == "." || component == ".." || wanted(JoinPath(directory, component)))
    return std::string(component);
  for (const std::string& entry : ListDirectory(directory)) {
    if (EqualIgnoringCase(entry, component) && wanted(JoinPath(directory, entry))) return entry;
  }
  *found = false;
  return std::string(component);
}

}  // namespace

std::string JoinPath(const std::string& directory, std::string_view name) {
  if (directory == ".") return std::string(name);
  if (!directory.empty() && directory.back() == '/') return directory + std::string(name);
  return directory + "/" + std::string(name);
}

std::string ResolvedName::Path() const { return JoinPath(directory, leaf); }

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> ListDirectory(const std::string& directory) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end(), NameOrderLess);
  return names;
}

std::string ResolveDirectory(std::string_view directoryPart, bool* exists) {
  std::string directory =
      (!directoryPart.empty() && IsSeparator(directoryPart.front())) ? "/" : ".";
  *exists = true;
  for (std::string_view component : SplitComponents(directoryPart)) {
    bool found = false;
    std::string spelled = *exists ? MatchComponent(directory, component, IsDirectory, &found)
                                  : std::string(component);
    directory = JoinPath(directory, spelled);
    if (!found) *exists = false;
  }
  return directory;
}

ResolvedName ResolveName(std::string_view name) {
  ResolvedName resolved;
  resolved.directory = ResolveDirectory(DirectoryPart(name), &resolved.directoryExists);
  std::string_view leaf = LastComponent(name);
  resolved.leaf = std::string(leaf);
  if (!resolved.directoryExists || leaf.empty()) return resolved;
  // A file is wanted; failing that, any entry of that name (a directory, say), so that a file
  // differing only in case from a directory is refused rather than created beside it.
  bool found = false;
  resolved.leaf = MatchComponent(resolved.directory, leaf, IsRegularFile, &found);
  if (!found) resolved.leaf = MatchComponent(resolved.directory, leaf, Exists, &found);
  return resolved;
}

}  // namespace dosfs
