#include "editor/device/mouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/device/keyboard.h"
#include "support/mouse_fixture.h"

namespace zorva::testing {
namespace {

// What the wait handed on, pass by pass.
struct Reading {
  int x;
  bool left;
  bool releasedInWait;
};
std::vector<Reading> readings;

void Record(Editor& e, bool releasedInWait) {
  readings.push_back({e.MouseX, e.LeftButton, releasedInWait});
  if (readings.size() == 3) QueueKey(e, 'q', 0);
}

// The device knows nothing of what a click means: it hands every reading to OnMouse, tells it
// whether the buttons were let go since the wait began, and ends the wait once a pair is
// queued. Without a handler a click does nothing but move the cross.
TEST_F(MouseTest, TheWaitHandsEachReadingOnAndEndsOnceAPairIsQueued) {
  readings.clear();
  e().onMouse = Record;
  Mouse(10, 10, true);
  Mouse(11, 10);
  Mouse(12, 10, true);
  Mouse(13, 10, true);  // never read: the third reading queued a pair
  Wait();
  ASSERT_EQ(readings.size(), 3u);
  EXPECT_FALSE(readings[0].releasedInWait);
  EXPECT_FALSE(readings[1].releasedInWait) << "let go in this reading: told from the next one";
  EXPECT_TRUE(readings[2].releasedInWait);
  EXPECT_EQ(readings[2].x, 12);
  EXPECT_TRUE(readings[2].left);
  EXPECT_EQ(Pending(), Pairs({{'q', 0}}));
  EXPECT_EQ(host.retraces, 2) << "one frame per pass that queued nothing";
  EXPECT_EQ(host.delayed_ms, 50);
  EXPECT_EQ(host.mouse.size(), 1u);

  e().onMouse = nullptr;
  e().PendingKeys.clear();
  const Picture before = e().Image;
  Mouse(1 + 4 * 5 + 2, 5 + 3 * 5 + 2, true);  // a picture cell
  Mouse(284, 24, true);                       // a swatch
  Wait();
  EXPECT_EQ(Pending(), "");
  EXPECT_EQ(e().CursorX, 0);
  EXPECT_EQ(e().ForeColour, 15);
  EXPECT_TRUE(SamePicture(e().Image, before));
}

TEST_F(MouseTest, TheCrossIsErasedBeforeTheWaitEnds) {
  const Vga before = e().vga;
  Mouse(100, 100);
  Mouse(2, 198);  // arms partly off the visible screen
  Wait();
  EXPECT_TRUE(SameScreen(e().vga, before));
  EXPECT_FALSE(e().cross.drawn);
}

// The window shows the desktop's pointer whenever the editor shows no cross of its own: the
// host must hear of each. The cross is up while the loop waits, never while a prompt reads.
TEST_F(MouseTest, TheHostKnowsWhenTheCrossIsShown) {
  Mouse(100, 100);
  Mouse(101, 100);
  Wait();
  EXPECT_EQ(host.waits_with_cross, 2);
  EXPECT_FALSE(host.mouse_cross) << "erased when the wait ends";

  Key(0, scan::F3);  // the load prompt, then Esc
  Key(ch::Esc, scan::Esc);
  Mouse(50, 50);
  RunTurns();
  EXPECT_GT(host.waits_with_cross, 2) << "the loop's wait tracks the mouse";
  EXPECT_EQ(host.reads_with_cross, 0) << "keys are read with the cross erased";
  EXPECT_FALSE(host.mouse_cross);
}

TEST_F(MouseTest, QueuedPairsComeBeforeTypedKeys) {
  QueueKey(e(), 'x', 0);
  host.Type('a', scan::A);
  GetCommandKey(e(), false);
  EXPECT_EQ(e().KeyChar, 'x');
  GetCommandKey(e(), true);
  EXPECT_EQ(e().KeyChar, 'a');
  EXPECT_EQ(e().KeyScan, scan::A);
}

TEST(MouseAbsent, WaitReturnsOnlyForAKey) {
  TestHost host;
  MemoryFiles files;
  Editor e(host, files);
  host.mouse.push_back({10, 10, true, false});
  host.Type('q', scan::Q);
  WaitForInput(e);
  EXPECT_EQ(host.mouse.size(), 1u) << "no mouse reading without a driver";
  EXPECT_TRUE(e.PendingKeys.empty());
}

}  // namespace
}  // namespace zorva::testing
