#include "editor/commands/blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

class BlockTest : public EditorTest {
 protected:
  void SetUp() override {
    Start();
    for (int i = 0; i < ImageBytes; ++i) P().bytes[i] = static_cast<uint8_t>(1 + i % 251);
  }
  Picture& P() { return e().Image; }
  void CursorTo(int x, int y) {
    e().CursorX = static_cast<int16_t>(x);
    e().CursorY = static_cast<int16_t>(y);
  }
  void MarkAt(int x, int y) {
    CursorTo(x, y);
    Key(0, scan::F5);
    RunTurns();
  }
  void CopyTo(int x, int y) {
    Key('C', scan::C, shift_flag::LeftShift);
    RunTurns();
    CursorTo(x, y);
  }
  void Paste() {
    Key('V', scan::V, shift_flag::LeftShift);
    RunTurns();
  }
};

TEST_F(BlockTest, CopyThenPasteAtTheCursor) {
  MarkAt(2, 2);
  CursorTo(5, 4);
  const Picture before = P();
  CopyTo(30, 20);
  EXPECT_EQ(e().UndoImage, before) << "the copy is a snapshot";
  EXPECT_EQ(P(), before) << "and changes nothing";
  Paste();
  Picture expected = before;
  for (int y = 2; y <= 4; ++y)
    for (int x = 2; x <= 5; ++x) expected.at(x + 28, y + 18) = before.at(x, y);
  EXPECT_EQ(P(), expected);
  EXPECT_EQ(Screen(1 + 30 * 5 + 2, 5 + 20 * 5 + 2), before.at(2, 2)) << "the screen is redrawn";

  // Twice more, overlapping the first paste: the source is the snapshot, not the picture.
  CursorTo(31, 21);
  Paste();
  CursorTo(4, 3);  // over the block itself
  Paste();
  for (int y = 2; y <= 4; ++y)
    for (int x = 2; x <= 5; ++x) {
      expected.at(x + 29, y + 19) = before.at(x, y);
      expected.at(x + 2, y + 1) = before.at(x, y);
    }
  EXPECT_EQ(P(), expected);

  Key(0, scan::F2);
  RunTurns();
  EXPECT_EQ(P(), before) << "F2 after pastes exchanges with the copy-time snapshot";
}

TEST_F(BlockTest, PasteIsClippedToTheBufferOnly) {
  e().ImageWidth = e().ImageHeight = MaxSide;
  MarkAt(2, 2);
  CursorTo(5, 4);  // a 4x3 block
  CopyTo(159, 159);
  const Picture before = P();
  Paste();
  Picture expected = before;
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) expected.at(159 + dx, 159 + dy) = before.at(2 + dx, 2 + dy);
  EXPECT_EQ(P(), expected);

  // Beyond the picture's size but inside the buffer is written.
  e().ImageWidth = 32, e().ImageHeight = 24;
  CursorTo(30, 22);
  Paste();
  EXPECT_EQ(P().at(33, 24), before.at(5, 4));
}

TEST_F(BlockTest, PasteBeforeAnyBlockCommandPastesPixelZeroOfTheSnapshot) {
  e().UndoImage.at(0, 0) = 77;
  e().UndoImage.at(1, 0) = 78;
  CursorTo(9, 7);
  Picture expected = P();
  expected.at(9, 7) = 77;
  Paste();
  EXPECT_EQ(P(), expected);
}

TEST_F(BlockTest, CAndVWithoutShiftAreNotTheBlockKeys) {
  // A capital typed with Caps Lock and no Shift is the key without Shift.
  MarkAt(2, 2);
  CursorTo(5, 4);
  const Picture undo = e().UndoImage, before = P();
  for (KeyPair k : {KeyPair{'C', scan::C}, KeyPair{'c', scan::C}, KeyPair{'V', scan::V}}) {
    Key(k.ch, k.scan, shift_flag::CapsLock);
    RunTurns();
    EXPECT_EQ(e().UndoImage, undo) << k.ch;
    EXPECT_EQ(P(), before) << k.ch;
    EXPECT_EQ(e().Block.Right, 0) << "no block was taken";
  }
  Key('c', scan::C, shift_flag::RightShift);
  RunTurns();
  EXPECT_EQ(e().Block.Right, 5) << "either Shift key copies";
  EXPECT_EQ(e().UndoImage, before);
}

TEST_F(BlockTest, RepeatPatternReadsWhatItWrote) {
  // Against the closed form: (x, y) takes the colour (x - k cx, y - k cy) had, for the
  // smallest k that puts that point left of column cx or above row cy.
  std::mt19937 random(3);
  const std::pair<int, int> cursors[] = {{2, 0}, {0, 3}, {3, 2}, {7, 5}, {1, 1}, {0, 0}};
  for (auto [cx, cy] : cursors) {
    for (uint8_t& b : P().bytes) b = static_cast<uint8_t>(random());
    const Picture before = P();
    CursorTo(cx, cy);
    Key('/', scan::Slash);
    RunTurns();
    EXPECT_EQ(e().UndoImage, before);
    Picture expected = before;
    for (int y = cy; y < MaxSide; ++y) {
      for (int x = cx; x < MaxSide; ++x) {
        if (cx == 0 && cy == 0) continue;
        const int k = cy == 0 ? x / cx : cx == 0 ? y / cy : std::min(x / cx, y / cy);
        expected.at(x, y) = before.at(x - k * cx, y - k * cy);
      }
    }
    ASSERT_EQ(P(), expected) << "cursor " << cx << ", " << cy;
  }
  // The Part's row: 1 2 3 4 5 from (2, 0) gives 1 2 1 2 ... to column 160.
  for (int x = 0; x < 5; ++x) P().at(x, 0) = static_cast<uint8_t>(x + 1);
  CursorTo(2, 0);
  Key('/', scan::Slash);
  RunTurns();
  for (int x = 0; x < MaxSide; ++x) ASSERT_EQ(P().at(x, 0), 1 + x % 2) << x;
}

}  // namespace
}  // namespace zorva::testing
