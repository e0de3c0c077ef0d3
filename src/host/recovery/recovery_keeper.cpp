/*
 * Decides when a run's record is written or removed, comparing the editor's serialised state with
 * the one last written. Idle sets a deadline after input and calls KeepNow once it has passed; the
 * paths that end a run do not wait for it.
 */
#include "host/recovery/recovery_keeper.h"

#include <chrono>
#include <cstdio>

#include "editor/core/editor.h"
#include "editor/core/saved_content.h"
#include "editor/files/recovery_record.h"

namespace zorva::recovery {

RecoveryKeeper::Clocks RecoveryKeeper::SystemClocks() {
  using namespace std::chrono;
  return {
      [] { return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count(); },
      [] { return duration_cast<seconds>(system_clock::now().time_since_epoch()).count(); }};
}

RecoveryKeeper::RecoveryKeeper(Editor& e, std::unique_ptr<RunRecord> record, bool adopted,
                               Clocks clocks)
    : e_(e), record_(std::move(record)), clocks_(std::move(clocks)) {
  // Serialised with time 0, as in KeepNow, so that the clock alone never makes two states differ.
  if (adopted) written_ = RecoveryBytes(e_, 0);
}

int RecoveryKeeper::Idle(bool inputSinceLast) {
  const int64_t now = clocks_.steadyMs();
  // Later input does not move a deadline already set, so steady typing cannot put off the write:
  // input at 1000 ms sets 1500, and a call at 1300 returns 200.
  if (inputSinceLast && dueAt_ < 0) dueAt_ = now + KeepDelayMs;
  if (dueAt_ < 0) return -1;
  if (now < dueAt_) return static_cast<int>(dueAt_ - now);
  dueAt_ = -1;
  KeepNow();
  return -1;
}

void RecoveryKeeper::KeepNow() {
  std::string problem;
  if (!HasUnsavedWork(e_)) {
    record_->Remove();
    written_.clear();
  } else {
    std::vector<uint8_t> state = RecoveryBytes(e_, 0);
    if (state == written_ && record_->HasRecord()) return;
    // A failed write leaves written_ alone, so the new state still counts as not kept and a later
    // call tries again.
    if (record_->Write(RecoveryBytes(e_, clocks_.wallSeconds()), &problem))
      written_ = std::move(state);
  }
  if (!problem.empty() && problem != lastProblem_)
    std::fprintf(stderr, "zorva: cannot keep unsaved work for recovery: %s\n", problem.c_str());
  // A successful write or removal stores an empty text, so a problem that comes back afterwards is
  // reported again.
  lastProblem_ = problem;
}

void RecoveryKeeper::RunEnded() {
  dueAt_ = -1;
  if (e_.quitConfirmed || !HasUnsavedWork(e_)) {
    record_->Remove();
    written_.clear();
    return;
  }
  KeepNow();
}

}  // namespace zorva::recovery
