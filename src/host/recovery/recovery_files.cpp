#include "host/recovery/recovery_files.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include "editor/files/recovery_record.h"
#include "host/recovery/recovery_directory.h"

namespace zorva::recovery {

namespace {

constexpr char TemporarySuffix[] = ".recovery.tmp";
// Three pictures, two palettes and the generator come to about 120 KB; a file far larger
// is no record of ours.
constexpr size_t LargestRecord = 16 << 20;

bool EndsWith(const std::string& s, std::string_view suffix) {
  return s.size() > suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Stem(const std::string& name, std::string_view suffix) {
  return name.substr(0, name.size() - suffix.size());
}

// Takes the lock on path (creating the file) without waiting. Another process may remove a
// free lock file between our open and our lock, so the lock counts only when the name still
// leads to the file locked.
int TakeLock(const std::string& path, bool* busy) {
  *busy = false;
  for (int attempt = 0; attempt < 10; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      *busy = errno == EWOULDBLOCK;
      ::close(fd);
      return -1;
    }
    struct stat held, named;
    if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino)
      return fd;
    ::close(fd);
  }
  return -1;
}

// Whether a running zorva holds this lock; a missing lock file is held by no one.
bool LockHeld(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

void SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool ReadRecord(const std::string& path, std::vector<uint8_t>* bytes, std::string* why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    *why = "cannot read " + path + ": " + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return false;
  }
  if (!S_ISREG(st.st_mode) || st.st_size > static_cast<off_t>(LargestRecord)) {
    ::close(fd);
    *why = path + " is no recovery file";
    return false;
  }
  bytes->resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  while (got < bytes->size()) {
    const ssize_t n = ::read(fd, bytes->data() + got, bytes->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes->resize(got);
  return true;
}

std::vector<EndedRun> FindEndedRuns(const std::string& directory) {
  std::vector<EndedRun> ended;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return ended;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  const auto has = [&](const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (const std::string& name : names) {
    const std::string path = directory + "/" + name;
    if (EndsWith(name, TemporarySuffix)) {
      if (!LockHeld(directory + "/" + Stem(name, TemporarySuffix) + LockSuffix))
        ::unlink(path.c_str());
    } else if (EndsWith(name, LockSuffix)) {
      const std::string id = Stem(name, LockSuffix);
      if (has(id + RecordSuffix)) continue;
      bool busy = false;
      const int fd = TakeLock(path, &busy);
      if (fd >= 0) {
        ::unlink(path.c_str());
        ::close(fd);
      }
    } else if (EndsWith(name, RecordSuffix)) {
      if (LockHeld(directory + "/" + Stem(name, RecordSuffix) + LockSuffix)) continue;
      std::vector<uint8_t> bytes;
      std::string why;
      if (!ReadRecord(path, &bytes, &why)) continue;
      if (const auto summary = ReadRecoverySummary(bytes))
        ended.push_back({path, summary->writtenAt, summary->fileName});
    }
  }
  std::sort(ended.begin(), ended.end(), [](const EndedRun& a, const EndedRun& b) {
    return a.writtenAt != b.writtenAt ? a.writtenAt > b.writtenAt : a.path > b.path;
  });
  return ended;
}

std::string NewRunId() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return std::string(stamp) + "-" + std::to_string(::getpid());
}

RunRecord::RunRecord(std::string directory, std::string id)
    : directory_(std::move(directory)), id_(std::move(id)) {}

std::unique_ptr<RunRecord> RunRecord::Adopt(const std::string& recordPath, std::string* why) {
  const size_t slash = recordPath.find_last_of('/');
  const std::string directory = slash == std::string::npos ? "." : recordPath.substr(0, slash);
  const std::string name = slash == std::string::npos ? recordPath : recordPath.substr(slash + 1);
  if (!EndsWith(name, RecordSuffix)) {
    *why = recordPath + " is no recovery file (its name does not end in .recovery)";
    return nullptr;
  }
  auto record = std::make_unique<RunRecord>(directory, Stem(name, RecordSuffix));
  record->adopted_ = true;
  if (!record->Lock(why)) return nullptr;
  record->hasRecord_ = true;
  return record;
}

RunRecord::~RunRecord() {
  if (lockFd_ < 0) return;
  // Removed while still held, so no other run takes a lock file that is about to go; a record
  // left behind belongs to an ended run from now on, which a missing lock file says too.
  ::unlink(LockPath().c_str());
  ::close(lockFd_);
}

bool RunRecord::Lock(std::string* why) {
  if (lockFd_ >= 0) return true;
  // A new run never takes over the files of an ended one that happened to get its name.
  const std::string base = id_;
  for (int n = 2; !adopted_ && ::access(RecordPath().c_str(), F_OK) == 0; ++n)
    id_ = base + "-" + std::to_string(n);
  bool busy = false;
  lockFd_ = TakeLock(LockPath(), &busy);
  if (lockFd_ >= 0) return true;
  *why = busy ? RecordPath() + " belongs to a zorva that is still running"
              : "cannot lock " + LockPath() + ": " + std::strerror(errno);
  return false;
}

bool RunRecord::Write(std::span<const uint8_t> bytes, std::string* why) {
  if (!MakePrivateDirectory(directory_, why) || !Lock(why)) return false;
  const std::string temporary = directory_ + "/" + id_ + TemporarySuffix;
  ::unlink(temporary.c_str());  // only this run, holding the lock, writes under its id
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    *why = "cannot create " + temporary + ": " + std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::fdatasync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), RecordPath().c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    *why = "cannot write " + RecordPath() + ": " + std::strerror(error);
    ::unlink(temporary.c_str());
    return false;
  }
  hasRecord_ = true;
  SyncDirectory(directory_);
  return true;
}

void RunRecord::Remove() {
  if (!hasRecord_) return;
  ::unlink(RecordPath().c_str());
  hasRecord_ = false;
}

}  // namespace zorva::recovery
