/*
 * Presses the four move keys and checks that the whole buffer shifts by one pixel, not just the
 * visible picture. Nothing wraps round: the line at the edge left behind keeps its colours, and no
 * undo snapshot is taken.
 */
#include "editor/commands/move_picture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

class MovePictureTest : public EditorTest {
 protected:
  void SetUp() override {
    Start();
    // Neighbours differ by 7 across and 13 down, even where the byte wraps, so a move of one pixel
    // shows everywhere.
    for (int y = 0; y < MaxSide; ++y)
      for (int x = 0; x < MaxSide; ++x) P().at(x, y) = static_cast<uint8_t>(x * 7 + y * 13);
  }
  Picture& P() { return e().Image; }
  void Press(uint8_t c) {
    Key(c, 0);
    RunTurns();
  }
};

TEST_F(MovePictureTest, TheWholeBufferMovesAndTheEdgeLineIsDoubled) {
  struct Case {
    uint8_t key;
    int dx, dy;  // where each pixel takes its colour from, clamped to the buffer
  };
  // For a move up, row 0 takes row 1, while row 160 has nothing below it, is clamped to itself and
  // so appears twice.
  const Case cases[] = {
      {ch::CtrlU, 0, 1}, {ch::CtrlD, 0, -1}, {ch::CtrlL, 1, 0}, {ch::CtrlR, -1, 0}};
  for (const Case& c : cases) {
    const Picture before = P(), undo = e().UndoImage;
    Press(c.key);
    Picture expected;
    for (int y = 0; y < MaxSide; ++y)
      for (int x = 0; x < MaxSide; ++x)
        expected.at(x, y) =
            before.at(std::clamp(x + c.dx, 0, MaxSide - 1), std::clamp(y + c.dy, 0, MaxSide - 1));
    EXPECT_EQ(P(), expected) << "key " << int(c.key);
    EXPECT_EQ(e().UndoImage, undo) << "no snapshot";
    for (int x = 0; x < e().ImageWidth; ++x)
      ASSERT_EQ(Screen(1 + x * 5 + 2, 5 + 4 * 5 + 2), P().at(x, 4)) << "the grid shows it";
  }
}

TEST_F(MovePictureTest, PartCases) {
  for (int x = 0; x < MaxSide; ++x) P().at(x, 0) = 9;
  // Each press copies row 0 one row further down, so two presses leave the colour 9 in rows 0 to
  // 2.
  Press(ch::CtrlD);
  Press(ch::CtrlD);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < MaxSide; ++x) ASSERT_EQ(P().at(x, y), 9) << x << ", " << y;

  ASSERT_EQ(e().ImageWidth, 32);
  const uint8_t beyond = P().at(32, 5);
  Press(ch::CtrlL);
  EXPECT_EQ(P().at(31, 5), beyond) << "column 32, beyond the picture, moves into it";
}

}  // namespace
}  // namespace zorva::testing
