// The window host on a real X server with no window manager, seen from another client: who has
// the keyboard, and what the window shows after full screen is asked for and not given.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "editor/core/vga.h"
#include "editor/device/host.h"
#include "host/sdl/app_icon.h"
#include "host/sdl/sdl_host.h"
#include "support/temp_dir.h"
#include "support/xvfb_server.h"

// Last: Xlib defines macros (None, Bool, Status) that clash with names in the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

namespace zorva {
namespace {

void PressAndRelease(SDL_Scancode code) {
  for (bool down : {true, false}) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
}

class X11WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(server_.display().empty()) << server_.error();
    setenv("DISPLAY", server_.display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    other_ = XOpenDisplay(server_.display().c_str());
    ASSERT_NE(other_, nullptr);
  }
  void TearDown() override {
    host_.reset();
    if (other_) XCloseDisplay(other_);
  }

  // A 640x480 window with a coloured pixel in each corner of the screen, shown and focused.
  void Open(bool grabKeyboard) {
    SdlHostOptions options;
    options.windowScale = 2;
    options.grabKeyboard = grabKeyboard;
    options.readyFile = dir_ / "ready";
    std::string why;
    host_ = CreateSdlHost(options, &why);
    ASSERT_NE(host_, nullptr) << why;
    const struct {
      int x, y;
      uint8_t colour;
      DacEntry dac;
    } corners[] = {{0, 0, 1, {63, 0, 0}},
                   {319, 0, 2, {0, 63, 0}},
                   {0, 199, 3, {0, 0, 63}},
                   {319, 199, 4, {63, 63, 0}}};
    for (const auto& c : corners) {
      vga_.SetColour(c.colour, c.dac.red, c.dac.green, c.dac.blue);
      vga_.PutPixel(c.x, c.y, c.colour);
    }
    host_->AttachScreen(vga_);
    host_->Delay(0);
    std::ifstream(dir_ / "ready") >> window_;
    ASSERT_NE(window_, 0u);
    XSetInputFocus(other_, window_, RevertToParent, CurrentTime);
    XSync(other_, False);
    // SDL takes a focus change a little later; the grab follows the focus.
    ASSERT_TRUE(Eventually([] { return SDL_GetKeyboardFocus() != nullptr; }));
  }

  // Whether another client is kept from taking the keyboard.
  bool KeyboardHeldByZorva() {
    const int result = XGrabKeyboard(other_, DefaultRootWindow(other_), False, GrabModeAsync,
                                     GrabModeAsync, CurrentTime);
    if (result == GrabSuccess) XUngrabKeyboard(other_, CurrentTime);
    XSync(other_, False);
    return result == AlreadyGrabbed;
  }

  // Lets the host handle its events until `done` holds.
  bool Eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 100; ++i) {
      host_->KeyWaiting();
      host_->Delay(0);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  std::string Title() {
    char* name = nullptr;
    std::string title;
    if (XFetchName(other_, window_, &name) && name) title = name;
    if (name) XFree(name);
    return title;
  }

  // The window's corners as 0xRRGGBB, read back from the server.
  std::string Corners() {
    XWindowAttributes a;
    XGetWindowAttributes(other_, window_, &a);
    XImage* image = XGetImage(other_, window_, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image) return "no image";
    char text[80];
    std::snprintf(text, sizeof text, "%dx%d %06lx %06lx %06lx %06lx", a.width, a.height,
                  XGetPixel(image, 0, 0), XGetPixel(image, a.width - 1, 0),
                  XGetPixel(image, 0, a.height - 1), XGetPixel(image, a.width - 1, a.height - 1));
    XDestroyImage(image);
    return text;
  }

  testing::XvfbServer server_;
  testing::TempDir dir_;
  Display* other_ = nullptr;
  Vga vga_;
  std::unique_ptr<Host> host_;
  unsigned long window_ = 0;
};

// Off in a window, on in full screen, and Scroll Lock switches it for the one in use; each
// keeps the user's choice. None of these keys reaches the editor.
TEST_F(X11WindowTest, TheKeyboardIsGrabbedInFullScreenAndScrollLockSwitchesIt) {
  Open(false);
  EXPECT_FALSE(KeyboardHeldByZorva()) << "grabbed in a window";
  EXPECT_EQ(Title(), "zorva");
  const struct {
    SDL_Scancode key;
    bool held;
    const char* step;
  } steps[] = {
      {SDL_SCANCODE_SCROLLLOCK, true, "Scroll Lock in a window"},
      {SDL_SCANCODE_SCROLLLOCK, false, "Scroll Lock again"},
      {SDL_SCANCODE_F11, true, "full screen"},
      {SDL_SCANCODE_SCROLLLOCK, false, "Scroll Lock in full screen"},
      {SDL_SCANCODE_F11, false, "back to the window"},
      {SDL_SCANCODE_F11, false, "full screen again, as the user left it"},
      {SDL_SCANCODE_SCROLLLOCK, true, "Scroll Lock in full screen again"},
      {SDL_SCANCODE_F11, false, "the window, as the user left it"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    PressAndRelease(s.key);
    EXPECT_TRUE(Eventually([&] { return KeyboardHeldByZorva() == s.held; }));
    EXPECT_EQ(Title() != "zorva", s.held) << Title();
  }
  EXPECT_FALSE(host_->KeyWaiting());
}

TEST_F(X11WindowTest, TheOptionGrabsTheKeyboardInAWindow) {
  Open(true);
  EXPECT_TRUE(Eventually([&] { return KeyboardHeldByZorva(); }));
  PressAndRelease(SDL_SCANCODE_SCROLLLOCK);
  EXPECT_TRUE(Eventually([&] { return !KeyboardHeldByZorva(); }));
}

// The icon as the desktop reads it: width, height, then 0xAARRGGBB pixels (Xlib hands 32-bit
// items out as longs).
std::vector<unsigned long> IconProperty(Display* d, Window w) {
  Atom type;
  int format;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_ICON", False), 0, 1 << 16, False,
                         XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data && format == 32) {
    const auto* v = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i < count; ++i) values.push_back(v[i] & 0xFFFFFFFFu);
  }
  if (data) XFree(data);
  return values;
}

