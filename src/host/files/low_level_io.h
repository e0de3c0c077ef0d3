// The system calls through which file contents move. The file service calls these and nothing
// else for reading, writing and committing, so a test can make the real write path fail
// (a full disk after N bytes, a failing sync or rename), refuse unnamed files as some file
// systems do, or look at a file from the moment it is created.
#pragma once

#include <cstddef>
#include <functional>

namespace dosfs {

struct LowLevelIo {
  // Each returns what the system call returns and leaves errno set on a failure.
  std::function<long(int fd, void* data, size_t size)> read;
  std::function<long(int fd, const void* data, size_t size)> write;
  std::function<int(int fd)> fsync;
  std::function<int(int fd)> close;
  // renameat within one directory.
  std::function<int(int directory, const char* from, const char* to)> rename;
  // A new file of this name in the directory (openat with O_CREAT | O_EXCL, never following a
  // link; read and write), and an unnamed one (O_TMPFILE), with the mode as open applies it.
  std::function<int(int directory, const char* name, unsigned mode)> create;
  std::function<int(int directory, unsigned mode)> openUnnamed;
};

// The real system calls.
LowLevelIo SystemIo();

}  // namespace dosfs
