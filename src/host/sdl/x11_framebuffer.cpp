#include "host/sdl/x11_framebuffer.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>

namespace zorva::sdl {

struct X11Framebuffer::Connection {
  Display* display = nullptr;
  ::Window window = 0;
  GC gc = nullptr;
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  bool attached = false;
};

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

bool attachFailed = false;

int NoteAttachError(Display*, XErrorEvent*) {
  attachFailed = true;
  return 0;
}

// The server can share memory only with a client on its own machine; over a network the
// attach fails, and only after a round trip, so a remote display is not tried at all.
bool LocalDisplay(Display* display) {
  const char* name = XDisplayString(display);
  return name && (name[0] == ':' || std::strncmp(name, "unix:", 5) == 0);
}

}  // namespace
#endif

std::unique_ptr<X11Framebuffer> X11Framebuffer::Create(SDL_Window* window, int width, int height) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (width <= 0 || height <= 0 || !SDL_GetWindowWMInfo(window, &info) ||
      info.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  Display* display = info.info.x11.display;
  const int screen = DefaultScreen(display);
  Visual* visual = DefaultVisual(display, screen);
  // SDL makes its windows on the screen's default visual; the scaler writes 0x00RRGGBB.
  if (!LocalDisplay(display) || !XShmQueryExtension(display) ||
      DefaultDepth(display, screen) != 24 || visual->red_mask != 0xff0000 ||
      visual->green_mask != 0xff00 || visual->blue_mask != 0xff) {
    return nullptr;
  }
  std::unique_ptr<X11Framebuffer> fb(new X11Framebuffer);
  fb->x_ = std::make_unique<Connection>();
  Connection& x = *fb->x_;
  x.display = display;
  x.window = info.info.x11.window;
  x.image = XShmCreateImage(display, visual, 24, ZPixmap, nullptr, &x.segment,
                            static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (!x.image || x.image->bits_per_pixel != 32 || x.image->bytes_per_line != width * 4) {
    return nullptr;
  }
  // Only this process and the server use the memory.
  x.segment.shmid =
      shmget(IPC_PRIVATE, static_cast<size_t>(x.image->bytes_per_line) * height, IPC_CREAT | 0600);
  if (x.segment.shmid < 0) return nullptr;
  x.segment.shmaddr = static_cast<char*>(shmat(x.segment.shmid, nullptr, 0));
  if (x.segment.shmaddr == reinterpret_cast<char*>(-1)) {
    shmctl(x.segment.shmid, IPC_RMID, nullptr);
    x.segment.shmaddr = nullptr;
    return nullptr;
  }
  x.image->data = x.segment.shmaddr;
  x.segment.readOnly = False;
  // An attach the server refuses is an X error, seen only once the server has answered.
  attachFailed = false;
  XErrorHandler previous = XSetErrorHandler(NoteAttachError);
  XShmAttach(display, &x.segment);
  XSync(display, False);
  XSetErrorHandler(previous);
  // Marked for removal at once: the segment goes when both sides have let it go, even if the
  // program ends without its destructor.
  shmctl(x.segment.shmid, IPC_RMID, nullptr);
  if (attachFailed) return nullptr;
  x.attached = true;
  x.gc = XCreateGC(display, x.window, 0, nullptr);
  fb->pixels_ = reinterpret_cast<uint8_t*>(x.segment.shmaddr);
  fb->width_ = width;
  fb->height_ = height;
  return fb;
#else
  (void)window;
  (void)width;
  (void)height;
  return nullptr;
#endif
}

X11Framebuffer::~X11Framebuffer() {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!x_) return;
  Connection& x = *x_;
  if (x.attached) {
    XShmDetach(x.display, &x.segment);
    XSync(x.display, False);  // the server lets go before the memory goes
  }
  if (x.gc) XFreeGC(x.display, x.gc);
  if (x.image) XDestroyImage(x.image);  // an image of shared memory leaves the memory be
  if (x.segment.shmaddr) shmdt(x.segment.shmaddr);
#endif
}

void X11Framebuffer::BeginDrawing() {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (lastSent_ == 0) return;
  // Serials only grow (Xlib widens the protocol's 16 bits to a long).
  if (LastKnownRequestProcessed(x_->display) < lastSent_) {
    XSync(x_->display, False);
    ++waits_;
  }
  lastSent_ = 0;
#endif
}

void X11Framebuffer::AwaitServer() {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (lastSent_ != 0 && LastKnownRequestProcessed(x_->display) < lastSent_) {
    XSync(x_->display, False);
  }
#endif
}

void X11Framebuffer::Send(const std::vector<SDL_Rect>& rects) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (rects.empty()) return;
  Connection& x = *x_;
  for (const SDL_Rect& r : rects) {
    XShmPutImage(x.display, x.window, x.gc, x.image, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w),
                 static_cast<unsigned>(r.h), False);
  }
  lastSent_ = NextRequest(x.display) - 1;
  XFlush(x.display);
#else
  (void)rects;
#endif
}

}  // namespace zorva::sdl
