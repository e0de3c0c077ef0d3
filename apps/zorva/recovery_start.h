// The start of a run as far as recovery files go: which record --recover continues, and what
// a new run says about the unsaved work of ended runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/recovery/recovery_files.h"
#include "run_options.h"

// The record a --recover run starts on.
struct RecordToRecover {
  std::string path;
  std::vector<uint8_t> bytes;
  // Held locked by this run when the record is in the recovery directory: the run continues
  // it and removes it once the work is saved. Null for a record kept elsewhere, which is only
  // read (a window run then keeps a record of its own).
  std::unique_ptr<zorva::recovery::RunRecord> adopted;
};

// False with the reason when there is nothing to recover, or the record cannot be read or
// taken over. adopt: take the record over (a window run); a script run only reads it.
bool FindRecordToRecover(const RunOptions& options, const std::string& directory, bool adopt,
                         RecordToRecover* out, std::string* why);

// Lines for standard error naming the ended runs' records (names, times, paths), or nothing
// when there are none.
std::string EndedRunsNotice(const std::vector<zorva::recovery::EndedRun>& ended);
// The same, short, for the window's title.
std::string EndedRunsTitleNotice(const std::vector<zorva::recovery::EndedRun>& ended);
