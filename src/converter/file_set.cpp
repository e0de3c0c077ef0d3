#include "converter/file_set.h"

#include "dosfs/dos_names.h"

namespace datinc {

FileSet FindInputFiles(dosfs::FileService& files, const std::string& inputName,
                       const std::string& outputName) {
  FileSet set;
  set.directory = std::string(dosfs::DirectoryPart(inputName));
  bool wildcard = dosfs::HasWildcard(inputName);
  for (std::string& name : files.FindFiles(inputName)) {
    if (files.SameFile(set.directory + name, outputName)) {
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
