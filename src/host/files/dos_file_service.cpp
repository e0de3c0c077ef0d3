#include "host/files/dos_file_service.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dosfs/dos_names.h"
#include "dosfs/wildcard.h"
#include "host/files/create_output.h"
#include "host/files/dos_errors.h"
#include "host/files/name_resolver.h"
#include "host/files/open_files.h"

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

}  // namespace

std::unique_ptr<InputFile> DosFileService::OpenRead(std::string_view name, int* error) {
  if (NameIsTooLong(name)) {
    Fail(error, error::NameTooLong);
    return nullptr;
  }
  ResolvedName resolved = ResolveName(name);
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
  ResolvedName resolved = ResolveName(name);
  if (!resolved.directoryExists || resolved.leaf.empty()) {
    Fail(error, error::PathNotFound);
    return nullptr;
  }
  return CreateOutput(FollowLink(resolved.Path()), io_, error);
}

std::vector<std::string> DosFileService::FindFiles(std::string_view pattern) {
  std::vector<std::string> found;
  std::string_view leaf = LastComponent(pattern);
  if (leaf.empty()) return found;
  if (!HasWildcard(pattern)) {
    // A plain name finds at most the one file that opening it would open, a dot file too:
    // only wildcards leave hidden files out.
    ResolvedName resolved = ResolveName(pattern);
    if (resolved.directoryExists && IsRegularFile(resolved.Path())) found.push_back(resolved.leaf);
    return found;
  }
  bool exists = false;
  std::string directory = ResolveDirectory(DirectoryPart(pattern), &exists);
  if (!exists) return found;
  for (std::string& entry : ListDirectory(directory)) {
    if (entry.front() != '.' && MatchesWildcard(leaf, entry) &&
        IsRegularFile(JoinPath(directory, entry)))
      found.push_back(std::move(entry));
  }
  return found;
}

bool DosFileService::FileExists(std::string_view pattern) { return !FindFiles(pattern).empty(); }

int64_t DosFileService::FileSize(std::string_view name) {
  struct stat st;
  if (::stat(ResolveName(name).Path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return st.st_size;
}

bool DosFileService::SameFile(std::string_view a, std::string_view b) {
  struct stat sa, sb;
  return ::stat(ResolveName(a).Path().c_str(), &sa) == 0 &&
         ::stat(ResolveName(b).Path().c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace dosfs
