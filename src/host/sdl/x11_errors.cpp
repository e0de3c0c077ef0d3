#include "host/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

namespace zorva::sdl {
namespace {

// Xlib's handler takes no context, so the one fact it needs lives here.
std::atomic<bool> shuttingDown{false};

int OnXError(Display* display, XErrorEvent* error) {
  if (shuttingDown.load()) return 0;
  char text[256] = "", request[128] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  // The request's name where Xlib knows it (the core requests), else its number.
  const std::string code = std::to_string(error->request_code);
  XGetErrorDatabaseText(display, "XRequest", code.c_str(), code.c_str(), request, sizeof request);
  std::fprintf(stderr, "zorva: X error %s in request %s (resource 0x%lx)\n", text, request,
               error->resourceid);
  return 0;
}

std::atomic<void (*)(void*)> connectionLost{nullptr};
std::atomic<void*> connectionLostContext{nullptr};
std::atomic_flag connectionLostOnce = ATOMIC_FLAG_INIT;

// Xlib exits when this returns, and the display is unusable: what must be kept is kept now,
// and the program ends without running anything that would talk to the display again.
int OnConnectionLost(Display*) {
  // Another thread is keeping the work and will end the program: this one waits for that.
  if (connectionLostOnce.test_and_set())
    for (;;) ::pause();
  if (!shuttingDown.load()) {
    std::fprintf(stderr, "zorva: the connection to the display was lost\n");
    if (auto lost = connectionLost.load()) lost(connectionLostContext.load());
  }
  ::_exit(1);
}

}  // namespace

void InstallX11ConnectionLostHandler(void (*lost)(void*), void* context) {
  connectionLostContext.store(context);
  connectionLost.store(lost);
  XSetIOErrorHandler(OnConnectionLost);
}

void InstallX11ErrorHandler() {
  shuttingDown.store(false);
  XSetErrorHandler(OnXError);
}

void X11ShutdownBegins() { shuttingDown.store(true); }

}  // namespace zorva::sdl
