// The history's store on plain byte blocks: runs that take one block to the other both ways,
// steps that grow along a chain, the redo steps a new change drops, and the bounds.
#include "editor/core/history.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace zorva::testing {
namespace {

using Bytes = std::vector<uint8_t>;

// Works on its own copy of b, so the caller's block stays as it was. Each index in at must lie
// inside the block, as nothing checks it here.
Bytes Changed(Bytes b, std::initializer_list<size_t> at, uint8_t v = 0xAA) {
  for (size_t i : at) b[i] = v;
  return b;
}

TEST(DiffRunsTest, TakeEachBlockToTheOther) {
  const Bytes zero(300, 0);
  struct Case {
    const char* what;
    Bytes to;
    size_t runsSize;  // 4 bytes a run, then the run's bytes
  };
  // Bytes 10 and 14 have three unchanged bytes between them, so one run of five takes 4 + 5 = 9
  // bytes where two runs would take 10. Bytes 10 and 15 have four between them; joining would save
  // nothing, and they stay two runs.
  const Case cases[] = {
      {"nothing changed", zero, 0},
      {"one byte", Changed(zero, {17}), 4 + 1},
      {"the first and the last byte", Changed(zero, {0, 299}), 2 * (4 + 1)},
      {"a gap shorter than a header is joined", Changed(zero, {10, 14}), 4 + 5},
      {"a gap of a header's length is not", Changed(zero, {10, 15}), 2 * (4 + 1)},
      {"every byte", Bytes(300, 7), 4 + 300},
  };
  for (const Case& c : cases) {
    const Bytes runs = DiffRuns(zero, c.to);
    EXPECT_EQ(runs.size(), c.runsSize) << c.what;
    Bytes state = zero;
    ASSERT_TRUE(ApplyRuns(runs, state)) << c.what;
    EXPECT_EQ(state, c.to) << c.what;
    // The same constant runs, applied to the result, must lead back to the start, so one stored
    // step serves both undo and redo.
    ASSERT_TRUE(ApplyRuns(runs, state)) << c.what;
    EXPECT_EQ(state, zero) << c.what;
  }
  // Random blocks of sparse changes, both ways.
  std::mt19937 random(5);
  for (int round = 0; round < 200; ++round) {
    Bytes a(1000), b;
    for (uint8_t& v : a) v = static_cast<uint8_t>(random() % 3);
    b = a;
    // A byte drawn twice gets its low bit flipped back, and n may be 0, so a round can also end
    // with fewer changes than draws or with none.
    for (int n = static_cast<int>(random() % 40); n > 0; --n) b[random() % b.size()] ^= 1;
    Bytes state = b;
    ASSERT_TRUE(ApplyRuns(DiffRuns(a, b), state));
    EXPECT_EQ(state, a);
  }
}

TEST(DiffRunsTest, RunsThatDoNotFitAreRefused) {
  // A header is an offset and a length of two bytes each, low byte first. The first case asks for
  // bytes 8 to 10 of a block whose last index is 9.
  Bytes state(10, 0);
  EXPECT_FALSE(ApplyRuns(Bytes{8, 0, 3, 0, 1, 2, 3}, state));  // past the end
  EXPECT_FALSE(ApplyRuns(Bytes{1, 0, 0, 0}, state));           // empty
  EXPECT_FALSE(ApplyRuns(Bytes{1, 0, 2, 0, 1}, state));        // shorter than it says
  EXPECT_FALSE(ApplyRuns(Bytes{1, 0}, state));                 // half a header
}

class HistoryTest : public ::testing::Test {
 protected:
  Bytes state = Bytes(64, 0);
  ChangeHistory h;
  void Start() { h.Start(state); }
  // Record gets the whole block after the change, not the change itself. With chain 0 each call
  // that changes something is a step of its own; calls in a row with the same other number grow
  // one step.
  void Set(size_t at, uint8_t v, uint64_t chain = 0) {
    state[at] = v;
    h.Record(state, chain);
  }
  Bytes Base() const { return Bytes(h.Base().begin(), h.Base().end()); }
};

TEST_F(HistoryTest, StepsBackAndForwardThroughEveryState) {
  Start();
  std::vector<Bytes> states{state};
  for (uint8_t i = 1; i <= 5; ++i) {
    Set(i * 3, i);
    states.push_back(state);
  }
  h.Record(state, 0);  // no change, no step
  ASSERT_EQ(h.Steps(), 5u);
  // The test comes before the decrement, so i runs from 4 to 0 without wrapping below zero, and
  // states[0] is the starting block.
  for (size_t i = 5; i-- > 0;) {
    ASSERT_TRUE(h.StepBack());
    EXPECT_EQ(Base(), states[i]);
  }
  EXPECT_FALSE(h.StepBack());
  for (size_t i = 1; i <= 5; ++i) {
    ASSERT_TRUE(h.StepForward());
    EXPECT_EQ(Base(), states[i]);
  }
  EXPECT_FALSE(h.StepForward());
}

TEST_F(HistoryTest, ANewChangeDropsTheStepsAhead) {
  Start();
  Set(1, 1);
  Set(2, 2);
  Set(3, 3);
  ASSERT_TRUE(h.StepBack());
  ASSERT_TRUE(h.StepBack());
  // Stepping back moves the history's base but not state. Without this copy the next Record would
  // also see bytes 2 and 3 as changed.
  state = Base();
  Set(9, 9);
  // Steps 2 and 3 were taken back and are dropped; step 1 and the new one remain.
  EXPECT_EQ(h.Steps(), 2u);
  EXPECT_FALSE(h.StepForward());
  ASSERT_TRUE(h.StepBack());
  EXPECT_EQ(Base(), Changed(Bytes(64, 0), {1}, 1));
}

TEST_F(HistoryTest, AChainGrowsItsLastStep) {
  Start();
  Set(1, 1, 7);
  Set(2, 2, 7);
  Set(3, 3, 7);
  const Bytes afterChain = state;
  Set(4, 4, 8);  // another chain: a step of its own
  Set(5, 5, 8);
  EXPECT_EQ(h.Steps(), 2u);
  ASSERT_TRUE(h.StepBack());
  EXPECT_EQ(Base(), afterChain);
  // A step taken back closes the chain: the same chain again makes a new step.
  state = Base();
  Set(6, 6, 8);
  // The step that held bytes 4 and 5 was ahead and is dropped, and the new step takes its place,
  // so the count is still 2.
  EXPECT_EQ(h.Steps(), 2u);
  ASSERT_TRUE(h.StepBack());
  ASSERT_TRUE(h.StepBack());
  EXPECT_EQ(Base(), Bytes(64, 0));
}

TEST_F(HistoryTest, AChainThatUndoesItsChangeLeavesNoStep) {
  Start();
  Set(1, 1);
  Set(2, 2, 7);
  Set(2, 0, 7);  // F2 twice: back where the chain began
  // The chain's step is measured from the block before its first change. With byte 2 at 0 again
  // that difference is empty, so only the step for byte 1 is left.
  EXPECT_EQ(h.Steps(), 1u);
  Set(2, 5, 7);  // the chain is closed: a new step
  EXPECT_EQ(h.Steps(), 2u);
}

TEST(HistoryLimitsTest, TheOldestStepsGo) {
  struct Case {
    const char* what;
    HistoryLimits limits;
    size_t bytesEach;  // changed bytes a step
    size_t kept;
  };
  const Case cases[] = {
      {"by steps", {10, 1 << 20}, 1, 10},
      {"by bytes", {1000, 10 * (4 + 100 + 40)}, 100, 10},
      {"the newest stays alone over the bound", {1000, 50}, 100, 1},
  };
  for (const Case& c : cases) {
    ChangeHistory h(c.limits);
    Bytes state(200, 0);
    h.Start(state);
    std::vector<Bytes> states{state};
    for (int i = 1; i <= 30; ++i) {
      for (size_t k = 0; k < c.bytesEach; ++k) state[k] = static_cast<uint8_t>(i);
      h.Record(state, 0);
      states.push_back(state);
    }
    // The byte bound cannot hold when a single step is larger than it: 100 changed bytes against a
    // limit of 50.
    if (c.kept > 1) {
      EXPECT_LE(h.Bytes(), c.limits.bytes) << c.what;
    }
    ASSERT_LE(h.Steps(), c.kept) << c.what;
    // A range is enough: for kept 10, between 7 and 10 steps may remain. For kept 1 the lower
    // bound is 7 / 10, which is 0 in whole numbers.
    EXPECT_GE(h.Steps(), c.kept * 7 / 10) << c.what;
    const size_t kept = h.Steps();
    while (h.StepBack()) {
    }
    // Stepping back through all kept steps ends at the state before the oldest of them. With 8 of
    // the 30 kept, that is states[22].
    EXPECT_TRUE(std::equal(h.Base().begin(), h.Base().end(), states[30 - kept].begin())) << c.what;
  }
}

TEST(HistoryRestoreTest, RefusesStepsThatDoNotFit) {
  auto valid = [](std::span<const uint8_t> s) { return s[0] != 0xFF; };
  const Bytes base(16, 0);
  struct Case {
    const char* what;
    std::vector<Bytes> steps;
    size_t position;
    bool ok;
  };
  // The position counts the steps that lie behind base: at 1 of two steps, one can be taken back
  // and one forward. The last two cases hold the same run, which takes byte 0 to 0xFF, once ahead
  // and once behind, so both directions have to be tried against valid.
  const Case cases[] = {
      {"two steps, one ahead", {{1, 0, 1, 0, 5}, {2, 0, 1, 0, 6}}, 1, true},
      {"a position past the steps", {{1, 0, 1, 0, 5}}, 2, false},
      {"a run past the end", {{15, 0, 2, 0, 5, 5}}, 1, false},
      {"an empty step", {{}}, 1, false},
      {"a step ahead to a state the owner cannot be in", {{0, 0, 1, 0, 0xFF}}, 0, false},
      {"a step back to one", {{0, 0, 1, 0, 0xFF}}, 1, false},
  };
  for (const Case& c : cases) {
    ChangeHistory h;
    EXPECT_EQ(h.Restore(base, c.steps, c.position, 0, false, valid), c.ok) << c.what;
    EXPECT_EQ(h.Started(), c.ok) << c.what;
  }
}

}  // namespace
}  // namespace zorva::testing