// Whether the pointer over the window shows anything: SDL hides it with a blank cursor.
bool PointerVisible(Display* d) {
  XFixesCursorImage* image = XFixesGetCursorImage(d);
  if (!image) return false;
  bool visible = false;
  for (int i = 0; i < image->width * image->height; ++i) visible |= (image->pixels[i] >> 24) != 0;
  XFree(image);
  return visible;
}

// What a desktop shows of the window: the file and program in the title, the icon, and the
// desktop's pointer whenever the editor draws no cross of its own.
TEST_F(X11WindowTest, TitleIconAndPointerForTheDesktop) {
  Open(false);
  host_->FileNameChanged("BALL.SPR");
  EXPECT_TRUE(Eventually([&] { return Title() == "BALL.SPR - zorva"; })) << Title();
  PressAndRelease(SDL_SCANCODE_SCROLLLOCK);
  EXPECT_TRUE(Eventually([&] {
    return Title() == "BALL.SPR - zorva - keyboard grabbed, Scroll Lock frees it";
  })) << Title();

  // Every size, each whole and as built in: the drawn ones pixel for pixel, the large ones the
  // 32x32 picture with each pixel a square (never blurred between them).
  const std::vector<unsigned long> property = IconProperty(other_, window_);
  const std::vector<sdl::IconImage>& own = sdl::AppIconSizes();
  const sdl::IconImage& icon32 = sdl::AppIcon();
  std::vector<int> sizes;
  for (size_t at = 0; at + 2 <= property.size();) {
    const unsigned long w = property[at], h = property[at + 1];
    ASSERT_LE(at + 2 + w * h, property.size()) << "an icon cut short";
    const size_t index = sizes.size();
    sizes.push_back(static_cast<int>(w));
    ASSERT_LT(index, own.size());
    EXPECT_EQ(h, w);
    const std::vector<uint32_t> pixels(property.begin() + static_cast<long>(at) + 2,
                                       property.begin() + static_cast<long>(at + 2 + w * h));
    EXPECT_EQ(pixels, own[index].argb) << w;
    if (w > 32 && w % 32 == 0) {
      const unsigned long f = w / 32;
      for (unsigned long y : {0ul, w / 2, w - 1})
        for (unsigned long x : {0ul, w / 3, w / 2, w - 1})
          EXPECT_EQ(pixels[y * w + x], icon32.argb[y / f * 32 + x / f])
              << w << " " << x << "," << y;
    }
    at += 2 + w * h;
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 128}));
  for (const sdl::IconImage& i : own) {
    EXPECT_EQ(i.argb.front(), 0u) << i.width << ": the corner shows the desktop";
    EXPECT_EQ(i.argb[static_cast<size_t>(i.width / 2 * i.width + i.width / 2)] >> 24, 0xFFu)
        << i.width << ": the middle is the ball";
  }

  XWarpPointer(other_, 0, window_, 0, 0, 0, 0, 100, 100);
  XSync(other_, False);
  for (bool cross : {true, false, true}) {
    SCOPED_TRACE(cross ? "the editor's cross is up" : "a prompt: no cross");
    host_->MouseCrossShown(cross);
    EXPECT_TRUE(Eventually([&] { return PointerVisible(other_) == !cross; }));
  }
}

