#include <gtest/gtest.h>

#include "editor/commands/pixels.h"
#include "editor/session/key_table.h"
#include "support/case_label.h"
#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

using scan::Down, scan::Left, scan::PgDn, scan::Right, scan::Up;

class LoopTest : public EditorTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(LoopTest, CursorKeysMoveAndWrap) {
  struct Case {
    uint8_t scan;
    int fromX, fromY, x, y;
  };
  const Case cases[] = {
      {Left, 0, 0, 31, 0},        {Right, 31, 5, 0, 5},       {Right, 3, 3, 4, 3},
      {Up, 0, 0, 0, 23},          {Down, 0, 23, 0, 0},        {PgDn, 1, 1, 2, 2},
      {scan::Home, 0, 0, 31, 23}, {scan::PgUp, 31, 0, 0, 23}, {scan::End, 4, 4, 3, 5},
  };
  for (const Case& c : cases) {
    e().CursorX = static_cast<int16_t>(c.fromX);
    e().CursorY = static_cast<int16_t>(c.fromY);
    Key(0, c.scan);
    RunTurns();
    EXPECT_EQ(e().CursorX, c.x) << int(c.scan);
    EXPECT_EQ(e().CursorY, c.y) << int(c.scan);
  }
}

// Shift with a direction key draws while the cursor moves; the loop handles it itself.
struct ShiftCase {
  const char* label;
  uint8_t ch;  // 0 for a grey arrow; a keypad key with Shift and Num Lock off gives its digit
  int fromX, y;
  int paintedX;  // the one cell painted
  int toX;       // where the cursor ends
  friend void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.label; }
};

class ShiftDrawing : public LoopTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftDrawing, PaintsOneCellAndMoves) {
  const ShiftCase& c = GetParam();
  Picture painted = e().Image;
  e().ForeColour = 40;
  e().CursorX = static_cast<int16_t>(c.fromX), e().CursorY = static_cast<int16_t>(c.y);
  Key(c.ch, Right, shift_flag::LeftShift);
  RunTurns();
  painted.at(c.paintedX, c.y) = 40;
  EXPECT_TRUE(SamePicture(e().Image, painted));
  EXPECT_EQ(e().CursorX, c.toX);
  EXPECT_EQ(e().CursorY, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShiftDrawing,
    ::testing::Values(ShiftCase{"GreyArrowPaintsOneAwayAndMovesTwo", 0, 5, 5, 6, 7},
                      ShiftCase{"KeypadDigitPaintsUnderTheCursorAndMovesOne", '6', 5, 5, 5, 6},
                      ShiftCase{"DrawingOverTheEdgeWraps", 0, 30, 0, 31, 0}),
    CaseLabel());

TEST_F(LoopTest, EscAsksAndOnlyYesQuits) {
  Key(ch::Esc, scan::Esc);
  Key('n', scan::N);
  Key(0, Right);
  EXPECT_FALSE(RunUntilInputEnds()) << "N keeps the editor running";
  EXPECT_EQ(e().CursorX, 1);
  Key(ch::Esc, scan::Esc);
  Key('y', scan::Y);
  Key(0, Right);
  RunTurns();
  EXPECT_TRUE(e().quitRequested);
  EXPECT_EQ(host.keys.size(), 1u) << "nothing is read after the answer";
}

TEST_F(LoopTest, UndoSwapsAndSwapsBack) {
  Key('x', scan::X);
  EXPECT_FALSE(RunUntilInputEnds());
  ASSERT_EQ(e().Image.at(0, 0), 15);
  const Picture changed = e().Image;
  Key(0, scan::F2);
  RunTurns();
  EXPECT_EQ(e().Image.at(0, 0), 0) << "undo brings back the start-up picture";
  Key(0, scan::F2);
  RunTurns();
  EXPECT_TRUE(SamePicture(e().Image, changed));
}

TEST_F(LoopTest, ZoomKeys) {
  Key(0, scan::Alt3);
  RunTurns();
  EXPECT_EQ(e().Zoom, 3);
  Key(0, scan::Alt0);  // Alt-0 is not a zoom
  RunTurns();
  EXPECT_EQ(e().Zoom, 3);
  Key(0, scan::Alt9);
  RunTurns();
  EXPECT_EQ(e().Zoom, 9);
  EXPECT_EQ(e().MaxViewColumns, 29);
}

TEST_F(LoopTest, CharacterKeysIgnoreCase) {
  Key('x', scan::X);
  Key(0, Right);
  Key('X', scan::X);
  RunTurns();
  EXPECT_EQ(e().Image.at(0, 0), 15);
  EXPECT_EQ(e().Image.at(1, 0), 15);
}

TEST_F(LoopTest, DeferredRedrawWaitsUntilNoKeyIsQueued) {
  e().ImageWidth = 100;
  Key('x', scan::X);
  EXPECT_FALSE(RunUntilInputEnds());
  e().CursorX = 50;
  e().Image.at(53, 3) = 9;  // a cell that only a full redraw shows
  const int cellX = 1 + (53 - 2) * 5, cellY = 5 + 3 * 5;
  Key(0, Right);  // scrolls by one
  Key(0, Right);  // still waiting: no redraw yet
  RunTurns();
  EXPECT_EQ(e().ViewX, 2);
  EXPECT_EQ(Screen(cellX, cellY), 9) << "the pending redraw ran in the last turn";
  EXPECT_FALSE(e().RedrawPending);
}

TEST_F(LoopTest, QueuedScrollsEndWithTheGridShowingTheNewView) {
  // 70 queued Rights scroll a 100-wide picture while keys wait; the Space after them scrolls
  // nothing. The grid must still show the view the cursor ended in.
  e().ImageWidth = 100;
  for (int y = 0; y < MaxSide; ++y)
    for (int x = 0; x < MaxSide; ++x) e().Image.at(x, y) = static_cast<uint8_t>(1 + x % 50);
  for (int i = 0; i < 70; ++i) Key(0, Right);
  Key(' ', scan::Space);
  EXPECT_FALSE(RunUntilInputEnds());
  ASSERT_EQ(e().CursorX, 70);
  ASSERT_GT(e().ViewX, 0);
  for (int c = 0; c <= e().LastViewColumn; ++c) {
    const int x = e().ViewX + c;
    if (x == e().CursorX) continue;  // Space changed that one
    ASSERT_EQ(Screen(1 + c * 5 + 2, 5 + 2), e().Image.at(x, 0)) << "cell of column " << x;
  }
}

// That no key is listed twice key_table.cpp checks as it compiles; a row cannot be written
// without a command.
TEST(KeyTable, FindsCharactersWhateverTheirCaseAndNothingForAKeyWithoutACommand) {
  const KeyRow* row = FindKeyRow('X', scan::X);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(&row->command, &PutDot);
  EXPECT_EQ(FindKeyRow('x', scan::X), row);
  EXPECT_EQ(FindKeyRow(0, scan::F6), nullptr) << "F6 has no command";
}

}  // namespace
}  // namespace zorva::testing
