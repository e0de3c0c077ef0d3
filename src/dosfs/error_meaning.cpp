/*
 * Maps error numbers to fixed wording; the results are string literals, so they stay valid and are
 * never freed.
 */
#include "dosfs/file_service.h"

namespace dosfs {

const char* ErrorMeaning(int error) {
  switch (error) {
    case error::None:
      return "no error";
    case error::FileNotFound:
      return "file not found";
    case error::PathNotFound:
      return "path not found";
    case error::TooManyOpenFiles:
      return "too many open files";
    case error::AccessDenied:
      return "file access denied";
    case error::DiskRead:
      return "disk read error";
    case error::DiskWrite:
      return "disk write error";
    case error::NameTooLong:
      return "file name too long";
    // Any number not listed above still gets a text, so callers never receive null.
    default:
      return "input/output error";
  }
}

}  // namespace dosfs
