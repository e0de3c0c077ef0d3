// The window host on SDL's dummy video driver (chosen explicitly, as a user could), fed with
// events through SDL_PushEvent as if they came from the window system.
#include "host/sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "editor/core/vga.h"

namespace zorva {
namespace {

namespace fs = std::filesystem;

void PushKey(SDL_Scancode code, uint16_t mod, bool down = true, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushButton(uint8_t button, bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushClose() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

class SdlHostTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    dir_ =
        fs::temp_directory_path() / ("zorva-sdl-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    oldDir_ = fs::current_path();
    fs::current_path(dir_);
    SdlHostOptions options;
    options.windowScale = 2;  // 640x480: the picture fills the window at scale 2
    options.readyFile = (dir_ / "ready").string();
    std::string error;
    host_ = CreateSdlHost(options, &error);
    ASSERT_NE(host_, nullptr) << error;
    host_->AttachScreen(vga_);
  }
  void TearDown() override {
    host_.reset();
    fs::current_path(oldDir_);
    fs::remove_all(dir_);
  }

  fs::path dir_, oldDir_;
  Vga vga_;
  std::unique_ptr<Host> host_;
};

TEST_F(SdlHostTest, KeysArriveAsBiosPairsWithTheShiftFlagsOfTheirMoment) {
  PushKey(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);
  PushKey(SDL_SCANCODE_RIGHT, KMOD_LSHIFT);
  PushKey(SDL_SCANCODE_LSHIFT, KMOD_NONE, false);
  PushKey(SDL_SCANCODE_KP_7, KMOD_NUM);
  PushKey(SDL_SCANCODE_1, KMOD_LALT);
  PushKey(SDL_SCANCODE_C, KMOD_CAPS | KMOD_RSHIFT);
  PushKey(SDL_SCANCODE_C, KMOD_CAPS | KMOD_RSHIFT, true, true);  // typematic repeat
  ASSERT_TRUE(host_->KeyWaiting());
  EXPECT_EQ(host_->ReadKey(), (KeyPair{0, 0x4D}));
  EXPECT_EQ(host_->ShiftFlags(), shift_flag::LeftShift);
  EXPECT_EQ(host_->ReadKey(), (KeyPair{'7', 0x47}));
  EXPECT_EQ(host_->ShiftFlags(), 0);
  EXPECT_EQ(host_->ReadKey(), (KeyPair{0, 0x78}));
  EXPECT_EQ(host_->ReadKey(), (KeyPair{'c', 0x2E}));
  EXPECT_EQ(host_->ShiftFlags(), shift_flag::RightShift | shift_flag::CapsLock);
  EXPECT_EQ(host_->ReadKey(), (KeyPair{'c', 0x2E}));
  EXPECT_FALSE(host_->KeyWaiting());
}

TEST_F(SdlHostTest, F11AndF12StayWithTheHostAndF12WritesAScreenshot) {
  vga_.SetColour(1, 63, 0, 0);
  vga_.PutPixel(10, 10, 1);
  PushKey(SDL_SCANCODE_F11, KMOD_NONE);
  PushKey(SDL_SCANCODE_F11, KMOD_NONE, false);
  PushKey(SDL_SCANCODE_F11, KMOD_NONE);  // and back to a window
  PushKey(SDL_SCANCODE_F12, KMOD_NONE);
  PushKey(SDL_SCANCODE_F12, KMOD_NONE, true, true);  // a held key takes one screenshot
  PushKey(SDL_SCANCODE_F12, KMOD_LSHIFT);
  EXPECT_FALSE(host_->KeyWaiting());
  int screenshots = 0;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("zorva-", 0) == 0 && entry.path().extension() == ".png") {
      ++screenshots;
      EXPECT_GT(fs::file_size(entry.path()), 0u);
    }
  }
  EXPECT_EQ(screenshots, 2);
}

TEST_F(SdlHostTest, ClosingAsksTheQuitQuestionAndASecondCloseAnswersIt) {
  PushClose();
  EXPECT_EQ(host_->ReadKey(), (KeyPair{0x1B, 0x01}));
  host_->QuitQuestionShown(true);
  PushClose();
  EXPECT_EQ(host_->ReadKey(), (KeyPair{'y', 0x15}));
  host_->QuitQuestionShown(false);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(host_->ReadKey(), (KeyPair{0x1B, 0x01}));
}

TEST_F(SdlHostTest, MouseInDriverUnitsWithEveryClickSeen) {
  EXPECT_TRUE(host_->ResetMouse());
  PushMotion(101, 50);  // screen (50, 20.8): column 50, row 20
  MouseReading r = host_->ReadMouse();
  EXPECT_EQ(r.x, 100);
  EXPECT_EQ(r.y, 21);
  EXPECT_FALSE(r.left || r.right);

  PushButton(SDL_BUTTON_LEFT, true, 639, 479);
  PushButton(SDL_BUTTON_LEFT, false, 639, 479);
  PushButton(SDL_BUTTON_MIDDLE, true, 10, 10);  // no such button on the editor's mouse
  r = host_->ReadMouse();
  EXPECT_TRUE(r.left);
  EXPECT_EQ(r.x, 638);
  EXPECT_EQ(r.y, 199);
  r = host_->ReadMouse();
  EXPECT_FALSE(r.left);

  PushButton(SDL_BUTTON_RIGHT, true, -7, 900);
  r = host_->ReadMouse();
  EXPECT_TRUE(r.right);
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.y, 199);
}

