// What counts as unsaved work: the picture's own area and size, and the palette, against what
// was last saved or loaded; moving around, the buffer beyond the picture and the spare picture
// lose nothing.
#include "editor/core/saved_content.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "editor/files/palette_file.h"
#include "editor/files/picture_file.h"
#include "editor/palette/palette_model.h"
#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

// One edit and what it must leave unsaved. The edit runs on a started editor with nothing unsaved,
// and the two flags are the answers then expected from PictureUnsaved and PaletteUnsaved. Content
// decides, not the act of writing: a pixel set to 9 and back to 0 leaves nothing unsaved, while a
// new ImageWidth alone does.
struct Change {
  const char* what;
  std::function<void(Editor&)> change;
  bool picture, palette;  // unsaved afterwards
};
// GoogleTest finds this through the argument's namespace and names a failing case by its text;
// without it the struct would be printed as raw bytes.
void PrintTo(const Change& c, std::ostream* os) { *os << c.what; }

// clang-format off
const Change Changes[] = {
    {"nothing",                     [](Editor&) {},                                   false, false},
    {"the cursor, zoom and view",   [](Editor& e) { e.CursorX = 3; e.Zoom = 2; },     false, false},
    {"a pixel beyond the picture",  [](Editor& e) { e.Image.at(40, 30) = 9; },        false, false},
    {"the spare picture",           [](Editor& e) { e.SpareImage->at(0, 0) = 9; },    false, false},
    {"a pixel of the picture",      [](Editor& e) { e.Image.at(31, 23) = 9; },        true,  false},
    {"the picture's size",          [](Editor& e) { e.ImageWidth = 40; },             true,  false},
    {"a pixel changed and back",    [](Editor& e) { e.Image.at(0, 0) = 9; e.Image.at(0, 0) = 0; },
                                                                                      false, false},
    {"one palette component",       [](Editor& e) { e.Palette[767] ^= 1; },           false, true},
    {"the user's palette shown",    [](Editor& e) { RestorePalette(e); },             false, true},
    {"a palette file saved",        [](Editor& e) { e.Palette[5] = 1; SavePalette(e, "A.PAL"); },
                                                                                      false, false},
    {"a picture saved",             [](Editor& e) { e.Image.at(1, 1) = 7; SavePicture(e, "A.SPR", FormNone); },
                                                                                      false, false},
    {"a picture saved elsewhere fails",
     [](Editor& e) { e.Image.at(1, 1) = 7; SavePicture(e, "NO/A.SPR", FormNone); },  true,  false},
    {"a picture loaded over it",
     [](Editor& e) { e.Image.at(1, 1) = 7; LoadPicture(e, "B.SPR", false, false); }, false, false},
    {"a picture added at the cursor",
     [](Editor& e) { LoadPicture(e, "B.SPR", true, false); },                        true,  false},
    {"a palette file loaded",       [](Editor& e) { LoadPalette(e, "B.PAL"); },       false, false},
};
// clang-format on

class SavedContentTest : public EditorTest, public ::testing::WithParamInterface<Change> {
 protected:
  void SetUp() override {
    // Two size bytes, then the pixels: a picture 2 wide and 1 high with colours 5 and 6, read by
    // the cases that load or add a picture.
    files.Put("B.SPR", MemoryFiles::Bytes{2, 1, 5, 6});
    files.Put("B.PAL", MemoryFiles::Bytes(768, 9));
    // Makes creating this one file fail, so the save to it cannot succeed and the changed pixel
    // must still count as unsaved.
    files.faults_for["NO/A.SPR"].create = true;
    Start();
  }
};

TEST_P(SavedContentTest, TellsWhatWouldBeLost) {
  const Change& c = GetParam();
  // Stops here if the editor already starts with unsaved work, since the flags checked below could
  // then come from the start and not from the case's edit.
  ASSERT_FALSE(HasUnsavedWork(e()));
  c.change(e());
  EXPECT_EQ(PictureUnsaved(e()), c.picture);
  EXPECT_EQ(PaletteUnsaved(e()), c.palette);
  EXPECT_EQ(HasUnsavedWork(e()), c.picture || c.palette);
}

INSTANTIATE_TEST_SUITE_P(Changes, SavedContentTest, ::testing::ValuesIn(Changes));

TEST_F(EditorTest, ThePictureOpenedAtStartIsSaved) {
  // Width 3, height 2, then six pixels. The file has to be in place before Start, which opens it
  // from the command line.
  files.Put("BALL.SPR", MemoryFiles::Bytes{3, 2, 1, 2, 3, 4, 5, 6});
  CommandLine cl;
  cl.FileName = "BALL.SPR";
  Start(cl);
  // Opening must make the loaded picture the saved state; compared with the blank one it replaced,
  // it would count as unsaved at once.
  EXPECT_FALSE(HasUnsavedWork(e()));
  // This pixel is the last of the file, colour 6, so 0 is a real change.
  e().Image.at(2, 1) = 0;
  EXPECT_TRUE(PictureUnsaved(e()));
}

}  // namespace
}  // namespace zorva::testing
