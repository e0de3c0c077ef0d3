// The undo history: the steps between states of what it tracks, a fixed-size block of bytes
// (tracked_state.h says which), each step kept as the byte runs that differ, XORed, so one
// record serves to go back and forward and a step costs about what it changed. The history
// holds the state after its last step (the base) and compares each new state with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace zorva {

struct HistoryLimits {
  size_t steps = 1000;
  // What the steps may cost together; the oldest go first. 120 steps that change a whole
  // picture fit (1000 dots take 45 KB): with the recovery record's copy of them, a window
  // stays under 20 MB.
  size_t bytes = size_t{3} << 20;
};

class ChangeHistory {
 public:
  explicit ChangeHistory(HistoryLimits limits = {}) : limits_(limits) {}

  bool Started() const { return !base_.empty(); }
  // Starts over from state, with no steps.
  void Start(std::span<const uint8_t> state);

  // Records the change from the base to now as a step, unless nothing changed. chain != 0 that
  // equals the chain of the last Record, with no step taken back since, adds the change to
  // the last step instead (a held key, a stroke): one step for the lot. A new step drops the
  // steps ahead of it. now has the size of the state Start was given.
  void Record(std::span<const uint8_t> now, uint64_t chain);

  // One step back or forward: false when there is none; otherwise the base is the state the
  // step leads to.
  bool StepBack();
  bool StepForward();

  std::span<const uint8_t> Base() const { return base_; }
  size_t Steps() const { return steps_.size(); }
  size_t Position() const { return position_; }  // steps behind the base
  // What the steps cost: their runs and their bookkeeping.
  size_t Bytes() const { return bytes_; }
  const HistoryLimits& Limits() const { return limits_; }

  // For the recovery record: each step's runs as Record made them, and whether the next
  // Record of that chain may grow the last step.
  std::span<const uint8_t> StepRuns(size_t i) const { return steps_[i]; }
  uint64_t LastChain() const { return lastChain_; }
  bool LastStepOpen() const { return open_; }
  // Takes what a record held. False, leaving the history as it was, when a step's runs do not
  // fit the state or position is past the steps; valid says whether a state the steps lead to
  // is one the owner can be in.
  bool Restore(std::vector<uint8_t> base, std::vector<std::vector<uint8_t>> steps, size_t position,
               uint64_t lastChain, bool lastStepOpen, bool (*valid)(std::span<const uint8_t>));

 private:
  using Runs = std::vector<uint8_t>;
  static size_t Cost(const Runs& runs);
  void Push(Runs runs);
  void DropOldest();

  HistoryLimits limits_;
  std::vector<uint8_t> base_;
  std::deque<Runs> steps_;
  size_t position_ = 0;
  size_t bytes_ = 0;
  uint64_t lastChain_ = 0;
  bool open_ = false;  // the last step may still grow
};

// The runs that turn from into to (both of one size): offset, length (16 bits each, low byte
// first), then the XOR of the bytes; runs closer than a run's header are joined.
std::vector<uint8_t> DiffRuns(std::span<const uint8_t> from, std::span<const uint8_t> to);
// XORs runs into state; false (state partly changed) when a run does not fit it.
bool ApplyRuns(std::span<const uint8_t> runs, std::span<uint8_t> state);

}  // namespace zorva
