#include "host/files/low_level_io.h"

#include <stdio.h>
#include <unistd.h>

namespace dosfs {

LowLevelIo SystemIo() {
  LowLevelIo io;
  io.read = [](int fd, void* data, size_t size) -> long { return ::read(fd, data, size); };
  io.write = [](int fd, const void* data, size_t size) -> long { return ::write(fd, data, size); };
  io.fsync = [](int fd) { return ::fsync(fd); };
  io.close = [](int fd) { return ::close(fd); };
  io.rename = [](const char* from, const char* to) { return ::rename(from, to); };
  return io;
}

}  // namespace dosfs
