#include "host/files/dos_file_service.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "dosfs/dos_names.h"
#include "dosfs/wildcard.h"
#include "host/files/create_output.h"
#include "host/files/dos_errors.h"
#include "host/files/name_resolver.h"
#include "host/files/open_files.h"
#include "host/files/temporary_file.h"

namespace dosfs {
namespace {

int Fail(int* error, int value) {
  if (error != nullptr) *error = value;
  return value;
}

// A link to a file is written through: the file it leads to gets the new content, and the
// link stays a link.
std::string FollowLink(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  if (::stat(path.c_str(), &st) != 0) return path;  // a dangling link is simply replaced
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;
  std::string result = real;
  ::free(real);
  return result;
}

// Calls found with each ordinary, visible file that the wildcard's last component matches, in
// the directory's own order, until found returns false.
void ForEachMatch(std::string_view pattern, const LowLevelIo& io,
                  const std::function<bool(std::string_view name)>& found) {
  bool exists = false;
  const std::string directory = ResolveDirectory(DirectoryPart(pattern), io, &exists);
  if (!exists) return;
  const std::string_view leaf = LastComponent(pattern);
  ScanDirectory(directory, io, [&](std::string_view entry, unsigned char type) {
    if (entry.front() == '.' || !MatchesWildcard(leaf, entry) ||
        !IsRegularEntry(directory, entry, type))
      return true;
    return found(entry);
  });
}

}  // namespace

std::unique_ptr<InputFile> DosFileService::OpenRead(std::string_view name, int* error) {
  if (NameIsTooLong(name)) {
    Fail(error, error::NameTooLong);
    return nullptr;
  }
  ResolvedName resolved = ResolveName(name, *io_);
  if (!resolved.directoryExists || resolved.leaf.empty()) {
    Fail(error, error::PathNotFound);
    return nullptr;
  }
  // Non-blocking, so that opening a pipe by mistake cannot hang; it is refused just below.
  int fd = ::open(resolved.Path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    Fail(error, DosErrorFor(Operation::Open, errno));
    return nullptr;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    Fail(error, error::AccessDenied);
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  Fail(error, error::None);
  return std::make_unique<PosixInputFile>(fd, io_);
}

std::unique_ptr<OutputFile> DosFileService::Create(std::string_view name, int* error) {
  if (!NameCanBeCreated(name)) {
    Fail(error, error::PathNotFound);
    return nullptr;
  }
  // Before the name is looked up, so that a component that long is not taken for a missing
  // directory.
  if (NameIsTooLong(name)) {
    Fail(error, error::NameTooLong);
    return nullptr;
  }
  // A new name's look-up passes over the directory the file goes to: the dead runs'
  // temporaries are gathered on the way.
  std::vector<std::string> temporaries;
  ResolvedName resolved = ResolveName(name, *io_, [&](std::string_view entry, unsigned char type) {
    if (ShapedAsTemporary(entry, type)) temporaries.emplace_back(entry);
  });
  if (!resolved.directoryExists || resolved.leaf.empty()) {
    Fail(error, error::PathNotFound);
    return nullptr;
  }
  const std::string path = FollowLink(resolved.Path());
  const bool passedThere = resolved.leafPassed && path == resolved.Path();
  return CreateOutput(path, io_, error, passedThere ? &temporaries : nullptr);
}

std::vector<std::string> DosFileService::FindFiles(std::string_view pattern) {
  std::vector<std::string> found;
  if (LastComponent(pattern).empty()) return found;
  if (!HasWildcard(pattern)) {
    // A plain name finds at most the one file that opening it would open, a dot file too:
    // only wildcards leave hidden files out.
    ResolvedName resolved = ResolveName(pattern, *io_);
    if (resolved.directoryExists && IsRegularFile(resolved.Path())) found.push_back(resolved.leaf);
    return found;
  }
  ForEachMatch(pattern, *io_, [&](std::string_view name) {
    found.emplace_back(name);
    return true;
  });
  // The one sort: what a wildcard finds comes in name order.
  std::sort(found.begin(), found.end(), NameOrderLess);
  return found;
}

bool DosFileService::FileExists(std::string_view pattern) {
  if (LastComponent(pattern).empty()) return false;
  if (!HasWildcard(pattern)) return !FindFiles(pattern).empty();
  bool found = false;
  ForEachMatch(pattern, *io_, [&](std::string_view) {
    found = true;
    return false;  // one is enough, and no order is asked for
  });
  return found;
}

int64_t DosFileService::FileSize(std::string_view name) {
  struct stat st;
  if (::stat(ResolveName(name, *io_).Path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return st.st_size;
}

std::optional<FileIdentity> DosFileService::Identify(std::string_view name) {
  struct stat st;
  if (::stat(ResolveName(name, *io_).Path().c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

}  // namespace dosfs
