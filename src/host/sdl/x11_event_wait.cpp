#include "host/sdl/x11_event_wait.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace zorva::sdl {

X11EventWait::X11EventWait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake_ >= 0) display_ = info.info.x11.display;
#else
  (void)window;
#endif
}

X11EventWait::~X11EventWait() {
  if (wake_ >= 0) close(wake_);
}

void X11EventWait::Wait(int timeoutMs) {
#if defined(SDL_VIDEO_DRIVER_X11)
  auto* display = static_cast<Display*>(display_);
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  // What SDL asked of the server must be on its way before the sleep (XPending flushes), and
  // what was read already, into Xlib's queue or into xcb's while a reply was awaited, would
  // not wake the socket: XPending takes both, and reads what the socket holds.
  if (XPending(display) > 0) return;
  pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {wake_, POLLIN, 0}};
  if (poll(fds, 2, timeoutMs) > 0 && (fds[1].revents & POLLIN)) {
    uint64_t count;
    [[maybe_unused]] const ssize_t n = read(wake_, &count, sizeof count);
  }
#else
  (void)timeoutMs;
#endif
}

void X11EventWait::Wake() {
  if (wake_ < 0) return;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = write(wake_, &one, sizeof one);
}

}  // namespace zorva::sdl
