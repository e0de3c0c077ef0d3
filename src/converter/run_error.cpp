/*
 * Builds the one-line error text from ErrorMeaning's wording, with no line ending of its own.
 */
#include "converter/run_error.h"

#include "dosfs/file_service.h"

namespace datinc {

std::string RuntimeErrorReport(int error, std::string_view fileName) {
  return "Runtime error " + std::to_string(error) + ": " + dosfs::ErrorMeaning(error) + " (" +
         std::string(fileName) + ")";
}

}  // namespace datinc
