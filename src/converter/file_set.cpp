#include "converter/file_set.h"

#include "dosfs/dos_names.h"

namespace datinc {

FileSet FindInputFiles(dosfs::FileService& files, const std::string& input_name,
                       const std::string& output_name) {
  FileSet set;
  set.directory = std::string(dosfs::DirectoryPart(input_name));
  bool wildcard = dosfs::HasWildcard(input_name);
  for (std::string& name : files.FindFiles(input_name)) {
    if (files.SameFile(set.directory + name, output_name)) {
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
