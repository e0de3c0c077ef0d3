// Linux calls of the file service that Emscripten's C library leaves out, or makes in a way the
// page cannot have. Each stands in as a file system without the feature would answer, which
// the file service already handles as it does on Linux: no room reserved ahead, no write-back
// hint, random bits from the browser's generator, and nothing to flush.
#include <errno.h>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cstddef>

extern "C" {

// The store's file system cannot reserve room: the save finds a full store while copying.
int fallocate(int, int, off_t, off_t) {
  errno = EOPNOTSUPP;
  return -1;
}

// Only a hint to send written pages to the disk; the store has none.
int sync_file_range(int, off_t, off_t, unsigned) { return 0; }

// Emscripten's fsync copies the whole store to IndexedDB and sleeps (through Asyncify) until
// that is done, which breaks a call made while the editor already sleeps (an upload). The
// store lives in memory; the page copies it to IndexedDB after every completed write.
int fsync(int) { return 0; }

// getentropy takes at most 256 bytes at a time.
ssize_t getrandom(void* buffer, size_t size, unsigned) {
  auto* bytes = static_cast<unsigned char*>(buffer);
  size_t done = 0;
  while (done < size) {
    const size_t part = size - done < 256 ? size - done : 256;
    if (getentropy(bytes + done, part) != 0) return done > 0 ? static_cast<ssize_t>(done) : -1;
    done += part;
  }
  return static_cast<ssize_t>(done);
}

}  // extern "C"
