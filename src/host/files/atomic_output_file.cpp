#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/files/dos_errors.h"
#include "host/files/open_files.h"

namespace dosfs {
namespace {

// The rename is only durable once the directory is synced; a failure here comes after the
// new file is already in place, so it is not reported as a failed save.
void SyncDirectory(int directory) {
  const int fd = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

int OpenToLock(int directory, const char* name) {
  constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = ::openat(directory, name, O_RDONLY | Flags);
  return fd >= 0 || errno != EACCES ? fd : ::openat(directory, name, O_WRONLY | Flags);
}

}  // namespace

AtomicOutputFile::AtomicOutputFile(UniqueFd directory, std::string leaf, TemporaryFile temp,
                                   std::optional<unsigned> mode,
                                   std::shared_ptr<const LowLevelIo> io)
    : directory_(std::move(directory)),
      leaf_(std::move(leaf)),
      temp_(std::move(temp)),
      writer_(temp_->content(), io, true),
      mode_(mode),
      io_(std::move(io)) {}

AtomicOutputFile::~AtomicOutputFile() {
  writer_.StopWriteback();
  if (state_ == State::Committed && !kept_.empty()) ::unlinkat(directory_.get(), kept_.c_str(), 0);
}

bool AtomicOutputFile::Fail(int dosError) {
  if (state_ == State::Open || state_ == State::Prepared) error_ = dosError;
  state_ = State::Failed;
  writer_.StopWriteback();
  temp_.reset();
  return false;
}

bool AtomicOutputFile::Write(const uint8_t* data, size_t size) {
  if (state_ != State::Open) return false;
  return writer_.Write(data, size) || Fail(DosErrorFor(Operation::Write, errno));
}

bool AtomicOutputFile::Prepare() {
  if (state_ == State::Prepared || state_ == State::Committed) return true;
  if (state_ != State::Open) return false;
  if (!writer_.Flush()) return Fail(DosErrorFor(Operation::Write, errno));
  writer_.StopWriteback();
  // The replaced file's mode only now: until the content is complete, nobody but this user
  // can open the file, whatever the old mode lets others do.
  if (mode_ && ::fchmod(temp_->handle(), static_cast<mode_t>(*mode_)) != 0)
    return Fail(DosErrorFor(Operation::Write, errno));
  if (io_->fsync(temp_->content()) != 0) return Fail(DosErrorFor(Operation::Write, errno));
  if (!temp_->CloseContent()) return Fail(DosErrorFor(Operation::Write, errno));
  struct stat st;
  if (::fstat(temp_->handle(), &st) == 0) {
    device_ = st.st_dev;
    inode_ = st.st_ino;
  }
  state_ = State::Prepared;
  return true;
}

bool AtomicOutputFile::PutInPlace() {
  if (!temp_->Link()) return Fail(DosErrorFor(Operation::Rename, errno));
  if (io_->rename(directory_.get(), temp_->name().c_str(), leaf_.c_str()) != 0)
    return Fail(DosErrorFor(Operation::Rename, errno));
  temp_->NameTaken();
  temp_.reset();
  state_ = State::Committed;
  SyncDirectory(directory_.get());
  return true;
}

bool AtomicOutputFile::Commit() {
  if (state_ == State::Committed) return true;
  return Prepare() && PutInPlace();
}

// The old file gets a second name, a temporary's, which the rename over the first leaves in
// place; it is locked meanwhile, so that another save into the directory does not take it for
// a dead run's.
bool AtomicOutputFile::KeepOld() {
  struct stat st;
  if (::fstatat(directory_.get(), leaf_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT;  // nothing to keep
  keptLock_.Reset(OpenToLock(directory_.get(), leaf_.c_str()));
  if (keptLock_) ::flock(keptLock_.get(), LOCK_EX | LOCK_NB);
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string name = NewTemporaryName();
    if (::linkat(directory_.get(), leaf_.c_str(), directory_.get(), name.c_str(), 0) == 0) {
      kept_ = std::move(name);
      return true;
    }
    if (errno == EEXIST) continue;
    // A file system without hard links: the old file moves aside instead, missing under its
    // name until the new one takes it.
    if ((errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK) &&
        ::renameat(directory_.get(), leaf_.c_str(), directory_.get(), name.c_str()) == 0) {
      kept_ = std::move(name);
      keptMoved_ = true;
      return true;
    }
    return false;
  }
  errno = EEXIST;
  return false;
}

bool AtomicOutputFile::CommitRevertibly() {
  if (state_ == State::Committed) return true;
  if (!Prepare()) return false;
  if (!KeepOld()) return Fail(DosErrorFor(Operation::Rename, errno));
  if (PutInPlace()) return true;
  // The second name goes again, or the old file moved aside comes back.
  if (keptMoved_)
    ::renameat(directory_.get(), kept_.c_str(), directory_.get(), leaf_.c_str());
  else if (!kept_.empty())
    ::unlinkat(directory_.get(), kept_.c_str(), 0);
  kept_.clear();
  return false;
}

bool AtomicOutputFile::Revert() {
  if (state_ != State::Committed) return false;
  bool ok;
  if (!kept_.empty()) {
    ok = io_->rename(directory_.get(), kept_.c_str(), leaf_.c_str()) == 0;
    if (ok) kept_.clear();
  } else {
    // There was no file: the new one goes, if the name still holds it.
    struct stat st;
    ok = ::fstatat(directory_.get(), leaf_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
         st.st_dev == device_ && st.st_ino == inode_ &&
         ::unlinkat(directory_.get(), leaf_.c_str(), 0) == 0;
  }
  if (!ok) return false;
  state_ = State::Failed;
  SyncDirectory(directory_.get());
  return true;
}

}  // namespace dosfs
