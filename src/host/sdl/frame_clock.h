// The VGA's 70 Hz refresh as a clock: the retrace wait ends on the next frame boundary.
#pragma once

#include <cstdint>

namespace zorva::sdl {

inline constexpr int FramesPerSecond = 70;

// The first frame boundary strictly after now; both in microseconds of a steady clock.
constexpr int64_t NextFrameBoundary(int64_t nowMicros) {
  const int64_t frame = nowMicros * FramesPerSecond / 1'000'000 + 1;
  return (frame * 1'000'000 + FramesPerSecond - 1) / FramesPerSecond;
}

static_assert(NextFrameBoundary(0) == 14286);
static_assert(NextFrameBoundary(14285) == 14286);
static_assert(NextFrameBoundary(14286) == 28572);
static_assert(NextFrameBoundary(999'999) == 1'000'000);

}  // namespace zorva::sdl
