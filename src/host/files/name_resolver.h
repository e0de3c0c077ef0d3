// Turns a DOS name into the Linux path of the entry it means. Each component is taken as
// spelled when an entry of the wanted kind has that exact spelling, otherwise the first entry
// (in name order) that differs from it only in case, otherwise as spelled. A component that is
// not there as spelled costs one pass over its directory in the directory's own order: the
// first in name order is kept on the way, so nothing is listed whole or sorted, and a batch of
// new files in one directory costs each file one pass.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/files/low_level_io.h"

namespace dosfs {

struct ResolvedName {
  std::string directory;  // the directory holding the entry: "." for the current one
  std::string leaf;       // the last component as the directory spells it (or as typed)
  bool directoryExists = false;
  bool leafPassed = false;  // the last component cost a pass over its directory
  std::string Path() const;
};

using EntryVisitor = std::function<void(std::string_view name, unsigned char type)>;

// The last component is matched against ordinary files (then against any entry), the others
// against directories. When the last component costs a pass, alsoVisit (if given) sees every
// entry of that pass, so that a caller with business in that directory needs no pass of its own.
ResolvedName ResolveName(std::string_view name, const LowLevelIo& io,
                         const EntryVisitor& alsoVisit = nullptr);

// The directory a name's directory part denotes ("." when there is none); *exists false when a
// component does not exist.
std::string ResolveDirectory(std::string_view directoryPart, const LowLevelIo& io, bool* exists);

// Calls visit with the name and the type the directory gives (a dirent's d_type) of each entry
// but "." and "..", in the directory's own order, until visit returns false. False when the
// directory cannot be read.
bool ScanDirectory(const std::string& directory, const LowLevelIo& io,
                   const std::function<bool(std::string_view name, unsigned char type)>& visit);

// Whether an entry a scan met is an ordinary file, a link to one too: settled by its type
// where the directory gives one, else by a look at the entry.
bool IsRegularEntry(const std::string& directory, std::string_view name, unsigned char type);

// directory + "/" + name, written as a DOS user would read it ("name" in the current one).
std::string JoinPath(const std::string& directory, std::string_view name);

bool IsRegularFile(const std::string& path);
bool IsDirectory(const std::string& path);
bool Exists(const std::string& path);  // any entry, a dangling link too

}  // namespace dosfs
