// Keeps a run's unsaved work in its recovery file. The host calls it whenever it is about to
// sleep for input: after input it waits a moment (so a burst of keys costs one write), then
// writes the editor's whole state if work is unsaved and the file does not hold it yet, and
// removes the file once nothing is unsaved. With no input it does nothing at all, so an idle
// editor neither wakes nor writes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/device/host.h"
#include "host/recovery/recovery_files.h"

namespace zorva {
struct Editor;
}

namespace zorva::recovery {

// Input to written record: short enough that nothing typed a second ago is lost.
inline constexpr int KeepDelayMs = 500;

class RecoveryKeeper final : public IdleWork {
 public:
  struct Clocks {
    std::function<int64_t()> steadyMs;     // for the delay
    std::function<int64_t()> wallSeconds;  // written into the record
  };
  static Clocks SystemClocks();

  // adopted: the record already holds the editor's state (a run continued from it).
  RecoveryKeeper(Editor& e, std::unique_ptr<RunRecord> record, bool adopted,
                 Clocks clocks = SystemClocks());

  int Idle(bool inputSinceLast) override;
  void Ending() override { KeepNow(); }

  // Brings the record up to date at once.
  void KeepNow();
  // The editor loop has returned: the record goes when the user said yes to quitting without
  // saving, or nothing is unsaved; otherwise (Alt-X saved the picture, but the palette has
  // changes of its own) it is kept up to date for a later --recover.
  void RunEnded();

  const RunRecord& Record() const { return *record_; }

 private:
  Editor& e_;
  std::unique_ptr<RunRecord> record_;
  Clocks clocks_;
  std::vector<uint8_t> written_;  // the state the record holds, written with time 0
  int64_t dueAt_ = -1;            // when the next look is due; -1: none
  std::string lastProblem_;       // said once, not at every attempt
};

}  // namespace zorva::recovery
