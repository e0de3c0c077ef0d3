// Several files saved as one: either every file gets its new content or each keeps its old one.
#pragma once

#include <cstddef>
#include <span>

#include "dosfs/file_service.h"

namespace dosfs {

// Prepares every file (all new content flushed and synced) before it commits any, so a full
// disk or an I/O error anywhere changes nothing; then commits them in order, and when a commit
// fails, puts the old content back into the files committed before it, last first. False on a
// failure, with *failed (when given) the index of the file whose LastError says why. Destroy
// the files soon after: until then they keep the old content for the way back.
bool CommitAll(std::span<OutputFile* const> files, size_t* failed = nullptr);

}  // namespace dosfs
