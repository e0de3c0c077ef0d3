// key_pacer: a keyboard for benchmarks. Presses and releases keys through the X server's own
// input path (XTest), as a real keyboard's keys arrive, at a steady rate: each press is due at
// its own time from the start, so a late one does not push the rest back. The keys alternate
// between the named ones. Prints the rate it kept.
//
//   key_pacer KEYS_PER_SECOND COUNT KEYSYM...      (key_pacer 100 1000 Right Left)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: key_pacer KEYS_PER_SECOND COUNT KEYSYM...\n");
    return 2;
  }
  const double rate = std::atof(argv[1]);
  const long count = std::atol(argv[2]);
  Display* dpy = XOpenDisplay(nullptr);
  int event, error, major, minor;
  if (!dpy || !XTestQueryExtension(dpy, &event, &error, &major, &minor) || rate <= 0) {
    std::fprintf(stderr, "key_pacer: no X display with XTest, or no rate\n");
    return 2;
  }
  std::vector<KeyCode> keys;
  for (int i = 3; i < argc; ++i) {
    const KeySym sym = XStringToKeysym(argv[i]);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
    if (code == 0) {
      std::fprintf(stderr, "key_pacer: no key for %s\n", argv[i]);
      return 2;
    }
    keys.push_back(code);
  }
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration<double>(1.0 / rate);
  const auto start = Clock::now();
  for (long i = 0; i < count; ++i) {
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(period * i));
    const KeyCode code = keys[static_cast<size_t>(i) % keys.size()];
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    XFlush(dpy);
  }
  XSync(dpy, False);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("keys=%ld seconds=%.3f rate=%.2f\n", count, seconds, count / seconds);
  XCloseDisplay(dpy);
  return 0;
}
