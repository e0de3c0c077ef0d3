// first_frame: how long a program takes from exec to its first painted frame, seen from the X
// server as any client would see it, so every program is measured the same way and none needs
// to say when it is ready. The X server reports each change of the screen (the DAMAGE
// extension, with its own time stamp); after each change the program's window is read back.
// Once the window's content has stayed the same for a while, that content is the program's
// first frame, and the frame counts as painted at the last change before it was first read.
//
//   first_frame [--settle MS] [--timeout MS] [--shot FILE.ppm] [--verbose] -- PROGRAM [ARGS...]
//
// prints one line: painted=MS first=MS (the first change that left the window non-uniform)
// size=WxH changes=N. The program is then ended with SIGTERM.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double LocalMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Fetch {
  uint64_t hash = 0;
  bool uniform = true;
  Time serverTime = 0;  // at or after the read-back; every change before it is counted
};

struct State {
  Display* dpy = nullptr;
  Window root = 0, clock = 0;
  Atom clockAtom = 0;
  int damageEvent = 0;
  Damage damage = 0;
  Window window = 0;  // the program's largest mapped top-level window
  int width = 0, height = 0;
  std::vector<Time> changes;
  bool changedSinceFetch = false;
};

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

void Handle(State& s, const XEvent& ev) {
  if (ev.type == s.damageEvent + XDamageNotify) {
    const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(ev);
    s.changes.push_back(d.timestamp);
    s.changedSinceFetch = true;
    XDamageSubtract(s.dpy, s.damage, 0, 0);
  } else if (ev.type == MapNotify && ev.xmap.event == s.root && !ev.xmap.override_redirect &&
             ev.xmap.window != s.clock) {
    XWindowAttributes a;
    if (XGetWindowAttributes(s.dpy, ev.xmap.window, &a) &&
        a.width * a.height > s.width * s.height) {
      s.window = ev.xmap.window;
      s.width = a.width;
      s.height = a.height;
    }
  } else if ((ev.type == UnmapNotify && ev.xunmap.window == s.window) ||
             (ev.type == DestroyNotify && ev.xdestroywindow.window == s.window)) {
    // Some programs open a window, drop it and open the one they keep.
    s.window = 0;
    s.width = s.height = 0;
  } else if (ev.type == ConfigureNotify && ev.xconfigure.window == s.window) {
    s.width = ev.xconfigure.width;
    s.height = ev.xconfigure.height;
  }
}

// The server's time now: a property change comes back with its time stamp. Events met on the
// way are handled in order.
Time ServerNow(State& s) {
  XChangeProperty(s.dpy, s.clock, s.clockAtom, XA_STRING, 8, PropModeAppend, nullptr, 0);
  for (;;) {
    XEvent ev;
    XNextEvent(s.dpy, &ev);
    if (ev.type == PropertyNotify && ev.xproperty.window == s.clock) return ev.xproperty.time;
    Handle(s, ev);
  }
}

