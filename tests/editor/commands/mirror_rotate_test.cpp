/*
 * Sends the mirror and quarter-turn keys through the editor's loop and compares the whole buffer
 * with the expected picture. The mirrors work on the block between mark and cursor and leave the
 * undo picture alone. The turn works on the whole picture, needs equal width and height, and saves
 * a snapshot that F2 brings back.
 */
#include "editor/commands/mirror_rotate.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/editor_fixture.h"
#include "support/screen_match.h"

namespace zorva::testing {
namespace {

class MirrorRotateTest : public EditorTest {
 protected:
  void SetUp() override {
    Start();
    // The values 100..200 differ between neighbouring bytes and stay clear of the small numbers
    // the tests paint.
    for (int i = 0; i < ImageBytes; ++i) P().bytes[i] = static_cast<uint8_t>(100 + i % 101);
  }
  Picture& P() { return e().Image; }
  // The mark goes to the top right and the cursor to the bottom left, so the commands have to sort
  // the corners themselves.
  void Block(int left, int top, int right, int bottom) {
    e().MarkX = static_cast<int16_t>(right), e().MarkY = static_cast<int16_t>(top);
    e().CursorX = static_cast<int16_t>(left), e().CursorY = static_cast<int16_t>(bottom);
  }
  void Press(uint8_t s) {
    Key(0, s);
    RunTurns();
  }
};

TEST_F(MirrorRotateTest, MirrorsExchangeEveryMirroredPair) {
  struct Case {
    std::vector<uint8_t> line, mirrored;
  };
  const Case cases[] = {
      {{1, 2, 3, 4}, {4, 3, 2, 1}}, {{1, 2}, {2, 1}}, {{1, 2, 3}, {3, 2, 1}}, {{1}, {1}}};
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.line.size());
    // Left to right along row 3 from column 5; top to bottom down column 9 from row 6.
    for (int i = 0; i < n; ++i) P().at(5 + i, 3) = P().at(9, 6 + i) = c.line[i];
    Picture expected = P();
    for (int i = 0; i < n; ++i) expected.at(5 + i, 3) = expected.at(9, 6 + i) = c.mirrored[i];
    const Picture undo = e().UndoImage;
    Block(5, 3, 5 + n - 1, 3);
    Press(scan::ShiftF1);
    Block(9, 6, 9, 6 + n - 1);
    Press(scan::CtrlF1);
    EXPECT_EQ(P(), expected) << n << " wide";
    EXPECT_EQ(e().UndoImage, undo) << "mirrors take no snapshot";
  }
}

TEST_F(MirrorRotateTest, MirroringABlockTwiceRestoresIt) {
  const Picture before = P();
  Block(3, 4, 10, 12);
  Press(scan::ShiftF1);
  EXPECT_EQ(P().at(3, 4), before.at(10, 4));
  EXPECT_EQ(P().at(2, 4), before.at(2, 4)) << "outside the block";
  Press(scan::CtrlF1);
  // After both mirrors the top-left corner holds what was in the opposite corner.
  EXPECT_EQ(P().at(3, 4), before.at(10, 12));
  // The two mirrors can be applied in either order, so the second pair cancels the first.
  Press(scan::ShiftF1);
  Press(scan::CtrlF1);
  EXPECT_EQ(P(), before);
}

TEST_F(MirrorRotateTest, RotatesSquarePicturesClockwise) {
  e().ImageWidth = e().ImageHeight = 3;
  for (int i = 0; i < 9; ++i) P().at(i % 3, i / 3) = static_cast<uint8_t>(i + 1);
  const Picture before = P();
  Press(scan::AltF1);
  // The left column 1, 4, 7, read from the bottom up, becomes the top row 7, 4, 1.
  const uint8_t rows[3][3] = {{7, 4, 1}, {8, 5, 2}, {9, 6, 3}};
  Picture expected = before;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) expected.at(x, y) = rows[y][x];
  EXPECT_EQ(P(), expected) << "only the 3x3 picture turns";
  EXPECT_EQ(e().UndoImage, before);
  Press(scan::F2);
  EXPECT_EQ(P(), before);
}

TEST_F(MirrorRotateTest, FourQuarterTurnsOfTheLargestPictureRestoreIt) {
  e().ImageWidth = e().ImageHeight = MaxSide;
  const Picture before = P();
  Press(scan::AltF1);
  EXPECT_EQ(P().at(160, 0), before.at(0, 0)) << "the top-left pixel goes to the top right";
  EXPECT_EQ(P().at(0, 0), before.at(0, 160));
  // One turn is already done, so three more complete the circle.
  for (int i = 0; i < 3; ++i) Press(scan::AltF1);
  EXPECT_EQ(P(), before);
}

// Relies on the starting size not being square; the other turn tests set a square one first.
TEST_F(MirrorRotateTest, ANonSquarePictureIsNotRotatedNorRedrawn) {
  Press(scan::F6);  // no command: the screen as a turn leaves it
  const Picture before = P(), undo = e().UndoImage;
  e().vga.PutPixel(250, 170, 99);  // a redraw would clear this
  const auto screen = e().vga.Surface();
  Press(scan::AltF1);
  EXPECT_EQ(P(), before);
  EXPECT_EQ(e().UndoImage, undo);
  EXPECT_TRUE(SameScreen(e().vga, screen));
}

}  // namespace
}  // namespace zorva::testing
