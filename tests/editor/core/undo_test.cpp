/*
 * Checks the block and undo helpers on an Editor built directly and not started. NormaliseBlock
 * sorts mark and cursor into corners, SwapUndo exchanges the picture with its snapshot, and
 * ClearPicture puts the picture into the snapshot and then fills it.
 */
#include "editor/core/undo.h"

#include <gtest/gtest.h>

#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

TEST(NormaliseBlock, OrdersTheCorners) {
  TestHost host;
  MemoryFiles files;
  Editor e(host, files);
  e.MarkX = 10, e.MarkY = 3, e.CursorX = 4, e.CursorY = 8;
  NormaliseBlock(e);
  EXPECT_EQ(e.Block.Left, 4);
  EXPECT_EQ(e.Block.Top, 3);
  EXPECT_EQ(e.Block.Right, 10);
  EXPECT_EQ(e.Block.Bottom, 8);
  e.MarkX = e.CursorX = 7, e.MarkY = e.CursorY = 2;
  NormaliseBlock(e);
  EXPECT_EQ(e.Block.Left, 7);
  EXPECT_EQ(e.Block.Right, 7);
  EXPECT_EQ(e.Block.Top, 2);
  EXPECT_EQ(e.Block.Bottom, 2);
}

TEST(Undo, SwapTwiceRestoresAndClearKeepsTheSnapshotAndSpare) {
  TestHost host;
  MemoryFiles files;
  Editor e(host, files);
  // The test makes the spare itself, as the next line writes through the pointer.
  e.SpareImage = std::make_unique<Picture>();
  e.SpareImage->at(5, 5) = 44;
  e.Image.at(1, 2) = 3;
  e.UndoImage.at(2, 1) = 4;
  // Copies taken before the first swap, so that both buffers can be compared with their starting
  // contents after each step.
  const Picture image = e.Image, undo = e.UndoImage;
  SwapUndo(e);
  EXPECT_TRUE(SamePicture(e.Image, undo));
  EXPECT_TRUE(SamePicture(e.UndoImage, image));
  SwapUndo(e);
  EXPECT_TRUE(SamePicture(e.Image, image));
  EXPECT_TRUE(SamePicture(e.UndoImage, undo));

  ClearPicture(e, 7);
  Picture sevens;
  sevens.Fill(7);
  EXPECT_TRUE(SamePicture(e.Image, sevens)) << "the whole buffer, not only the picture";
  EXPECT_TRUE(SamePicture(e.UndoImage, image));
  EXPECT_EQ(e.SpareImage->at(5, 5), 44);
}

}  // namespace
}  // namespace zorva::testing
