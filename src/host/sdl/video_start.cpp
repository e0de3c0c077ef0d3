#include "host/sdl/video_start.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace zorva::sdl {

VideoStartEnvironment::VideoStartEnvironment() {
  // Xlib's input method parses the locale's whole compose table (5,700 lines for UTF-8
  // locales, twice) before the first window can open: some 10 ms. An empty table of our own
  // ends that at once: the host composes dead keys itself, into the few characters the font
  // has (host/keyboard/layout_keyboard.cpp), and reads no text from an input method.
  emptyFile_ = memfd_create("zorva-empty-compose", MFD_CLOEXEC);
  if (emptyFile_ >= 0) Set("XCOMPOSEFILE", "/proc/self/fd/" + std::to_string(emptyFile_));
  // SDL looks for an input method (IBus, Fcitx) on the session bus, and where there is no bus
  // it first tries to start one. Nothing on the bus is of use to a program that reads no text.
  Set("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

VideoStartEnvironment::~VideoStartEnvironment() {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    if (it->value) {
      setenv(it->name.c_str(), it->value->c_str(), 1);
    } else {
      unsetenv(it->name.c_str());
    }
  }
  if (emptyFile_ >= 0) close(emptyFile_);
}

void VideoStartEnvironment::Set(const char* name, const std::string& value) {
  Saved s{name, std::nullopt};
  if (const char* old = std::getenv(name)) s.value = old;
  saved_.push_back(std::move(s));
  setenv(name, value.c_str(), 1);
}

}  // namespace zorva::sdl