// Without a window manager full screen is asked for and not given: the window keeps its
// 640x480 while SDL reports the desktop's size. The picture must fill the window that is
// there, with the mouse mapped to match, then and after the way back.
TEST_F(X11WindowTest, FullScreenThatIsNotGivenDrawsForTheWindowAsItIs) {
  Open(false);
  const std::string corners = "640x480 ff0000 00ff00 0000ff ffff00";
  EXPECT_TRUE(Eventually([&] { return Corners() == corners; })) << Corners();
  for (const char* step : {"full screen asked for", "back to the window"}) {
    SCOPED_TRACE(step);
    PressAndRelease(SDL_SCANCODE_F11);
    EXPECT_TRUE(Eventually([&] { return Corners() == corners; })) << Corners();
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = SDL_PRESSED;
    click.button.x = 639;
    click.button.y = 479;
    ASSERT_EQ(SDL_PushEvent(&click), 1);
    const MouseReading r = host_->ReadMouse();
    EXPECT_TRUE(r.left);
    EXPECT_EQ(r.x, 638);
    EXPECT_EQ(r.y, 199);
    click.type = SDL_MOUSEBUTTONUP;
    click.button.state = SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&click), 1);
    host_->ReadMouse();
  }
}

// Ending the run (a signal, from the thread that waits for them) wakes a window asleep in its
// wait for a key, though nothing comes from the display. Should the wake-up be lost, the test
// wakes the window itself after 5 s and fails.
TEST_F(X11WindowTest, EndingTheRunWakesTheWaitForAKey) {
  Open(false);
  std::atomic<bool> woken{false}, rescued{false};
  std::thread ender([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    host_->EndRun(SIGTERM);
    for (int i = 0; i < 100 && !woken; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!woken) {
      rescued = true;
      XClearArea(other_, window_, 0, 0, 0, 0, True);  // an Expose, to end the wait
      XFlush(other_);
    }
  });
  int signal = 0;
  try {
    host_->WaitForKey();
  } catch (const HostEnding& ending) {
    signal = ending.signal;
  }
  woken = true;
  ender.join();
  EXPECT_EQ(signal, SIGTERM);
  EXPECT_FALSE(rescued) << "the wait slept on after the run was ended";
}

// The window is mapped only once its first frame is drawn, and shows it as soon as the host
// says it is ready. When another client spoils it and the server asks for it again (an
// Expose), the frame comes back though the screen did not change.
TEST_F(X11WindowTest, TheWindowMapsWithItsFirstFrameAndAnExposeBringsItBack) {
  SdlHostOptions options;
  options.windowScale = 2;
  options.readyFile = dir_ / "ready";
  std::string why;
  host_ = CreateSdlHost(options, &why);
  ASSERT_NE(host_, nullptr) << why;
  // Before the first frame: the host's one top-level window is there, unmapped.
  ::Window root, parent, *children = nullptr;
  unsigned int count = 0;
  ASSERT_TRUE(XQueryTree(other_, DefaultRootWindow(other_), &root, &parent, &children, &count));
  int unmapped = 0, mapped = 0;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(other_, children[i], &a) || a.c_class != InputOutput) continue;
    if (a.width != 640 || a.height != 480) continue;
    (a.map_state == IsUnmapped ? unmapped : mapped) += 1;
  }
  if (children) XFree(children);
  EXPECT_EQ(unmapped, 1);
  EXPECT_EQ(mapped, 0);

  vga_.SetColour(1, 63, 0, 0);
  vga_.SetColour(2, 0, 63, 0);
  vga_.PutPixel(0, 0, 1);
  vga_.PutPixel(319, 199, 2);
  host_->AttachScreen(vga_);
  host_->Delay(0);
  std::ifstream(dir_ / "ready") >> window_;
  ASSERT_NE(window_, 0u);
  XWindowAttributes a;
  ASSERT_TRUE(XGetWindowAttributes(other_, window_, &a));
  EXPECT_EQ(a.map_state, IsViewable);
  const std::string shown = "640x480 ff0000 000000 000000 00ff00";
  EXPECT_EQ(Corners(), shown);

  // Black over the whole window, then an Expose of all of it.
  const GC gc = XCreateGC(other_, window_, 0, nullptr);
  XSetForeground(other_, gc, 0);
  XFillRectangle(other_, window_, gc, 0, 0, 640, 480);
  XFreeGC(other_, gc);
  XClearArea(other_, window_, 0, 0, 0, 0, True);
  XSync(other_, False);
  ASSERT_EQ(Corners(), "640x480 000000 000000 000000 000000");
  EXPECT_TRUE(Eventually([&] { return Corners() == shown; })) << Corners();
}

}  // namespace
}  // namespace zorva
