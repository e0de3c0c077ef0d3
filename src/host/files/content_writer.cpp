/*
 * Gathers small writes in memory and passes them on in order. Write calls Flush when the next
 * piece would not fit, and both go through WriteThrough, which counts the bytes and moves the
 * background writeback along. The last bytes stay in the buffer until the caller flushes.
 */
#include "host/files/content_writer.h"

#include <errno.h>
#include <unistd.h>

namespace dosfs {
namespace {

constexpr size_t BufferSize = 64 * 1024;

bool WriteWhole(int fd, const uint8_t* data, size_t size, const LowLevelIo& io) {
  while (size > 0) {
    const long n = io.write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // Without this a write that takes nothing would be repeated forever.
    if (n == 0) return errno = ENOSPC, false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

ContentWriter::ContentWriter(int fd, std::shared_ptr<const LowLevelIo> io, bool backgroundWriteback)
    : fd_(fd), io_(std::move(io)), background_(backgroundWriteback), writeback_(fd) {
  buffer_.reserve(BufferSize);
}

bool ContentWriter::WriteThrough(const uint8_t* data, size_t size) {
  if (!WriteWhole(fd_, data, size, *io_)) return false;
  written_ += size;
  if (background_) writeback_.Advance(written_);
  return true;
}

bool ContentWriter::Flush() {
  const bool ok = WriteThrough(buffer_.data(), buffer_.size());
  // Emptied after a failure too, so a later Flush does not retry these bytes: the first false is
  // final.
  buffer_.clear();
  return ok;
}

bool ContentWriter::Write(const uint8_t* data, size_t size) {
  if (buffer_.size() + size <= BufferSize) {
    buffer_.insert(buffer_.end(), data, data + size);
    return true;
  }
  if (!Flush()) return false;
  // A piece of 64 KiB or more skips the buffer, which is empty by now.
  if (size >= BufferSize) return WriteThrough(data, size);
  buffer_.insert(buffer_.end(), data, data + size);
  return true;
}

// The target is not shortened: a longer one keeps its old tail.
bool CopyContent(int from, int to, const LowLevelIo& io) {
  if (::lseek(from, 0, SEEK_SET) < 0 || ::lseek(to, 0, SEEK_SET) < 0) return false;
  std::vector<uint8_t> block(BufferSize);
  for (;;) {
    const long n = io.read(from, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!WriteWhole(to, block.data(), static_cast<size_t>(n), io)) return false;
  }
}

}  // namespace dosfs
