/*
 * Drives the spare picture through key presses on a started editor: Shift+2 copies the picture to
 * the spare, and Shift+3 lays the spare over the picture. Press calls RunTurns after the key, so
 * the checks see the finished command.
 */
#include "editor/commands/spare_picture.h"

#include <gtest/gtest.h>

#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

class SparePictureTest : public EditorTest {
 protected:
  void SetUp() override { Start(); }
  Picture& P() { return e().Image; }
  void Press(uint8_t c, uint8_t s, uint8_t flags = shift_flag::LeftShift) {
    Key(c, s, flags);
    RunTurns();
  }
};

TEST_F(SparePictureTest, StoreClearOverlayBringsThePictureBack) {
  // At least every third byte is colour 0: byte 3 becomes 0, byte 4 stays 4.
  for (int i = 0; i < ImageBytes; ++i) P().bytes[i] = static_cast<uint8_t>(i % 3 ? i : 0);
  const Picture stored = P();
  Press('@', scan::Digit2);
  EXPECT_EQ(*e().SpareImage, stored);
  Press(0, scan::ShiftF2, 0);
  Key(0, scan::F2);  // undo and redo the clear: the spare does not take part
  Key(0, scan::F2);
  RunTurns();
  EXPECT_EQ(*e().SpareImage, stored);
  Press('#', scan::Digit3);
  EXPECT_EQ(P(), stored);
}

TEST_F(SparePictureTest, ColourZeroOfTheSpareIsTransparent) {
  P().Fill(9);
  e().SpareImage->Fill(0);
  e().SpareImage->at(160, 160) = 4;
  e().SpareImage->at(3, 2) = 5;
  const Picture before = P();
  Press('#', scan::Digit3);
  Picture expected = before;
  expected.at(160, 160) = 4;
  expected.at(3, 2) = 5;
  EXPECT_EQ(P(), expected) << "the whole buffer, beyond the picture too";
  EXPECT_EQ(e().UndoImage, before);

  e().SpareImage->Fill(0);
  // With UndoImage filled with 1, it can equal expected only if this second overlay copies the
  // picture into it.
  e().UndoImage.Fill(1);
  Press('#', scan::Digit3);
  EXPECT_EQ(P(), expected) << "an empty spare changes nothing";
  EXPECT_EQ(e().UndoImage, expected) << "but the snapshot is still taken";
}

}  // namespace
}  // namespace zorva::testing
