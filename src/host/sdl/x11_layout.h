// The desktop's keyboard layout as the X server has it, read through XKB: what the layout types
// on a key at the level SDL's modifiers select, and whether right Alt is the layout's AltGr.
// SDL's own keycodes cannot say this: they keep the digit row at digits and know one level.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>

#include "host/keyboard/layout_keyboard.h"

namespace zorva::sdl {

class X11Layout {
 public:
  // nullptr when the window is no X11 window or the server lacks XKB: keys are then read as on
  // a US keyboard.
  static std::unique_ptr<X11Layout> ForWindow(SDL_Window* window);

  // The layout is read again at the next key, after the desktop changed it.
  void Reload() { loaded_ = false; }

  // True when right Alt is the layout's AltGr (ISO_Level3_Shift or Mode_switch), not an Alt.
  bool RightAltIsAltGr();

  // What the layout types on the key at this position with these modifiers (Shift, Caps Lock,
  // Num Lock and AltGr choose the level; Ctrl and Alt do not). Nothing for keys whose
  // characters do not follow the layout; a US key where the server names no such key.
  bioskeys::LayoutSymbol Symbol(SDL_Scancode scancode, uint16_t mod);

 private:
  explicit X11Layout(void* display) : display_(display) {}
  // Read at the first key rather than at the start, which it would slow by some milliseconds.
  void Load();

  void* display_;  // Xlib's Display, kept out of this header with Xlib's macros
  std::array<uint8_t, SDL_NUM_SCANCODES> keycodes_{};  // X keycode per position, 0: none
  unsigned level3Mask_ = 0, numLockMask_ = 0;
  bool rightAltIsAltGr_ = false;
  bool loaded_ = false;
};

}  // namespace zorva::sdl
