// Three Linux calls the file service makes that Emscripten's C library declares but leaves
// out. Each stands in as a file system without the feature would answer, which the file
// service already handles as it does on Linux: no room reserved ahead, no write-back hint,
// and random bits from the browser's generator.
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
