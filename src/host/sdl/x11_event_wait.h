// The window host's sleep until something happens, on X11. SDL's own wait (SDL_WaitEvent)
// runs its whole event pump before and after it sleeps and reads the display connection three
// times more around the sleep, for every key: most of what an idle editor costs per key besides
// handling it. This sleeps on the connection's socket itself, and on a wake-up of its own for
// what other threads need to say (SDL wakes its own wait with a message through the X server,
// but only while its own wait is under way). The caller then lets SDL read what came.
#pragma once

#include <SDL.h>

namespace zorva::sdl {

class X11EventWait {
 public:
  // Not usable (Usable() false) where the window is no X11 window.
  explicit X11EventWait(SDL_Window* window);
  ~X11EventWait();
  X11EventWait(const X11EventWait&) = delete;
  X11EventWait& operator=(const X11EventWait&) = delete;

  bool Usable() const { return display_ != nullptr && wake_ >= 0; }
  // Returns at once when SDL or Xlib already holds an event; else sleeps until the server sends
  // something, Wake is called, or timeoutMs have passed (negative: no limit).
  void Wait(int timeoutMs);
  // From any thread (and from a signal handler): ends a Wait under way, or the next one.
  void Wake();

 private:
  void* display_ = nullptr;  // Xlib's Display, kept out of this header with its macros
  int wake_ = -1;            // an eventfd
};

}  // namespace zorva::sdl
