#include "host/sdl/pump_gate.h"

#include <gtest/gtest.h>

namespace zorva::sdl {
namespace {

// Steps on one gate: a look at `at` microseconds (or a forced one), and whether SDL reads.
struct Step {
  int64_t at;
  bool force;    // a sleep ended just before
  bool waiting;  // the connection holds something
  bool due;
  bool reads;  // only when due
};

TEST(PumpGate, LooksOnceAMillisecondReadsWhatWaitsAndNowAndThenAnyway) {
  constexpr int64_t Look = PumpGate::LookInterval, Anyway = PumpGate::ReadAnywayInterval;
  const Step steps[] = {
      {1'000'000, false, false, true, true},                 // the first look reads, whatever waits
      {1'000'000 + Look - 1, false, true, false, false},     // too soon to look again
      {1'000'000 + Look, false, false, true, false},         // nothing waits: SDL is spared
      {1'000'000 + Look + 10, true, false, true, false},     // a sleep ended: look at once
      {1'000'000 + 2 * Look + 10, false, true, true, true},  // something waits: read
      {1'000'000 + 2 * Look + 10 + Anyway - Look, false, false, true, false},
      {1'000'000 + 2 * Look + 10 + Anyway, false, false, true, true},  // read anyway
      {1'000'000 + 2 * Look + 10 + Anyway + Look, false, false, true, false},
  };
  PumpGate gate;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    if (s.force) gate.Force();
    ASSERT_EQ(gate.Due(s.at), s.due);
    if (s.due) {
      EXPECT_EQ(gate.Read(s.at, s.waiting), s.reads);
    }
  }
}

}  // namespace
}  // namespace zorva::sdl
