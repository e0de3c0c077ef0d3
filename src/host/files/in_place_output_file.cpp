#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/files/dos_errors.h"
#include "host/files/open_files.h"

namespace dosfs {

InPlaceOutputFile::InPlaceOutputFile(UniqueFd target, UniqueFd scratchDirectory,
                                     TemporaryFile spool, std::shared_ptr<const LowLevelIo> io)
    : target_(std::move(target)),
      scratchDirectory_(std::move(scratchDirectory)),
      spool_(std::move(spool)),
      writer_(spool_.content(), io, false),
      io_(std::move(io)) {}

bool InPlaceOutputFile::Fail(int dosError) {
  if (state_ != State::Failed) error_ = dosError;
  state_ = State::Failed;
  return false;
}

bool InPlaceOutputFile::Write(const uint8_t* data, size_t size) {
  if (state_ != State::Open) return false;
  return writer_.Write(data, size) || Fail(DosErrorFor(Operation::Write, errno));
}

// Everything that can fail before the file itself is touched is done here.
bool InPlaceOutputFile::Prepare() {
  if (state_ == State::Prepared || state_ == State::Committed) return true;
  if (state_ != State::Open) return false;
  if (!writer_.Flush()) return Fail(DosErrorFor(Operation::Write, errno));
  // The room the file's growth needs is taken first, so a full disk fails the save here;
  // a file system that cannot reserve room finds out while copying, as a plain write would.
  const off_t size = static_cast<off_t>(writer_.size());
  if (size > 0 && ::fallocate(target_.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
      (errno == ENOSPC || errno == EDQUOT))
    return Fail(DosErrorFor(Operation::Write, errno));
  struct stat st;
  if (::fstat(target_.get(), &st) != 0) return Fail(DosErrorFor(Operation::Write, errno));
  oldSize_ = st.st_size;
  // A file the user may write but not read keeps no copy: its save goes ahead, with only the
  // room taken above to guard it.
  if ((::fcntl(target_.get(), F_GETFL) & O_ACCMODE) == O_RDWR) {
    old_ = TemporaryFile::Create(scratchDirectory_.get(), 0600, TemporaryFile::Kind::Scratch, io_);
    if (!old_ || !CopyContent(target_.get(), old_->content(), *io_))
      return Fail(DosErrorFor(Operation::Write, errno));
  }
  state_ = State::Prepared;
  return true;
}

bool InPlaceOutputFile::Commit() {
  if (state_ == State::Committed) return true;
  if (!Prepare()) return false;
  if (CopyContent(spool_.content(), target_.get(), *io_) &&
      ::ftruncate(target_.get(), static_cast<off_t>(writer_.size())) == 0 &&
      io_->fsync(target_.get()) == 0) {
    state_ = State::Committed;
    return true;
  }
  // The save has failed whatever comes next; the old content goes back so that the failure
  // costs the file nothing. Should that fail too, the file holds part of the new content.
  const int dosError = DosErrorFor(Operation::Write, errno);
  WriteBackOld();
  return Fail(dosError);
}

bool InPlaceOutputFile::WriteBackOld() {
  return old_ && CopyContent(old_->content(), target_.get(), *io_) &&
         ::ftruncate(target_.get(), oldSize_) == 0 && io_->fsync(target_.get()) == 0;
}

bool InPlaceOutputFile::Revert() {
  if (state_ != State::Committed) return false;
  state_ = State::Failed;
  return WriteBackOld();
}

}  // namespace dosfs
