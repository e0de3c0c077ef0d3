#include "host/sdl/x11_errors.h"

#include <X11/Xlib.h>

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

}  // namespace

void InstallX11ErrorHandler() {
  shuttingDown.store(false);
  XSetErrorHandler(OnXError);
}

void X11ShutdownBegins() { shuttingDown.store(true); }

}  // namespace zorva::sdl
