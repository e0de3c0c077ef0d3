/*
 * Fills the table of calls with thin wrappers that keep no state and retry nothing, so an
 * interrupted read or write comes back to the caller to repeat.
 */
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
  // Without O_EXCL here, the unnamed file can still be given a name later with linkat.
  io.openUnnamed = [](int directory, unsigned mode) {
    return ::openat(directory, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, static_cast<mode_t>(mode));
  };
  io.openDirectory = [](int directory, const char* path) -> DIR* {
    const int fd = ::openat(directory, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    // On success the stream owns the descriptor and closedir closes it; only a failure leaves it
    // to be closed here.
    DIR* entries = ::fdopendir(fd);
    if (entries == nullptr) ::close(fd);
    return entries;
  };
  // The entry belongs to the stream and the next read may overwrite it, so a name to be kept must
  // be copied.
  io.readDirectory = [](DIR* entries) { return ::readdir(entries); };
  io.closeDirectory = [](DIR* entries) { return ::closedir(entries); };
  return io;
}

}  // namespace dosfs