bool ReadWindow(State& s, Fetch* f, std::vector<uint8_t>* pixels) {
  XImage* image = XGetImage(s.dpy, s.window, 0, 0, s.width, s.height, AllPlanes, ZPixmap);
  if (!image) return false;
  uint64_t h = 1469598103934665603ull;
  const uint32_t first = XGetPixel(image, 0, 0);
  f->uniform = true;
  if (pixels) pixels->clear();
  for (int y = 0; y < image->height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image->data + y * image->bytes_per_line);
    for (int x = 0; x < image->width; ++x) {
      const uint32_t p = row[x] & 0xFFFFFF;
      h = (h ^ p) * 1099511628211ull;
      if (p != (first & 0xFFFFFF)) f->uniform = false;
      if (pixels) {
        pixels->push_back(static_cast<uint8_t>(p >> 16));
        pixels->push_back(static_cast<uint8_t>(p >> 8));
        pixels->push_back(static_cast<uint8_t>(p));
      }
    }
  }
  f->hash = h;
  XDestroyImage(image);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  double settleMs = 1500, timeoutMs = 15000;
  const char* shot = nullptr;
  bool verbose = false;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (!std::strcmp(argv[i], "--settle") && i + 1 < argc) {
      settleMs = std::atof(argv[++i]);
    } else if (!std::strcmp(argv[i], "--timeout") && i + 1 < argc) {
      timeoutMs = std::atof(argv[++i]);
    } else if (!std::strcmp(argv[i], "--verbose")) {
      verbose = true;
    } else if (!std::strcmp(argv[i], "--shot") && i + 1 < argc) {
      shot = argv[++i];
    } else {
      std::fprintf(stderr, "first_frame: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  if (i + 1 >= argc) {
    std::fprintf(stderr,
                 "usage: first_frame [--settle MS] [--timeout MS] [--shot F.ppm] -- PROGRAM...\n");
    return 2;
  }
  char** command = argv + i + 1;

  State s;
  s.dpy = XOpenDisplay(nullptr);
  if (!s.dpy) {
    std::fprintf(stderr, "first_frame: no X display\n");
    return 2;
  }
  int damageError = 0;
  if (!XDamageQueryExtension(s.dpy, &s.damageEvent, &damageError)) {
    std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);  // a window may go while it is read
  s.root = DefaultRootWindow(s.dpy);
  XSetWindowAttributes attributes{};
  attributes.event_mask = PropertyChangeMask;
  s.clock = XCreateWindow(s.dpy, s.root, -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                          CopyFromParent, CWEventMask, &attributes);
  s.clockAtom = XInternAtom(s.dpy, "FIRST_FRAME_CLOCK", False);
  XSelectInput(s.dpy, s.root, SubstructureNotifyMask);
  s.damage = XDamageCreate(s.dpy, s.root, XDamageReportNonEmpty);
  XSync(s.dpy, False);
  // The server's clock and ours, side by side: exec is placed on the server's clock.
  const double before = LocalMs();
  const Time serverAtStart = ServerNow(s);
  const double after = LocalMs();
  s.changes.clear();

  const double execLocal = LocalMs();
  const pid_t child = fork();
  if (child == 0) {
    execvp(command[0], command);
    std::perror("first_frame: exec");
    _exit(127);
  }
  // Times from here on count from exec, in ms; server times wrap at 2^32 ms, hence the
  // differences.
  const double execAfterStart = execLocal - (before + after) / 2;
  auto sinceExec = [&](Time t) {
    return static_cast<double>(static_cast<int32_t>(t - serverAtStart)) - execAfterStart;
  };

  std::vector<Fetch> fetches;
  std::vector<uint8_t> lastPixels;
  const double start = LocalMs();
  double lastContentChange = start;
  pollfd p{ConnectionNumber(s.dpy), POLLIN, 0};
  for (;;) {
    while (XPending(s.dpy)) {
      XEvent ev;
      XNextEvent(s.dpy, &ev);
      Handle(s, ev);
    }
    const double now = LocalMs();
    if (s.changedSinceFetch && s.window) {
      s.changedSinceFetch = false;
      Fetch f;
      if (ReadWindow(s, &f, shot ? &lastPixels : nullptr)) {
        f.serverTime = ServerNow(s);
        if (fetches.empty() || fetches.back().hash != f.hash) lastContentChange = LocalMs();
        if (verbose) {
          std::fprintf(stderr, "%8.1f ms: %dx%d %016llx%s after %zu changes\n",
                       sinceExec(f.serverTime), s.width, s.height,
                       static_cast<unsigned long long>(f.hash), f.uniform ? " uniform" : "",
                       s.changes.size());
        }
        fetches.push_back(f);
      }
      continue;
    }
    const bool painted = !fetches.empty() && !fetches.back().uniform;
    // Some programs present the same frame again and again: the content decides, not the
    // server's reports of changes.
    if (painted && now - lastContentChange >= settleMs) break;
    if (now - start > timeoutMs) {
      std::fprintf(stderr, "first_frame: no settled frame from %s within %.0f ms\n", command[0],
                   timeoutMs);
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return 1;
    }
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "first_frame: %s ended before its window settled\n", command[0]);
      return 1;
    }
    poll(&p, 1, 5);
  }

  // The frame counts from the last change the server had made when it was first read back.
  const Fetch& final = fetches.back();
  auto changedBy = [&](Time t) {
    Time last = s.changes.front();
    for (Time c : s.changes) {
      if (static_cast<int32_t>(t - c) >= 0 && static_cast<int32_t>(c - last) > 0) last = c;
    }
    return last;
  };
  double paintedMs = -1, firstMs = -1;
  for (const Fetch& f : fetches) {
    if (firstMs < 0 && !f.uniform) firstMs = sinceExec(changedBy(f.serverTime));
    if (f.hash == final.hash) {
      paintedMs = sinceExec(changedBy(f.serverTime));
      break;
    }
  }
  std::printf("painted=%.1f first=%.1f size=%dx%d changes=%zu\n", paintedMs, firstMs, s.width,
              s.height, s.changes.size());

  if (shot) {
    if (FILE* out = std::fopen(shot, "wb")) {
      std::fprintf(out, "P6\n%d %d\n255\n", s.width, s.height);
      std::fwrite(lastPixels.data(), 1, lastPixels.size(), out);
      std::fclose(out);
    }
  }
  kill(child, SIGTERM);
  for (int tries = 0; tries < 100; ++tries) {
    if (waitpid(child, nullptr, WNOHANG) == child) return 0;
    usleep(10000);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return 0;
}
