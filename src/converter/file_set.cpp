#include "converter/file_set.h"

#include <optional>

#include "dosfs/dos_names.h"

namespace datinc {

FileSet FindInputFiles(dosfs::FileService& files, const std::string& inputName,
                       const std::string& outputName) {
  FileSet set;
  set.directory = std::string(dosfs::DirectoryPart(inputName));
  bool wildcard = dosfs::HasWildcard(inputName);
  // Looked up once: a new output among thousands of inputs would otherwise cost a pass over
  // their directory for every one of them.
  const std::optional<dosfs::FileIdentity> output = files.Identify(outputName);
  for (std::string& name : files.FindFiles(inputName)) {
    if (output && files.Identify(set.directory + name) == output) {
      if (wildcard) continue;
      set.problem = FileSet::Problem::SameAsOutput;
      return set;
    }
    set.names.push_back(std::move(name));
  }
  if (set.names.empty()) set.problem = FileSet::Problem::NotFound;
  return set;
}

}  // namespace datinc
