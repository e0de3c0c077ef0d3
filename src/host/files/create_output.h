// Which way a file is written, and everything settled before its first byte: that the name
// fits, that the directory and the old file allow it, and where the new content waits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dosfs/file_service.h"
#include "host/files/low_level_io.h"

namespace dosfs {

// path: the Linux path of the file to create or replace, links already followed. Removes the
// dead runs' temporaries from its directory on the way: those in temporariesSeen when the
// name's look-up has just passed over that directory (so that a new name costs one pass), else
// those a pass of its own finds.
std::unique_ptr<OutputFile> CreateOutput(const std::string& path,
                                         std::shared_ptr<const LowLevelIo> io, int* error,
                                         const std::vector<std::string>* temporariesSeen = nullptr);

}  // namespace dosfs
