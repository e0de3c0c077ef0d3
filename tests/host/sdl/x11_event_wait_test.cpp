// The window's sleep on the display connection: it ends for an event the server sends, for
// one that came in while the connection awaited a reply (read already, so the socket stays
// quiet), and for a wake-up from another thread. A sleep that does not end is ended by the
// test after 3 s and fails.
#include "host/sdl/x11_event_wait.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "host/sdl/x11_window.h"
#include "support/sdl_x11_window.h"

// Last: Xlib's macros clash with names in the headers above.
#include <X11/Xlib.h>

namespace zorva::sdl {
namespace {

class X11EventWaitTest : public testing::SdlX11WindowTest {
 protected:
  // Whether wait.Wait() ended by itself, after `before` ran.
  bool EndsByItself(X11EventWait& wait, const std::function<void()>& before) {
    std::atomic<bool> done{false}, rescued{false};
    std::thread rescue([&] {
      for (int i = 0; i < 60 && !done; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (!done) {
        rescued = true;
        wait.Wake();
      }
    });
    before();
    wait.Wait(-1);
    done = true;
    rescue.join();
    return !rescued;
  }

  // An Expose of the window, from another client, there by the time this returns.
  void ExposeFromOutside() {
    XClearArea(other_, X11WindowId(window_), 0, 0, 0, 0, True);
    XSync(other_, False);
  }
};

TEST_F(X11EventWaitTest, EndsForWhatTheServerSendsAndForAWakeUp) {
  X11EventWait wait(window_);
  ASSERT_TRUE(wait.Usable());
  EXPECT_TRUE(EndsByItself(wait, [&] { ExposeFromOutside(); })) << "an event on the socket";
  Drain();
  EXPECT_TRUE(EndsByItself(wait, [&] {
    ExposeFromOutside();
    int w, h;
    X11WindowSize(window_, &w, &h);  // a reply awaited: the Expose before it is read with it
  })) << "an event read while a reply was awaited";
  Drain();
  std::thread waker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    wait.Wake();
  });
  EXPECT_TRUE(EndsByItself(wait, [] {})) << "a wake-up from another thread";
  waker.join();
}

}  // namespace
}  // namespace zorva::sdl
