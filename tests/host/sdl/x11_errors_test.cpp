// The window host on a real X server whose window another client destroys: an X error never
// ends the program. While the editor runs it is reported and the editor carries on; while the
// window closes it is the expected reply to a request that was on the way, and stays silent.
#include "host/sdl/x11_errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "editor/core/vga.h"
#include "host/sdl/sdl_host.h"
#include "support/temp_dir.h"
#include "support/xvfb_server.h"

// Last: Xlib defines macros (None, Bool, Status) that clash with names in the headers above.
#include <X11/Xlib.h>

namespace zorva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Runs in the death test's child: a host on the server loses its window to another client,
// draws once more when asked, and closes. Exit code 0 means the program lived to the end.
[[noreturn]] void HostLosesItsWindow(const char* display, bool drawAfterwards) {
  setenv("DISPLAY", display, 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  testing::TempDir dir;
  SdlHostOptions options;
  options.windowScale = 1;
  options.readyFile = dir / "ready";
  std::string why;
  std::unique_ptr<Host> host = CreateSdlHost(options, &why);
  if (!host) {
    std::fprintf(stderr, "no window: %s\n", why.c_str());
    std::exit(3);
  }
  Vga vga;
  host->AttachScreen(vga);
  host->Delay(0);  // the first frame, and with it the window's id in the ready file
  unsigned long window = 0;
  std::ifstream(dir / "ready") >> window;
  Display* other = XOpenDisplay(display);
  if (!other || window == 0) std::exit(4);
  XDestroyWindow(other, window);
  XSync(other, False);
  XCloseDisplay(other);
  if (drawAfterwards) {
    vga.PutPixel(1, 1, 15);
    host->Delay(0);
  }
  host.reset();
  std::exit(0);
}

class X11ErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (server_.display().empty()) GTEST_FAIL() << server_.error();
  }
  testing::XvfbServer server_;
};

TEST_F(X11ErrorsTest, AnErrorWhileRunningIsReportedAndTheEditorCarriesOn) {
  EXPECT_EXIT(HostLosesItsWindow(server_.display().c_str(), true), ::testing::ExitedWithCode(0),
              HasSubstr("zorva: X error BadWindow"));
}

TEST_F(X11ErrorsTest, ErrorsWhileTheWindowClosesAreNoFailureAndStaySilent) {
  EXPECT_EXIT(HostLosesItsWindow(server_.display().c_str(), false), ::testing::ExitedWithCode(0),
              Not(HasSubstr("X error")));
}

}  // namespace
}  // namespace zorva
