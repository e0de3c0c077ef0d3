// The input files of one run: what the input name finds, less the output file itself.
#pragma once

#include <string>
#include <vector>

#include "dosfs/file_service.h"

namespace datinc {

struct FileSet {
  enum class Problem { None, NotFound, SameAsOutput };
  Problem problem = Problem::None;
  // The found names, spelled as the directory lists them, in name order.
  std::vector<std::string> names;
  // The directory part of the input name (up to its last "\" or "/"), put before each found
  // name to open it.
  std::string directory;
};

// A found file that is the output file under another spelling or through a link is never read
// while the output is written: a wildcard simply passes over it, a plain name is refused.
FileSet FindInputFiles(dosfs::FileService& files, const std::string& inputName,
                       const std::string& outputName);

}  // namespace datinc
