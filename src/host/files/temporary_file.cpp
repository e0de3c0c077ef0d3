#include "host/files/temporary_file.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

namespace dosfs {
namespace {

constexpr std::string_view Prefix = ".zorva-";
constexpr std::string_view Suffix = ".tmp";
constexpr size_t Digits = 16;
// Two random names meet once in 2^64; the retries are for entries planted in the way.
constexpr int Attempts = 16;

uint64_t Mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9u;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebu;
  return x ^ (x >> 31);
}

uint64_t RandomBits() {
  uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) == sizeof bits) return bits;
  // The kernel's pool is not ready yet (early in a boot): names still have to be unique, so
  // the clock, the process and a counter stand in, guessable as they are.
  static std::atomic<uint64_t> counter{0};
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return Mix(static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(now.tv_sec) << 30) ^
             (static_cast<uint64_t>(::getpid()) << 40) ^ Mix(++counter));
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the name in the directory still leads to the open file.
bool StillNamed(int directory, const std::string& name, int fd) {
  struct stat byName, open;
  return ::fstatat(directory, name.c_str(), &byName, AT_SYMLINK_NOFOLLOW) == 0 &&
         ::fstat(fd, &open) == 0 && SameFile(byName, open);
}

// Waits only for a save that is removing this very file as a dead run's, which takes a
// moment. A file system without locks leaves the file unlocked, and its saves then remove
// nothing, since they cannot take a lock either.
void Lock(int fd) {
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

// Linking an unnamed file goes through /proc (the other way needs a capability).
bool CanLinkUnnamed() {
  static const bool Can = ::access("/proc/self/fd", X_OK) == 0;
  return Can;
}

// The file systems that have no unnamed files say so in one of these ways.
bool RefusesUnnamed(int e) { return e == EOPNOTSUPP || e == EISDIR || e == EINVAL; }

int CreateNamed(int directory, unsigned mode, const LowLevelIo& io, std::string* name) {
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    std::string candidate = NewTemporaryName();
    // O_EXCL never follows a link planted under the name: the create fails and the next name
    // is tried.
    const int fd = io.create(directory, candidate.c_str(), mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    Lock(fd);
    // Between the create and the lock another save may have taken it for a dead run's.
    if (StillNamed(directory, candidate, fd)) {
      *name = std::move(candidate);
      return fd;
    }
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

void RemoveIfDead(int directory, const char* name) {
  int fd = ::openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  // A temporary given a write-only mode before its rename can still be opened for writing.
  if (fd < 0 && errno == EACCES)
    fd = ::openat(directory, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st;
  // Only this user's own leftovers: another user's run is theirs to clean up.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(directory, name, fd))
    ::unlinkat(directory, name, 0);
  ::close(fd);
}

}  // namespace

bool IsTemporaryName(std::string_view name) {
  if (name.size() != Prefix.size() + Digits + Suffix.size() || !name.starts_with(Prefix) ||
      !name.ends_with(Suffix))
    return false;
  for (char c : name.substr(Prefix.size(), Digits)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string NewTemporaryName() {
  uint64_t bits = RandomBits();
  std::string name(Prefix);
  for (size_t i = 0; i < Digits; ++i, bits >>= 4) name += "0123456789abcdef"[bits & 15];
  return name += Suffix;
}

TemporaryFile::TemporaryFile(int directory, int content, std::string name,
                             std::shared_ptr<const LowLevelIo> io)
    : directory_(directory),
      content_(content),
      lock_(::fcntl(content, F_DUPFD_CLOEXEC, 0)),
      name_(std::move(name)),
      io_(std::move(io)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : directory_(other.directory_),
      content_(other.content_),
      lock_(std::move(other.lock_)),
      name_(std::move(other.name_)),
      io_(std::move(other.io_)) {
  other.content_ = -1;
  other.name_.clear();
}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
  if (this == &other) return *this;
  Discard();
  directory_ = other.directory_;
  content_ = other.content_;
  lock_ = std::move(other.lock_);
  name_ = std::move(other.name_);
  io_ = std::move(other.io_);
  other.content_ = -1;
  other.name_.clear();
  return *this;
}

void TemporaryFile::Discard() {
  if (content_ >= 0) io_->close(content_);
  content_ = -1;
  if (!name_.empty()) ::unlinkat(directory_, name_.c_str(), 0);
  name_.clear();
  lock_.Reset();
}

std::optional<TemporaryFile> TemporaryFile::Create(int directory, unsigned mode, Kind kind,
                                                   std::shared_ptr<const LowLevelIo> io) {
  int fd = -1;
  std::string name;
  if (kind == Kind::Scratch || CanLinkUnnamed()) {
    fd = io->openUnnamed(directory, mode);
    if (fd < 0 && !RefusesUnnamed(errno)) return std::nullopt;
    // Nobody else can reach it yet, so the lock is free.
    if (fd >= 0) Lock(fd);
  }
  if (fd < 0) fd = CreateNamed(directory, mode, *io, &name);
  if (fd < 0) return std::nullopt;
  TemporaryFile file(directory, fd, std::move(name), std::move(io));
  if (file.handle() < 0) {
    const int e = errno;
    file.MakeScratch();
    errno = e;
    return std::nullopt;
  }
  if (kind == Kind::Scratch) file.MakeScratch();
  return file;
}

bool TemporaryFile::CloseContent() {
  const int fd = content_;
  content_ = -1;
  return io_->close(fd) == 0;
}

bool TemporaryFile::Link() {
  if (!name_.empty()) return true;
  char path[40];
  std::snprintf(path, sizeof path, "/proc/self/fd/%d", lock_.get());
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    std::string candidate = NewTemporaryName();
    if (::linkat(AT_FDCWD, path, directory_, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name_ = std::move(candidate);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

void TemporaryFile::MakeScratch() {
  if (name_.empty()) return;
  ::unlinkat(directory_, name_.c_str(), 0);
  name_.clear();
}

bool ShapedAsTemporary(std::string_view name, unsigned char type) {
  return (type == DT_REG || type == DT_UNKNOWN) && IsTemporaryName(name);
}

void RemoveDeadTemporaries(int directory, const LowLevelIo& io) {
  DIR* entries = io.openDirectory(directory, ".");
  if (entries == nullptr) return;
  while (const dirent* entry = io.readDirectory(entries)) {
    if (ShapedAsTemporary(entry->d_name, entry->d_type)) RemoveIfDead(directory, entry->d_name);
  }
  io.closeDirectory(entries);
}

void RemoveDeadTemporaries(int directory, const std::vector<std::string>& seen) {
  for (const std::string& name : seen) RemoveIfDead(directory, name.c_str());
}

}  // namespace dosfs
