// The web host: the PC the editor runs on, in a browser page. The page's script (page.js)
// hands it the browser's keyboard, mouse and size events (page_events.cpp); the host turns
// them into BIOS keys, shift flags and mouse readings, draws the screen through the DAC onto
// the page's canvas, scaled by whole numbers as the window is, and whenever the editor waits
// it gives the browser its thread back until an event comes (Asyncify), so an idle editor
// costs no CPU.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "dosfs/file_service.h"
#include "editor/core/vga.h"
#include "editor/device/host.h"
#include "host/keyboard/dom_keyboard.h"
#include "host/sdl/screen_layout.h"
#include "host/web/tracked_input.h"

namespace zorva {

struct WebHostOptions {
  // The 320x200 screen with square pixels instead of stretched to the 4:3 of a VGA monitor.
  bool squarePixels = false;
  // The random generator's seed in place of the clock's, for a repeatable session.
  std::optional<uint32_t> seed;
};

class WebHost final : public Host {
 public:
  // `files` is where the page's uploads go; it must outlive the host.
  WebHost(WebHostOptions options, dosfs::FileService& files);
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  void AttachScreen(const Vga& screen) override;
  bool KeyWaiting() override { return input_.KeyWaiting(); }
  KeyPair ReadKey() override;
  void WaitForKey() override;
  uint8_t ShiftFlags() override { return input_.CurrentFlags(); }
  bool ResetMouse() override { return true; }
  MouseReading ReadMouse() override { return input_.TakeMouse(); }
  void WaitRetrace() override;
  void Delay(int milliseconds) override;
  uint32_t ClockSeed() override;
  void MouseCrossShown(bool shown) override;
  void FileNameChanged(std::string_view name) override;
  void ShowNotice(std::string_view notice) override;

  // What the page hands on. A key press: true when it is the editor's, so the page keeps it
  // from the browser.
  bool KeyDown(std::string_view code, std::string_view key, bioskeys::DomModifiers m, bool repeat);
  void KeyUp(std::string_view code, bioskeys::DomModifiers m);
  void KeyboardLost();
  // A key pair from one of the page's buttons, for the keys a browser never hands a page.
  void Press(KeyPair pair);
  // Pointer positions in canvas pixels.
  void MouseMoved(int x, int y);
  void MouseButton(bool right, bool down, int x, int y);
  // The room the page has for the canvas, in canvas pixels.
  void Resize(int width, int height);
  // An uploaded file into the store, under the DOS name rules of every save; a DOS error.
  int Store(std::string_view name, const uint8_t* data, size_t size);
  // The visible 320x200 screen through the DAC, RGBA, for a screenshot.
  const std::vector<uint32_t>& Screenshot();

 private:
  // Sleeps until the page hands on an event; idle: with no input left for this wait.
  void SleepUntilEvent(bool idle);
  bool PresentIfChanged();
  // Gives the browser its thread for timeoutMs (negative: until an event; wakeable: or until
  // an event comes), telling the page whether the editor waits with no input left to handle.
  void Sleep(int timeoutMs, bool wakeable, bool idle);
  bool Settled() const;
  MouseReading DriverPosition(int x, int y) const;

  WebHostOptions options_;
  dosfs::FileService& files_;
  const Vga* screen_ = nullptr;
  web::TrackedInput input_;
  bioskeys::DomKeyboard keyboard_;
  sdl::ScreenLayout layout_;  // of the canvas, whose top-left is the picture's

  // What the canvas shows, to skip drawing a frame that looks the same.
  std::array<uint8_t, VisibleWidth * VisibleHeight> shownPixels_{};
  std::array<DacEntry, 256> shownDac_{};
  uint64_t shownGeneration_ = 0;
  bool exposed_ = true;            // the canvas needs a full repaint whatever the screen holds
  std::vector<uint32_t> picture_;  // the canvas's pixels, RGBA in memory order
  std::vector<uint32_t> screenshot_;

  bool crossShown_ = false;
  bool pointerShown_ = true;
  uint64_t events_ = 0;  // events handed on so far
  uint64_t eventsAtRetrace_ = ~uint64_t{0};
  uint64_t eventsAtSleep_ = 0;
};

}  // namespace zorva
