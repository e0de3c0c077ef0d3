// The window's input queue, and whether anything in it is still unread: the page tells a test
// (and the host tells itself) that the editor waits with nothing left to handle only when no
// key and no button change waits. The queue keeps that to itself, so this follows its rules
// beside it: keys in order, a repeat dropped when the buffer is full, a button change read
// one at a time, the changes older than a key dropped with the key.
#pragma once

#include <cstdint>
#include <deque>

#include "editor/device/host.h"
#include "host/sdl/input_queue.h"

namespace zorva::web {

class TrackedInput {
 public:
  void Key(KeyPair pair, uint8_t flags, bool repeat) {
    if (repeat && keys_.size() >= sdl::InputQueue::BufferSize) return;
    queue_.Key(pair, flags, repeat);
    keys_.push_back(++order_);
  }
  void Flags(uint8_t flags) { queue_.Flags(flags); }
  void MouseMoved(int x, int y) { queue_.MouseMoved(x, y); }
  void MouseButton(bool right, bool down, int x, int y) {
    queue_.MouseButton(right, down, x, y);
    buttons_.push_back(++order_);
  }

  bool KeyWaiting() const { return queue_.KeyWaiting(); }
  bool HasKey() const { return queue_.HasKey(); }
  // Nothing waits to be read: no key, no button change.
  bool Empty() const { return keys_.empty() && buttons_.empty(); }
  void DropMouseReadings() {
    queue_.DropMouseReadings();
    buttons_.clear();
  }
  KeyPair TakeKey() {
    const uint64_t key = keys_.front();
    keys_.pop_front();
    while (!buttons_.empty() && buttons_.front() < key) buttons_.pop_front();
    return queue_.TakeKey();
  }
  MouseReading TakeMouse() {
    if (!buttons_.empty()) buttons_.pop_front();
    return queue_.TakeMouse();
  }
  uint8_t CurrentFlags() const { return queue_.CurrentFlags(); }

 private:
  sdl::InputQueue queue_;
  std::deque<uint64_t> keys_, buttons_;  // the orders of what waits, as the queue keeps them
  uint64_t order_ = 0;
};

}  // namespace zorva::web
