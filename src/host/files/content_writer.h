// The new content of a file on its way to one descriptor: small writes (the editor writes text
// line by line) are gathered into large ones, and a large file can be sent to the disk in the
// background as it grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/files/low_level_io.h"
#include "host/files/writeback.h"

namespace dosfs {

class ContentWriter {
 public:
  ContentWriter(int fd, std::shared_ptr<const LowLevelIo> io, bool backgroundWriteback);
  // Each returns false with errno set on a failure; a write that takes nothing is a full disk.
  bool Write(const uint8_t* data, size_t size);
  bool Flush();
  // Waits for the background hint under way; call before the descriptor is synced or closed.
  void StopWriteback() { writeback_.Stop(); }
  // Every byte written so far, gathered or not.
  size_t size() const { return written_ + buffer_.size(); }

 private:
  bool WriteThrough(const uint8_t* data, size_t size);

  int fd_;
  std::shared_ptr<const LowLevelIo> io_;
  bool background_;
  std::vector<uint8_t> buffer_;
  size_t written_ = 0;  // bytes handed to the system so far
  Writeback writeback_;
};

// Copies everything from one descriptor to another, both from their start; false with errno
// set on a failure.
bool CopyContent(int from, int to, const LowLevelIo& io);

}  // namespace dosfs
