// When the host lets SDL read the display connection. The editor asks for keys and the mouse
// many times a pass; SDL's read costs a dozen system calls even when nothing came, where asking
// the connection whether anything waits costs one. So the host looks at most once a
// millisecond (and always after a sleep), lets SDL read when something waits, and lets it
// read anyway now and then for what SDL does on timers of its own (a focus change it settles
// a moment later, a full-screen switch), all on the caller's clock in microseconds.
#pragma once

#include <cstdint>

namespace zorva::sdl {

class PumpGate {
 public:
  static constexpr int64_t LookInterval = 1'000;
  static constexpr int64_t ReadAnywayInterval = 50'000;

  // Whether to look at the connection now.
  bool Due(int64_t now) const { return forced_ || now - lookedAt_ >= LookInterval; }

  // After a look: whether SDL is to read the connection, given whether anything waits in it.
  bool Read(int64_t now, bool waiting) {
    forced_ = false;
    lookedAt_ = now;
    if (!waiting && now - readAt_ < ReadAnywayInterval) return false;
    readAt_ = now;
    return true;
  }

  // After a sleep the next request for input looks, whatever the time.
  void Force() { forced_ = true; }

 private:
  bool forced_ = true;
  int64_t lookedAt_ = 0;
  int64_t readAt_ = INT64_MIN / 2;  // so the first look reads
};

}  // namespace zorva::sdl
