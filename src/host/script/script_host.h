// The headless host: input comes from a script, the screen stays in memory. It never touches
// SDL or a display. When the script is used up, the next wait for input ends the run.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/device/host.h"
#include "host/script/script_parser.h"

namespace zorva {

class ScriptHost : public Host {
 public:
  explicit ScriptHost(std::vector<script::Event> events, uint32_t seed);

  void AttachScreen(const Vga& screen) override { screen_ = &screen; }
  bool KeyWaiting() override;
  KeyPair ReadKey() override;
  void WaitForKey() override;
  uint8_t ShiftFlags() override;
  bool ResetMouse() override { return true; }
  MouseReading ReadMouse() override;
  void WaitRetrace() override {}
  void Delay(int) override {}
  uint32_t ClockSeed() override { return seed_; }
  // A script has no window to say it in: the notice is only kept, for a test to read.
  void ShowNotice(std::string_view notice) override { notice_ = notice; }
  const std::string& Notice() const { return notice_; }

  // True once every line of the script has been read.
  bool Finished() const;

  // What an F12 line does with the screen the editor shows at that point of the script.
  void OnScreenshot(std::function<void(const Vga&)> take) { takeScreenshot_ = std::move(take); }

 private:
  // The next key or mouse line, or nullptr at the end of the script.
  const script::Event* Peek() const;
  // Passes the lines before e (the end of the script when nullptr), then e itself.
  void Consume(const script::Event* e);
  [[noreturn]] void End();

  std::vector<script::Event> events_;
  size_t next_ = 0;
  const Vga* screen_ = nullptr;
  uint32_t seed_;
  uint8_t keyShift_ = 0, hold_ = 0;
  bool caps_ = false;
  MouseReading mouse_{320, 100, false, false};  // a reset driver puts the pointer mid-screen
  std::string notice_;
  std::function<void(const Vga&)> takeScreenshot_;
};

}  // namespace zorva
