#include "host/files/name_resolver.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <optional>

#include "dosfs/dos_names.h"

namespace dosfs {
namespace {

enum class Kind { Directory, File };

bool IsOfKind(const std::string& path, Kind kind) {
  return kind == Kind::File ? IsRegularFile(path) : IsDirectory(path);
}

// A link, or a file system that leaves the type out, needs a look at the entry.
bool IsEntryOfKind(const std::string& directory, std::string_view name, unsigned char type,
                   Kind kind) {
  if (type == DT_REG) return kind == Kind::File;
  if (type == DT_DIR) return kind == Kind::Directory;
  if (type != DT_LNK && type != DT_UNKNOWN) return false;
  return IsOfKind(JoinPath(directory, name), kind);
}

// The component as the directory spells it: as typed when an entry of the wanted kind has that
// spelling, else the first in name order of those of that kind that differ from it only in
// case. With orAnyEntry, when there is none, an entry of any kind in the same order (the one
// spelled as typed first). All of it in one pass over the directory.
std::string MatchComponent(const std::string& directory, std::string_view component, Kind kind,
                           bool orAnyEntry, const LowLevelIo& io, bool* found,
                           const EntryVisitor& alsoVisit = nullptr, bool* passed = nullptr) {
  *found = true;
  const std::string typed(component);
  const std::string typedPath = JoinPath(directory, typed);
  if (typed == "." || typed == ".." || IsOfKind(typedPath, kind)) return typed;
  std::optional<std::string> ofKind, ofAnyKind;
  const auto before = [](const std::optional<std::string>& best, std::string_view name) {
    return !best || NameOrderLess(name, *best);
  };
  const bool read = ScanDirectory(directory, io, [&](std::string_view entry, unsigned char type) {
    if (alsoVisit) alsoVisit(entry, type);
    // The typed spelling itself is known not to be of the kind.
    if (entry == component || !EqualIgnoringCase(entry, component)) return true;
    if (before(ofKind, entry) && IsEntryOfKind(directory, entry, type, kind)) ofKind = entry;
    if (orAnyEntry && before(ofAnyKind, entry)) ofAnyKind = entry;
    return true;
  });
  if (passed != nullptr) *passed = read;
  if (ofKind) return *ofKind;
  if (orAnyEntry && Exists(typedPath)) return typed;
  if (orAnyEntry && ofAnyKind) return *ofAnyKind;
  *found = false;
  return typed;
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

bool IsRegularEntry(const std::string& directory, std::string_view name, unsigned char type) {
  return IsEntryOfKind(directory, name, type, Kind::File);
}

bool ScanDirectory(const std::string& directory, const LowLevelIo& io,
                   const std::function<bool(std::string_view name, unsigned char type)>& visit) {
  DIR* entries = io.openDirectory(AT_FDCWD, directory.c_str());
  if (entries == nullptr) return false;
  while (const dirent* entry = io.readDirectory(entries)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (!visit(name, entry->d_type)) break;
  }
  io.closeDirectory(entries);
  return true;
}

std::string ResolveDirectory(std::string_view directoryPart, const LowLevelIo& io, bool* exists) {
  std::string directory =
      (!directoryPart.empty() && IsSeparator(directoryPart.front())) ? "/" : ".";
  *exists = true;
  for (std::string_view component : SplitComponents(directoryPart)) {
    bool found = false;
    std::string spelled =
        *exists ? MatchComponent(directory, component, Kind::Directory, false, io, &found)
                : std::string(component);
    directory = JoinPath(directory, spelled);
    if (!found) *exists = false;
  }
  return directory;
}

ResolvedName ResolveName(std::string_view name, const LowLevelIo& io,
                         const EntryVisitor& alsoVisit) {
  ResolvedName resolved;
  resolved.directory = ResolveDirectory(DirectoryPart(name), io, &resolved.directoryExists);
  std::string_view leaf = LastComponent(name);
  resolved.leaf = std::string(leaf);
  if (!resolved.directoryExists || leaf.empty()) return resolved;
  // A file is wanted; failing that, any entry of that name (a directory, say), so that a file
  // differing only in case from a directory is refused rather than created beside it.
  bool found = false;
  resolved.leaf = MatchComponent(resolved.directory, leaf, Kind::File, true, io, &found, alsoVisit,
                                 &resolved.leafPassed);
  return resolved;
}

}  // namespace dosfs
