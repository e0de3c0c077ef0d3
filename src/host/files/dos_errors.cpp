#include "host/files/dos_errors.h"

#include <errno.h>

#include "dosfs/file_service.h"

namespace dosfs {

int DosErrorFor(Operation operation, int e) {
  switch (e) {
    case ENOENT:
      return operation == Operation::Open ? error::FileNotFound : error::PathNotFound;
    case ENAMETOOLONG:
      return error::NameTooLong;
    case ENOTDIR:
    case ELOOP:
      return error::PathNotFound;
    case EMFILE:
    case ENFILE:
      return error::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
      return error::AccessDenied;
    default:
      break;
  }
  // Whatever else goes wrong while data moves (EIO, ENOSPC, EDQUOT, EFBIG...) is the disk
  // error of that direction; a failed open or create is refused access.
  switch (operation) {
    case Operation::Read:
      return error::DiskRead;
    case Operation::Write:
    case Operation::Rename:
      return error::DiskWrite;
    case Operation::Open:
    case Operation::Create:
      break;
  }
  return e == ENOSPC || e == EDQUOT ? error::DiskWrite : error::AccessDenied;
}

}  // namespace dosfs
