// The system calls through which file contents move and directories are read. The file service
// calls these and nothing else for reading, writing, committing and listing, so a test can make
// the real write path fail (a full disk after N bytes, a failing sync or rename), refuse unnamed
// files as some file systems do, look at a file from the moment it is created, or count how
// often a directory is read.
#pragma once

#include <dirent.h>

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
  // A directory's entries, as opendir (of path, relative to the open directory or AT_FDCWD),
  // readdir and closedir give them.
  std::function<DIR*(int directory, const char* path)> openDirectory;
  std::function<dirent*(DIR* entries)> readDirectory;
  std::function<int(DIR* entries)> closeDirectory;
};

// The real system calls.
LowLevelIo SystemIo();

}  // namespace dosfs
