// The window's input as the PC's BIOS keyboard buffer and mouse driver would hold it, fed with
// events in the order they happened. Each key remembers the shift flags of its moment, and a
// mouse button change is kept as a reading of its own, so a click that starts and ends between
// two polls of the editor is still seen, pressed then released, as a script would give it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "editor/device/host.h"

namespace zorva::sdl {

class InputQueue {
 public:
  // The BIOS buffer holds 15 keys; typematic repeats beyond that are dropped, so a key held
  // while the editor is busy does not run on after it is let go. Real presses are never lost.
  static constexpr size_t BufferSize = 15;

  void Key(KeyPair pair, uint8_t flags, bool repeat);
  // The keyboard's shift flags now, from any key event (also modifier keys and releases).
  void Flags(uint8_t flags) { liveFlags_ = flags; }
  // Closing the window: Esc, so the editor asks its quit question; while that question is shown
  // the answer Y instead, so a second close ends the program its usual way.
  void Close();
  void SetQuitQuestionShown(bool shown) { quitQuestion_ = shown; }

  // Pointer position in driver units (x 0..639, y 0..199), and a button change there.
  void MouseMoved(int x, int y);
  void MouseButton(bool right, bool down, int x, int y);

  // A key counts as waiting only once every button change before it has been read, so the
  // editor's input wait sees clicks and keys in the order they happened.
  bool KeyWaiting() const {
    return !keys_.empty() && (mouse_.empty() || mouse_.front().order > keys_.front().order);
  }
  bool HasKey() const { return !keys_.empty(); }
  // For waits that do not track the mouse.
  void DropMouseReadings() { mouse_.clear(); }
  // Takes the oldest key; its shift flags become the ones the editor reads. Mouse readings
  // from before the key are dropped: the editor was not tracking the mouse when it read a key
  // without waiting, and a real driver would not have kept them either.
  KeyPair TakeKey();
  // The oldest button change not yet read, else the pointer as it is now.
  MouseReading TakeMouse();
  uint8_t CurrentFlags() const { return currentFlags_; }

 private:
  struct QueuedKey {
    KeyPair pair;
    uint8_t flags;
    uint64_t order;
  };
  struct QueuedMouse {
    MouseReading reading;
    uint8_t flags;
    uint64_t order;
  };

  std::deque<QueuedKey> keys_;
  std::deque<QueuedMouse> mouse_;
  MouseReading live_{320, 100, false, false};  // a reset driver puts the pointer mid-screen
  uint8_t liveFlags_ = 0;
  uint8_t currentFlags_ = 0;
  uint64_t order_ = 0;
  bool quitQuestion_ = false;
};

}  // namespace zorva::sdl
