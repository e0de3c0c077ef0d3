#include "dosfs/commit_all.h"

namespace dosfs {

bool CommitAll(std::span<OutputFile* const> files, size_t* failed) {
  for (size_t i = 0; i < files.size(); ++i) {
    if (files[i]->Prepare()) continue;
    if (failed != nullptr) *failed = i;
    return false;
  }
  for (size_t i = 0; i < files.size(); ++i) {
    if (files[i]->CommitRevertibly()) continue;
    if (failed != nullptr) *failed = i;
    // Only renames are left by now, which fail for reasons (a file system gone read-only, a
    // directory made unwritable) that a rename back rarely meets; nothing more can be done
    // for a file whose way back fails too.
    while (i-- > 0) files[i]->Revert();
    return false;
  }
  return true;
}

}  // namespace dosfs
