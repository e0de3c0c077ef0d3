// An in-process host for tests: keys, shift flags and mouse readings are queued by the test,
// and a read with nothing left fails the test instead of blocking.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/device/host.h"

namespace zorva::testing {

// When the editor waits for input the test did not provide, the host throws HostInputEnded,
// as a script that has run out does; tests that run a loop to the end of its input catch it.
using InputExhausted = HostInputEnded;

class TestHost : public Host {
 public:
  struct Key {
    KeyPair pair;
    uint8_t shift_flags = 0;  // held while the editor handles this key
  };

  void AttachScreen(const Vga& screen) override { screen_ = &screen; }
  bool KeyWaiting() override { return !keys.empty(); }
  KeyPair ReadKey() override {
    reads_with_cross += mouse_cross;
    if (keys.empty()) throw InputExhausted();
    current_flags = keys.front().shift_flags;
    KeyPair k = keys.front().pair;
    keys.pop_front();
    return k;
  }
  void WaitForKey() override {
    if (keys.empty()) throw InputExhausted();
  }
  uint8_t ShiftFlags() override { return current_flags | held_flags; }
  bool ResetMouse() override { return mouse_present; }
  MouseReading ReadMouse() override {
    if (mouse.empty()) {
      if (keys.empty()) throw InputExhausted();
      return last_mouse;
    }
    last_mouse = mouse.front();
    mouse.pop_front();
    return last_mouse;
  }
  void WaitRetrace() override {
    ++retraces;
    waits_with_cross += mouse_cross;
  }
  void Delay(int ms) override { delayed_ms += ms; }
  uint32_t ClockSeed() override { return 12345; }
  void QuitQuestionShown(bool shown) override { quit_question = shown; }
  void MouseCrossShown(bool shown) override { mouse_cross = shown; }
  void FileNameChanged(std::string_view name) override { file_names.emplace_back(name); }
  void ShowNotice(std::string_view notice) override { notices.emplace_back(notice); }
  bool DropWaiting() override { return !drops.empty(); }
  std::optional<FileDrop> TakeDrop() override {
    if (drops.empty()) return std::nullopt;
    FileDrop d = drops.front();
    drops.pop_front();
    return d;
  }
  // The notice the title would show now: the last one told, empty for none.
  std::string Notice() const { return notices.empty() ? std::string() : notices.back(); }

  void Type(uint8_t ch, uint8_t scan, uint8_t flags = 0) { keys.push_back({{ch, scan}, flags}); }
  void TypeText(const char* text) {
    for (; *text; ++text) Type(static_cast<uint8_t>(*text), 0);
  }

  std::deque<Key> keys;
  std::deque<MouseReading> mouse;
  MouseReading last_mouse;
  uint8_t current_flags = 0;
  uint8_t held_flags = 0;
  bool mouse_present = false;
  bool quit_question = false;
  std::vector<std::string> file_names;
  std::vector<std::string> notices;  // every notice told, in order; empty: taken back
  std::deque<FileDrop> drops;
  bool mouse_cross = false;  // as the editor last told
  int waits_with_cross = 0;  // retrace waits while the editor's cross was on the screen
  int reads_with_cross = 0;  // key reads while it was  // every name the host was told, in order
  int retraces = 0;
  int delayed_ms = 0;
  const Vga* screen_ = nullptr;
};

}  // namespace zorva::testing