TEST_F(SdlHostTest, TheReadyFileAppearsWithTheFirstFrame) {
  const fs::path ready = dir_ / "ready";
  EXPECT_FALSE(fs::exists(ready));
  host_->Delay(0);
  EXPECT_TRUE(fs::exists(ready));
  std::ifstream in(ready);
  unsigned long id = 99;
  EXPECT_TRUE(in >> id);  // a window id, 0 when the window is not an X11 one
}

// With nothing drawn and nothing happening, the retrace wait sleeps until an event comes
// instead of ticking at 70 Hz; a changed screen keeps it ticking.
TEST_F(SdlHostTest, AnIdleRetraceWaitSleepsUntilAnEvent) {
  host_->WaitRetrace();
  vga_.PutPixel(0, 0, 9);
  host_->WaitRetrace();  // returns by itself: the screen changed
  std::thread typist([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    PushKey(SDL_SCANCODE_X, KMOD_NONE);
  });
  host_->WaitRetrace();  // nothing changed: only the key ends this one
  typist.join();
  EXPECT_TRUE(host_->KeyWaiting());
  EXPECT_EQ(host_->ReadKey(), (KeyPair{'x', 0x2D}));
}

// Without a display SDL would pick a driver that draws into memory; zorva must refuse to run
// unseen rather than wait for keys nobody can type.
TEST(SdlHostDisplayTest, NoDisplayMeansNoAdapter) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  Saved saved[] = {{"SDL_VIDEODRIVER", {}}, {"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}};
  for (Saved& s : saved) {
    if (const char* v = getenv(s.name)) s.value = v;
    unsetenv(s.name);
  }
  std::string error;
  std::unique_ptr<Host> host = CreateSdlHost({}, &error);
  EXPECT_EQ(host, nullptr);
  EXPECT_FALSE(error.empty());
  host.reset();
  for (const Saved& s : saved) {
    if (s.value) setenv(s.name, s.value->c_str(), 1);
  }
}

TEST_F(SdlHostTest, AGivenSeedStandsInForTheClock) {
  host_.reset();  // one window at a time
  SdlHostOptions options;
  options.seed = 4242;
  std::string error;
  host_ = CreateSdlHost(options, &error);
  ASSERT_NE(host_, nullptr) << error;
  EXPECT_EQ(host_->ClockSeed(), 4242u);
  EXPECT_EQ(host_->ClockSeed(), 4242u);
}

}  // namespace
}  // namespace zorva
