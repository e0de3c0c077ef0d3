#include "converter/run_error.h"

#include "host/files/file_service.h"

namespace datinc {
namespace {

const char* ErrorMeaning(int error) {
  switch (error) {
    case dosfs::error::FileNotFound:
      return "file not found";
    case dosfs::error::PathNotFound:
      return "path not found";
    case dosfs::error::TooManyOpenFiles:
      return "too many open files";
    case dosfs::error::AccessDenied:
      return "file access denied";
    case dosfs::error::DiskRead:
      return "disk read error";
    case dosfs::error::DiskWrite:
      return "disk write error";
    default:
      return "input/output error";
  }
}

}  // namespace

std::string RuntimeErrorReport(int error, std::string_view file_name) {
  return "Runtime error " + std::to_string(error) + ": " + ErrorMeaning(error) + " (" +
         std::string(file_name) + ")";
}

}  // namespace datinc
