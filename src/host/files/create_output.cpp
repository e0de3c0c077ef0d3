#include "host/files/create_output.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/files/dos_errors.h"
#include "host/files/open_files.h"

namespace dosfs {
namespace {

std::nullptr_t Refused(int* error, int value) {
  if (error != nullptr) *error = value;
  return nullptr;
}

UniqueFd OpenDirectory(const char* path) {
  return UniqueFd(::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// A scratch file in the target's directory when it takes one (the same disk, so a full one
// is found early), else in the user's temporary directory.
std::optional<TemporaryFile> CreateScratch(int directory, UniqueFd* scratchDirectory,
                                           const std::shared_ptr<const LowLevelIo>& io) {
  scratchDirectory->Reset(::fcntl(directory, F_DUPFD_CLOEXEC, 0));
  std::optional<TemporaryFile> scratch;
  if (*scratchDirectory)
    scratch =
        TemporaryFile::Create(scratchDirectory->get(), 0600, TemporaryFile::Kind::Scratch, io);
  if (scratch || (errno != EACCES && errno != EPERM && errno != EROFS)) return scratch;
  const char* tmp = ::getenv("TMPDIR");
  *scratchDirectory = OpenDirectory(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp");
  if (!*scratchDirectory) return std::nullopt;
  return TemporaryFile::Create(scratchDirectory->get(), 0600, TemporaryFile::Kind::Scratch, io);
}

std::unique_ptr<InPlaceOutputFile> WriteInPlace(int directory, const std::string& leaf,
                                                const struct stat& old,
                                                std::optional<TemporaryFile> temp,
                                                const std::shared_ptr<const LowLevelIo>& io,
                                                int* error) {
  // Open for reading too where the user may, so that the old content can be kept.
  constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  UniqueFd target(::openat(directory, leaf.c_str(), O_RDWR | Flags));
  if (!target && errno == EACCES) target.Reset(::openat(directory, leaf.c_str(), O_WRONLY | Flags));
  if (!target) return Refused(error, DosErrorFor(Operation::Create, errno));
  struct stat st;
  if (::fstat(target.get(), &st) != 0 || st.st_dev != old.st_dev || st.st_ino != old.st_ino)
    return Refused(error, error::AccessDenied);
  ::fcntl(target.get(), F_SETFL, ::fcntl(target.get(), F_GETFL) & ~O_NONBLOCK);
  UniqueFd scratchDirectory;
  if (temp) {
    temp->MakeScratch();
    scratchDirectory.Reset(::fcntl(directory, F_DUPFD_CLOEXEC, 0));
  } else {
    temp = CreateScratch(directory, &scratchDirectory, io);
  }
  if (!temp || !scratchDirectory) return Refused(error, DosErrorFor(Operation::Create, errno));
  if (error != nullptr) *error = error::None;
  return std::make_unique<InPlaceOutputFile>(std::move(target), std::move(scratchDirectory),
                                             std::move(*temp), io);
}

// A file this user owns, but whose group is another: the new file gets it too where the user
// may give it (a group the user belongs to).
bool KeepsGroup(const TemporaryFile& temp, const struct stat& old) {
  struct stat st;
  return (::fstat(temp.handle(), &st) == 0 && st.st_gid == old.st_gid) ||
         ::fchown(temp.handle(), static_cast<uid_t>(-1), old.st_gid) == 0;
}

}  // namespace

std::unique_ptr<OutputFile> CreateOutput(const std::string& path,
                                         std::shared_ptr<const LowLevelIo> io, int* error,
                                         const std::vector<std::string>* temporariesSeen) {
  if (path.size() > LongestName) return Refused(error, error::NameTooLong);
  const size_t slash = path.find_last_of('/');
  const std::string directoryPath = slash == std::string::npos ? "."
                                    : slash == 0               ? "/"
                                                               : path.substr(0, slash);
  const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
  UniqueFd directory = OpenDirectory(directoryPath.c_str());
  if (!directory) return Refused(error, DosErrorFor(Operation::Create, errno));
  // The file system's own limit, which may be below Linux's.
  const long longest = ::fpathconf(directory.get(), _PC_NAME_MAX);
  if (longest > 0 && leaf.size() > static_cast<size_t>(longest))
    return Refused(error, error::NameTooLong);

  struct stat old;
  const bool replacing = ::fstatat(directory.get(), leaf.c_str(), &old, 0) == 0;
  // Only an ordinary file can be replaced, and a read-only one is refused as DOS refuses it.
  if (replacing &&
      (!S_ISREG(old.st_mode) || ::faccessat(directory.get(), leaf.c_str(), W_OK, AT_EACCESS) != 0))
    return Refused(error, error::AccessDenied);
  if (temporariesSeen != nullptr)
    RemoveDeadTemporaries(directory.get(), *temporariesSeen);
  else
    RemoveDeadTemporaries(directory.get(), *io);

  if (!replacing) {
    // Created as a plain create would make it (the umask, a default ACL): the finished file
    // lets in whom that mode lets in, so its unnamed beginnings may too.
    std::optional<TemporaryFile> temp =
        TemporaryFile::Create(directory.get(), 0666, TemporaryFile::Kind::Linkable, io);
    if (!temp) return Refused(error, DosErrorFor(Operation::Create, errno));
    if (error != nullptr) *error = error::None;
    return std::make_unique<AtomicOutputFile>(std::move(directory), leaf, std::move(*temp),
                                              std::nullopt, io);
  }
  // A rename leaves the name with a new file of this user's: written in place instead when
  // that would cut it from its other links, or lose its owner or group, and when the user may
  // write the file but not the directory.
  bool inPlace = old.st_nlink > 1 || old.st_uid != ::geteuid();
  std::optional<TemporaryFile> temp;
  if (!inPlace) {
    temp = TemporaryFile::Create(directory.get(), 0600, TemporaryFile::Kind::Linkable, io);
    if (!temp && errno != EACCES && errno != EPERM)
      return Refused(error, DosErrorFor(Operation::Create, errno));
    inPlace = !temp || !KeepsGroup(*temp, old);
  }
  const FileIdentity replaced{static_cast<uint64_t>(old.st_dev), static_cast<uint64_t>(old.st_ino)};
  if (inPlace) {
    std::unique_ptr<InPlaceOutputFile> file =
        WriteInPlace(directory.get(), leaf, old, std::move(temp), io, error);
    if (file) file->SetReplaces(replaced);
    return file;
  }
  if (error != nullptr) *error = error::None;
  auto file = std::make_unique<AtomicOutputFile>(std::move(directory), leaf, std::move(*temp),
                                                 old.st_mode & 07777, io);
  file->SetReplaces(replaced);
  return file;
}

}  // namespace dosfs
