// The SDL2 window host: the PC the editor runs on, on a Linux desktop. It shows the emulated
// screen in a resizable window, scaled crisply by whole numbers, turns physical keys into the
// pairs a US PC BIOS returns, gives the mouse in driver units, and sleeps on the event queue
// whenever the editor waits, so an idle editor costs no CPU. No SDL type appears here.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "editor/device/host.h"

namespace zorva {

struct SdlHostOptions {
  // The 320x200 screen with square pixels instead of stretched to the 4:3 of a VGA monitor.
  bool squarePixels = false;
  // Grab the keyboard in a window too, so that the desktop's shortcuts (Alt+F4, Alt+Tab)
  // reach the editor; in full screen it is grabbed anyway. Scroll Lock switches it.
  bool grabKeyboard = false;
  // Window size at start as a multiple of the picture; 0 picks the largest that sits
  // comfortably on the desktop.
  int windowScale = 0;
  // Written (with the X11 window id, when there is one) once the first frame is on the
  // screen, for tests to wait on; empty takes $ZORVA_READY_FILE.
  std::string readyFile;
  // The random generator's seed in place of the clock's, for a repeatable session.
  std::optional<uint32_t> seed;
  // Said in the title after the file's name (unsaved work of an ended run can be recovered).
  std::string titleNotice;
};

// The window host, or nullptr with the reason (from SDL, or because there is no display)
// when no window can be opened: the missing VGA adapter of this program.
std::unique_ptr<Host> CreateSdlHost(const SdlHostOptions& options, std::string* error);

}  // namespace zorva

// CreateSdlHost as the window host's module gives it to the program that opens it (by this
// name); the host is the caller's to delete.
extern "C" zorva::Host* ZorvaCreateWindowHost(const zorva::SdlHostOptions& options,
                                              std::string* error);
