/*
 * Reads from an owned descriptor, retrying interrupted calls and keeping the DOS number of any
 * other failure for LastError.
 */
#include <errno.h>

#include "host/files/dos_errors.h"
#include "host/files/open_files.h"

namespace dosfs {

PosixInputFile::~PosixInputFile() { io_->close(fd_); }

long PosixInputFile::Read(uint8_t* buffer, size_t size) {
  for (;;) {
    long n = io_->read(fd_, buffer, size);
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    error_ = DosErrorFor(Operation::Read, errno);
    return -1;
  }
}

}  // namespace dosfs
