/*
 * Presses each of the two clear keys on a patterned picture and checks the fill colour, 0 for
 * Shift-F2 and the background colour for Ctrl-F2, then the redraw and the undo with F2.
 */
#include "editor/commands/clear.h"

#include <gtest/gtest.h>

#include "support/editor_fixture.h"
#include "support/screen_match.h"

namespace zorva::testing {
namespace {

class ClearTest : public EditorTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(ClearTest, BothClearTheWholeBufferAfterASnapshot) {
  const std::pair<uint8_t, uint8_t> cases[] = {{scan::ShiftF2, 0}, {scan::CtrlF2, 44}};
  for (auto [key, colour] : cases) {
    for (int i = 0; i < ImageBytes; ++i) e().Image.bytes[i] = static_cast<uint8_t>(i);
    const Picture before = e().Image;
    e().BackColour = 44;
    Key(0, key);
    RunTurns();
    Picture cleared;
    cleared.Fill(colour);
    EXPECT_TRUE(SamePicture(e().Image, cleared)) << int(key);
    // The middle of picture pixel (0, 0) on the screen, two in from its corner at (1, 5).
    EXPECT_EQ(Screen(1 + 2, 5 + 2), colour) << "the screen is redrawn";
    Key(0, scan::F2);
    RunTurns();
    EXPECT_TRUE(SamePicture(e().Image, before)) << "F2 brings back the picture before the clear";
  }
}

}  // namespace
}  // namespace zorva::testing
