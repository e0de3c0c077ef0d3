/*
 * Keys and mouse button changes wait in two queues stamped from one counter, so their order
 * relative to each other is kept. Taking from either also sets the shift flags that CurrentFlags
 * reports.
 */
#include "host/sdl/input_queue.h"

namespace zorva::sdl {

void InputQueue::Key(KeyPair pair, uint8_t flags, bool repeat) {
  liveFlags_ = flags;
  if (repeat && keys_.size() >= BufferSize) return;
  keys_.push_back({pair, flags, ++order_});
}

void InputQueue::Close() {
  if (quitQuestion_) {
    keys_.push_back({{'y', 0x15}, 0, ++order_});
  } else {
    keys_.push_back({{0x1B, 0x01}, 0, ++order_});
  }
}

void InputQueue::MouseMoved(int x, int y) {
  // Moves are not queued: between two polls only the last position remains.
  live_.x = x;
  live_.y = y;
}

void InputQueue::MouseButton(bool right, bool down, int x, int y) {
  MouseMoved(x, y);
  (right ? live_.right : live_.left) = down;
  mouse_.push_back({live_, liveFlags_, ++order_});
}

KeyPair InputQueue::TakeKey() {
  // The queue must not be empty here, so check HasKey or KeyWaiting first.
  const QueuedKey k = keys_.front();
  keys_.pop_front();
  while (!mouse_.empty() && mouse_.front().order < k.order) mouse_.pop_front();
  currentFlags_ = k.flags;
  return k.pair;
}

MouseReading InputQueue::TakeMouse() {
  if (mouse_.empty()) {
    currentFlags_ = liveFlags_;
    return live_;
  }
  const QueuedMouse m = mouse_.front();
  mouse_.pop_front();
  currentFlags_ = m.flags;
  return m.reading;
}

}  // namespace zorva::sdl
