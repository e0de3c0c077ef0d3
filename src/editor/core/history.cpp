#include "editor/core/history.h"

#include <algorithm>
#include <cstring>

namespace zorva {

namespace {

constexpr size_t RunHeader = 4;
// Bookkeeping of one step besides its runs: the deque's slot and the heap block's header.
constexpr size_t StepOverhead = sizeof(std::vector<uint8_t>) + 16;

void PutU16(std::vector<uint8_t>& out, size_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

size_t GetU16(std::span<const uint8_t> in, size_t at) {
  return size_t{in[at]} | size_t{in[at + 1]} << 8;
}

// The first index at or after i where the two differ, or n; equal stretches are skipped a word
// at a time, since most of a state is untouched by one command.
size_t NextDifference(const uint8_t* a, const uint8_t* b, size_t i, size_t n) {
  constexpr size_t Word = 64;
  while (i + Word <= n && std::memcmp(a + i, b + i, Word) == 0) i += Word;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

std::vector<uint8_t> DiffRuns(std::span<const uint8_t> from, std::span<const uint8_t> to) {
  std::vector<uint8_t> out;
  const size_t n = std::min(from.size(), to.size());
  size_t i = NextDifference(from.data(), to.data(), 0, n);
  while (i < n) {
    const size_t start = i;
    size_t end = i + 1;  // one past the last differing byte of the run
    // A gap of equal bytes shorter than a header costs less inside the run than as a new run.
    while (end - start < 0xFFFF) {
      const size_t next = NextDifference(from.data(), to.data(), end, n);
      if (next >= n || next - end >= RunHeader || next + 1 - start > 0xFFFF) break;
      end = next + 1;
    }
    PutU16(out, start);
    PutU16(out, end - start);
    for (size_t k = start; k < end; ++k) out.push_back(static_cast<uint8_t>(from[k] ^ to[k]));
    i = NextDifference(from.data(), to.data(), end, n);
  }
  return out;
}

bool ApplyRuns(std::span<const uint8_t> runs, std::span<uint8_t> state) {
  size_t at = 0;
  while (at < runs.size()) {
    if (runs.size() - at < RunHeader) return false;
    const size_t offset = GetU16(runs, at), length = GetU16(runs, at + 2);
    at += RunHeader;
    if (length == 0 || length > runs.size() - at || offset + length > state.size()) return false;
    for (size_t k = 0; k < length; ++k) state[offset + k] ^= runs[at + k];
    at += length;
  }
  return true;
}

void ChangeHistory::Start(std::span<const uint8_t> state) {
  base_.assign(state.begin(), state.end());
  steps_.clear();
  position_ = 0;
  bytes_ = 0;
  lastChain_ = 0;
  open_ = false;
}

size_t ChangeHistory::Cost(const Runs& runs) { return runs.capacity() + StepOverhead; }

void ChangeHistory::DropOldest() {
  bytes_ -= Cost(steps_.front());
  steps_.pop_front();
  --position_;
}

void ChangeHistory::Push(Runs runs) {
  // The steps ahead were undone; a new change leaves them behind.
  while (steps_.size() > position_) {
    bytes_ -= Cost(steps_.back());
    steps_.pop_back();
  }
  runs.shrink_to_fit();
  bytes_ += Cost(runs);
  steps_.push_back(std::move(runs));
  position_ = steps_.size();
  // The newest step stays even when it alone is over the bound.
  while (steps_.size() > 1 && (steps_.size() > limits_.steps || bytes_ > limits_.bytes))
    DropOldest();
}

void ChangeHistory::Record(std::span<const uint8_t> now, uint64_t chain) {
  if (!Started()) {
    Start(now);
    return;
  }
  const bool grow =
      chain != 0 && chain == lastChain_ && open_ && position_ == steps_.size() && !steps_.empty();
  lastChain_ = chain;
  if (std::equal(now.begin(), now.end(), base_.begin(), base_.end())) return;
  if (grow) {
    // The last step from its own start to now; a change undone within the chain leaves none.
    std::vector<uint8_t> start = base_;
    ApplyRuns(steps_.back(), start);
    bytes_ -= Cost(steps_.back());
    Runs runs = DiffRuns(start, now);
    if (runs.empty()) {
      steps_.pop_back();
      position_ = steps_.size();
      open_ = false;
    } else {
      runs.shrink_to_fit();
      bytes_ += Cost(runs);
      steps_.back() = std::move(runs);
      while (steps_.size() > 1 && bytes_ > limits_.bytes) DropOldest();
    }
  } else {
    Push(DiffRuns(base_, now));
    open_ = true;
  }
  base_.assign(now.begin(), now.end());
}

bool ChangeHistory::StepBack() {
  if (position_ == 0) return false;
  ApplyRuns(steps_[--position_], base_);
  open_ = false;
  return true;
}

bool ChangeHistory::StepForward() {
  if (position_ == steps_.size()) return false;
  ApplyRuns(steps_[position_++], base_);
  open_ = false;
  return true;
}

bool ChangeHistory::Restore(std::vector<uint8_t> base, std::vector<std::vector<uint8_t>> steps,
                            size_t position, uint64_t lastChain, bool lastStepOpen,
                            bool (*valid)(std::span<const uint8_t>)) {
  if (base.empty() || position > steps.size() || !valid(base)) return false;
  // Every state the steps lead to, both ways from the base, must be one the owner can be in.
  std::vector<uint8_t> state = base;
  for (size_t i = position; i-- > 0;)
    if (steps[i].empty() || !ApplyRuns(steps[i], state) || !valid(state)) return false;
  state = base;
  for (size_t i = position; i < steps.size(); ++i)
    if (steps[i].empty() || !ApplyRuns(steps[i], state) || !valid(state)) return false;
  base_ = std::move(base);
  steps_.clear();
  bytes_ = 0;
  for (Runs& runs : steps) {
    runs.shrink_to_fit();
    bytes_ += Cost(runs);
    steps_.push_back(std::move(runs));
  }
  position_ = position;
  lastChain_ = lastChain;
  open_ = lastStepOpen && position_ == steps_.size() && !steps_.empty();
  return true;
}

}  // namespace zorva
