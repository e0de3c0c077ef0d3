/*
 * Feeds an InputQueue by hand with keys, shift states, mouse events and close requests, then
 * checks what the reading side gets, with no window involved. Keys and clicks share one order,
 * which decides when KeyWaiting turns true and which clicks TakeKey discards. Taking a queued key
 * or click also sets CurrentFlags to the shift state recorded with it, so the flags are read right
 * after each take.
 */
#include "host/sdl/input_queue.h"

#include <gtest/gtest.h>

namespace zorva::sdl {
namespace {

constexpr KeyPair kRight{0, 0x4D};
constexpr KeyPair kX{'x', 0x2D};
constexpr KeyPair kEsc{0x1B, 0x01};

TEST(InputQueueTest, AKeyBringsTheShiftFlagsOfItsMoment) {
  InputQueue q;
  q.Key(kRight, shift_flag::LeftShift, false);
  q.Key(kX, 0, false);
  q.Flags(0);  // Shift let go before the editor read anything
  EXPECT_EQ(q.TakeKey(), kRight);
  EXPECT_EQ(q.CurrentFlags(), shift_flag::LeftShift);
  EXPECT_EQ(q.TakeKey(), kX);
  EXPECT_EQ(q.CurrentFlags(), 0);
}

TEST(InputQueueTest, AQuickClickIsReadPressedThenReleased) {
  InputQueue q;
  q.MouseMoved(200, 50);
  q.MouseButton(false, true, 200, 50);
  q.MouseMoved(210, 55);
  q.MouseButton(false, false, 220, 60);
  q.MouseMoved(230, 70);
  // Moves queue nothing, so the press reads (200, 50), the release (220, 60), and the point (210,
  // 55) is never seen.
  MouseReading r = q.TakeMouse();
  EXPECT_TRUE(r.left);
  EXPECT_EQ(r.x, 200);
  EXPECT_EQ(r.y, 50);
  r = q.TakeMouse();
  EXPECT_FALSE(r.left);
  EXPECT_EQ(r.x, 220);
  r = q.TakeMouse();  // nothing more queued: the pointer as it is now
  EXPECT_FALSE(r.left);
  EXPECT_EQ(r.x, 230);
  EXPECT_EQ(r.y, 70);
}

TEST(InputQueueTest, BothButtonsAndTheShiftStateAtTheClick) {
  InputQueue q;
  q.Flags(shift_flag::RightShift);
  q.MouseButton(true, true, 10, 20);
  q.Flags(0);
  q.MouseButton(false, true, 10, 20);
  MouseReading r = q.TakeMouse();
  EXPECT_TRUE(r.right);
  EXPECT_FALSE(r.left);
  EXPECT_EQ(q.CurrentFlags(), shift_flag::RightShift);
  // A reading carries the state of both buttons, so right is still down here although only left
  // changed.
  r = q.TakeMouse();
  EXPECT_TRUE(r.right);
  EXPECT_TRUE(r.left);
  EXPECT_EQ(q.CurrentFlags(), 0);
}

TEST(InputQueueTest, KeysWaitBehindEarlierClicksSoOrderIsKept) {
  InputQueue q;
  q.MouseButton(false, true, 10, 20);
  q.MouseButton(false, false, 10, 20);
  q.Key(kX, 0, false);
  // HasKey finds the x anywhere in the queue, while KeyWaiting needs it at the front, after both
  // clicks are taken.
  EXPECT_TRUE(q.HasKey());
  EXPECT_FALSE(q.KeyWaiting());
  EXPECT_TRUE(q.TakeMouse().left);
  EXPECT_FALSE(q.KeyWaiting());
  EXPECT_FALSE(q.TakeMouse().left);
  EXPECT_TRUE(q.KeyWaiting());
}

// A key read without tracking the mouse (a prompt) passes over the clicks made before it.
TEST(InputQueueTest, TakingAKeyDropsEarlierClicksButKeepsLaterOnes) {
  InputQueue q;
  q.MouseButton(false, true, 10, 20);
  q.MouseButton(false, false, 10, 20);
  q.Key(kX, 0, false);
  q.MouseButton(true, true, 30, 40);
  EXPECT_EQ(q.TakeKey(), kX);
  const MouseReading r = q.TakeMouse();
  EXPECT_TRUE(r.right);
  EXPECT_EQ(r.x, 30);
}

TEST(InputQueueTest, RepeatsStopAtAFullBufferButPressesAreKept) {
  InputQueue q;
  // The last argument marks a repeat. Those past BufferSize are dropped, but the x below is a
  // fresh press and goes in beyond the limit.
  for (int i = 0; i < 40; ++i) q.Key(kRight, 0, true);
  q.Key(kX, 0, false);
  int rights = 0;
  while (q.HasKey() && q.TakeKey() == kRight) ++rights;
  EXPECT_EQ(rights, static_cast<int>(InputQueue::BufferSize));
  EXPECT_FALSE(q.HasKey());  // the loop took x last
}

TEST(InputQueueTest, CloseIsEscUnlessTheQuitQuestionIsShown) {
  InputQueue q;
  q.Close();
  EXPECT_EQ(q.TakeKey(), kEsc);
  q.SetQuitQuestionShown(true);
  q.Close();
  EXPECT_EQ(q.TakeKey(), (KeyPair{'y', 0x15}));
  q.SetQuitQuestionShown(false);
  q.Close();
  EXPECT_EQ(q.TakeKey(), kEsc);
}

}  // namespace
}  // namespace zorva::sdl
