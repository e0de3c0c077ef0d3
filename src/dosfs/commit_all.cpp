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
    // Every new content is on the disk by now, so what is left (renames, copies over files
    // written in place) rarely fails, and the way back, the same steps with the old content,
    // more rarely still; nothing more can be done for a file whose way back fails too.
    while (i-- > 0) files[i]->Revert();
    return false;
  }
  return true;
}

}  // namespace dosfs
