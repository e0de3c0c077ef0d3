#include "host/script/script_host.h"

namespace zorva {

using script::Event;

ScriptHost::ScriptHost(std::vector<Event> events, uint32_t seed)
    : events_(std::move(events)), seed_(seed) {}

const Event* ScriptHost::Peek() const {
  for (size_t i = next_; i < events_.size(); ++i)
    if (events_[i].kind == Event::Kind::Key || events_[i].kind == Event::Kind::Mouse)
      return &events_[i];
  return nullptr;
}

// State lines take effect when the reader passes them on the way to the event they precede.
// A screenshot line takes the screen as the editor left it after the line before.
void ScriptHost::Consume(const Event* e) {
  for (; next_ < events_.size() && &events_[next_] != e; ++next_) {
    const Event& s = events_[next_];
    if (s.kind == Event::Kind::Caps) caps_ = s.on;
    if (s.kind == Event::Kind::Hold) hold_ = s.hold;
    if (s.kind == Event::Kind::Screenshot && screen_ && takeScreenshot_) takeScreenshot_(*screen_);
  }
  if (e) ++next_;
}

// The lines after the last key or mouse line still count: an F12 at the end takes the last
// screen.
void ScriptHost::End() {
  Consume(nullptr);
  throw HostInputEnded{};
}

bool ScriptHost::Finished() const { return Peek() == nullptr; }

bool ScriptHost::KeyWaiting() {
  const Event* e = Peek();
  return e && e->kind == Event::Kind::Key;
}

// A key read that does not track the mouse passes over mouse lines, as a real mouse moved
// meanwhile would be ignored.
KeyPair ScriptHost::ReadKey() {
  for (const Event* e = Peek(); e; e = Peek()) {
    Consume(e);
    if (e->kind == Event::Kind::Key) {
      keyShift_ = e->keyShift;
      return e->pair;
    }
  }
  End();
}

void ScriptHost::WaitForKey() {
  for (const Event* e = Peek(); e; e = Peek()) {
    if (e->kind == Event::Kind::Key) return;
    Consume(e);
  }
  End();
}

uint8_t ScriptHost::ShiftFlags() {
  return static_cast<uint8_t>(keyShift_ | hold_ | (caps_ ? shift_flag::CapsLock : 0));
}

// One mouse line per pass of the input wait.
MouseReading ScriptHost::ReadMouse() {
  const Event* e = Peek();
  if (!e) End();
  if (e->kind == Event::Kind::Mouse) {
    Consume(e);
    mouse_ = e->mouse;
  }
  return mouse_;
}

}  // namespace zorva
