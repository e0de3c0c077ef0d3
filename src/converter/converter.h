// datinc, the converter: turns one or more files of any content into one Pascal include file
// in which each file is a procedure holding its bytes. The command line decides what to do
// (command_line), the input name finds the files (file_set), the include writer writes one
// procedure per file, and the output file appears only once it is complete, through the file
// service's Create and Commit, so a failed run leaves any old output file as it was.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "converter/progress.h"
#include "dosfs/file_service.h"

namespace datinc {

// One whole run: args are the arguments after the program name; every message goes to out.
// Returns the exit code: 0 on success, 1 for a refused run, the DOS error number for an input
// or output error.
// progress, when given, is told of the files and bytes as they go through, and finished
// before any message of the run is written.
int RunConverter(const std::vector<std::string>& args, dosfs::FileService& files, std::ostream& out,
                 std::string_view version, Progress* progress = nullptr);

}  // namespace datinc
