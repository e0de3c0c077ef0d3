/*
 * Gathers output in a buffer, writes it to a temporary file and renames that over the target on
 * commit. Write passes full buffers on through FlushBuffer and WriteThrough; Commit flushes, syncs
 * and closes before it renames, so the target's name never leads to content that failed to reach
 * the disk. The first failure is final: Fail removes the temporary, and later writes and commits
 * return false.
 */
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "host/files/dos_errors.h"
#include "host/files/open_files.h"

namespace dosfs {
namespace {

constexpr size_t BufferSize = 64 * 1024;

// The rename is only durable once the directory is synced; a failure here comes after the
// new file is already in place, so it is not reported as a failed save.
void SyncDirectoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  // The slash is kept, so "/a.txt" gives "/" and not an empty name.
  std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

AtomicOutputFile::AtomicOutputFile(int fd, std::string temp_path, std::string target_path,
                                   std::shared_ptr<const LowLevelIo> io)
    : fd_(fd),
      temp_path_(std::move(temp_path)),
      target_path_(std::move(target_path)),
      io_(std::move(io)),
      writeback_(fd) {
  buffer_.reserve(BufferSize);
}

AtomicOutputFile::~AtomicOutputFile() {
  if (state_ == State::Committed) return;
  writeback_.Stop();
  if (fd_ >= 0) io_->close(fd_);
  // After a failure there is nothing left to remove: Fail has already unlinked the temporary and
  // set fd_ to -1.
  if (state_ == State::Open) ::unlink(temp_path_.c_str());
}

bool AtomicOutputFile::Fail(int dos_error) {
  if (state_ != State::Open) return false;
  error_ = dos_error;
  state_ = State::Failed;
  writeback_.Stop();
  if (fd_ >= 0) io_->close(fd_);
  fd_ = -1;
  ::unlink(temp_path_.c_str());
  return false;
}

bool AtomicOutputFile::WriteThrough(const uint8_t* data, size_t size) {
  while (size > 0) {
    long n = io_->write(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing without an error is a full disk all the same.
    if (n <= 0) return Fail(DosErrorFor(Operation::Write, n < 0 ? errno : ENOSPC));
    // A write may take only part of the data; the loop goes on with the rest.
    data += n;
    size -= static_cast<size_t>(n);
    written_ += static_cast<size_t>(n);
  }
  writeback_.Advance(written_);
  return true;
}

bool AtomicOutputFile::FlushBuffer() {
  bool ok = WriteThrough(buffer_.data(), buffer_.size());
  buffer_.clear();
  return ok;
}

bool AtomicOutputFile::Write(const uint8_t* data, size_t size) {
  if (state_ != State::Open) return false;
  // With 60,000 bytes held, 5,536 more make exactly 65,536 and stay in memory; 5,537 would flush
  // first.
  if (buffer_.size() + size <= BufferSize) {
    buffer_.insert(buffer_.end(), data, data + size);
    return true;
  }
  if (!FlushBuffer()) return false;
  // The buffer is empty by now, so writing a large block directly keeps the bytes in order.
  if (size >= BufferSize) return WriteThrough(data, size);
  buffer_.insert(buffer_.end(), data, data + size);
  return true;
}

bool AtomicOutputFile::Commit() {
  if (state_ == State::Committed) return true;
  if (state_ != State::Open) return false;
  if (!FlushBuffer()) return false;
  writeback_.Stop();
  if (io_->fsync(fd_) != 0) return Fail(DosErrorFor(Operation::Write, errno));
  int fd = fd_;
  // Cleared before the close, so that Fail cannot close the same number twice when close reports
  // an error.
  fd_ = -1;
  if (io_->close(fd) != 0) return Fail(DosErrorFor(Operation::Write, errno));
  if (io_->rename(temp_path_.c_str(), target_path_.c_str()) != 0)
    return Fail(DosErrorFor(Operation::Rename, errno));
  state_ = State::Committed;
  SyncDirectoryOf(target_path_);
  return true;
}

}  // namespace dosfs
