#include "host/files/low_level_io.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace dosfs {

LowLevelIo SystemIo() {
  LowLevelIo io;
  io.read = [](int fd, void* data, size_t size) -> long { return ::read(fd, data, size); };
  io.write = [](int fd, const void* data, size_t size) -> long { return ::write(fd, data, size); };
  io.fsync = [](int fd) { return ::fsync(fd); };
  io.close = [](int fd) { return ::close(fd); };
  io.rename = [](int directory, const char* from, const char* to) {
    return ::renameat(directory, from, directory, to);
  };
  io.create = [](int directory, const char* name, unsigned mode) {
    return ::openat(directory, name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    static_cast<mode_t>(mode));
  };
  io.openUnnamed = [](int directory, unsigned mode) {
    return ::openat(directory, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, static_cast<mode_t>(mode));
  };
  return io;
}

}  // namespace dosfs
