/*
 * Checks loading and saving of picture files, which hold a width byte, a height byte and then the
 * pixels row by row. A load places the file at the cursor, clips it to the 161 x 161 buffer and
 * sets or grows the picture size; a save writes just the current width and height from the origin.
 * The tests put bytes into the in-memory file service, call LoadPicture or SavePicture, and
 * compare the whole buffer, so a stray write shows as well as a missing one. Injected faults check
 * that a failure leaves the picture or the old file as it was.
 */
#include "editor/files/picture_file.h"

#include <random>

#include "files_fixture.h"
#include "support/case_label.h"

namespace zorva::testing {
namespace {

using PictureFileTest = FilesTest;

// A w x h file whose pixel (x, y) holds base + x + 16 y.
MemoryFiles::Bytes Grid(int w, int h, int base = 1) {
  // The size has one byte for each side, so w and h must not exceed 255. Pixel values wrap too:
  // the last one of a 20 x 20 grid is 1 + 19 + 304 = 324, stored as 68.
  MemoryFiles::Bytes b{static_cast<uint8_t>(w), static_cast<uint8_t>(h)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) b.push_back(static_cast<uint8_t>(base + x + 16 * y));
  }
  return b;
}

TEST_F(PictureFileTest, SavesTheWorkedExample) {
  SetPicture({{1, 2, 3}, {4, 5, 6}});
  ASSERT_TRUE(SavePicture(*e, "SMALL.SPR", FormNone));
  EXPECT_EQ(files.Get("SMALL.SPR"), ByteList({3, 2, 1, 2, 3, 4, 5, 6}));
  // FormNone asks for no source text, so the picture is the only file written.
  EXPECT_EQ(files.files.size(), 1u);
}

TEST_F(PictureFileTest, SkipZeroAndAddValues) {
  SetPicture({{200, 200, 200}, {10, 20, 30}});
  // The rows are 0, 7, 0 and 100, 0, 255. The last argument of LoadPicture skips zeros, so the
  // pixels under them keep 200, 200 and 20; the one before it adds the file's values to the
  // picture instead of replacing them.
  files.Put("MIX", ByteList({3, 2, 0, 7, 0, 100, 0, 255}));
  ASSERT_TRUE(LoadPicture(*e, "MIX", false, true));
  EXPECT_EQ(e->Image.at(0, 0), 200);
  EXPECT_EQ(e->Image.at(1, 0), 7);
  EXPECT_EQ(e->Image.at(2, 0), 200);
  EXPECT_EQ(e->Image.at(0, 1), 100);
  EXPECT_EQ(e->Image.at(1, 1), 20);
  EXPECT_EQ(e->Image.at(2, 1), 255);

  // The first load changed the picture, so the sums need the starting values again.
  SetPicture({{200, 200, 200}, {10, 20, 30}});
  ASSERT_TRUE(LoadPicture(*e, "MIX", true, false));
  EXPECT_EQ(e->Image.at(0, 0), 200);
  EXPECT_EQ(e->Image.at(1, 0), 207);
  EXPECT_EQ(e->Image.at(0, 1), 110);
  EXPECT_EQ(e->Image.at(2, 1), 29) << "30 + 255 wraps";

  files.Put("HUNDRED", ByteList({1, 1, 100}));
  e->Image.at(0, 0) = 200;
  ASSERT_TRUE(LoadPicture(*e, "HUNDRED", true, false));
  // 200 + 100 = 300, which wraps to 44.
  EXPECT_EQ(e->Image.at(0, 0), 44);
}

TEST_F(PictureFileTest, ShortFileReadsTwentySixPastItsEnd) {
  e->CursorX = 5;
  e->CursorY = 7;
  files.Put("EMPTY", MemoryFiles::Bytes{});
  // The size bytes are missing too and read as 26, giving a 26 x 26 square of 26. From the cursor
  // at (5, 7) it reaches width 31 and height 33, so the width stays 32 and the height grows from
  // 24 to 33.
  ASSERT_TRUE(LoadPicture(*e, "EMPTY", false, false));
  EXPECT_EQ(e->ImageWidth, 32);
  EXPECT_EQ(e->ImageHeight, 33);
  Picture square;
  for (int y = 7; y < 33; ++y)
    for (int x = 5; x < 31; ++x) square.at(x, y) = 26;
  EXPECT_TRUE(SamePicture(e->Image, square));

  // A header alone, and a header that promises more pixels than follow; a byte after the
  // last pixel is not part of the picture.
  e->CursorX = e->CursorY = 0;
  files.Put("HALF", ByteList({2, 2, 9, 8, 7}));
  ASSERT_TRUE(LoadPicture(*e, "HALF", false, false));
  EXPECT_EQ(e->Image.at(0, 1), 7);
  EXPECT_EQ(e->Image.at(1, 1), 26);
  // Only the width is there; the height reads as 26 and so do all 26 pixels.
  files.Put("ONE", ByteList({1}));
  ASSERT_TRUE(LoadPicture(*e, "ONE", false, false));
  EXPECT_EQ(e->ImageWidth, 1);
  EXPECT_EQ(e->ImageHeight, 26);
  files.Put("LONG", ByteList({1, 1, 4, 99, 99}));
  ASSERT_TRUE(LoadPicture(*e, "LONG", false, false));
  EXPECT_EQ(e->Image.at(0, 0), 4);
  // This 26 is left from the load of ONE. A 99 here would mean that the load read past its single
  // pixel.
  EXPECT_EQ(e->Image.at(0, 1), 26);
}

TEST_F(PictureFileTest, FailedLoadChangesNothing) {
  FillPattern();
  e->CursorX = 3;
  const Picture before = e->Image;
  files.Put("BROKEN", Grid(20, 20));
  // The file has 402 bytes, so its header can be read but its pixels cannot. The picture size must
  // therefore not change until the whole read has succeeded.
  files.faults_for["BROKEN"].read_limit = 100;
  files.Put("LOCKED", Grid(4, 4));
  files.faults_for["LOCKED"].open = true;
  for (const char* name : {"MISSING", "BROKEN", "LOCKED"}) {
    EXPECT_FALSE(LoadPicture(*e, name, false, false)) << name;
    EXPECT_TRUE(SamePicture(e->Image, before)) << name;
    EXPECT_EQ(e->ImageWidth, 32);
    EXPECT_EQ(e->ImageHeight, 24);
  }
}

// A file loads with its top-left corner at the cursor. The picture grows to hold it, but a file
// at the origin sets the size. Width or height 0 holds no picture and is refused; anything
// reaching past column or row 160 is clipped there, the file's own row layout still deciding
// which byte goes where.
struct LoadCase {
  const char* label;
  int w, h, cursor_x, cursor_y;  // the file's size and where it is loaded
  bool loads;
  int width, height;  // the picture size after the load
  int start_width = 32, start_height = 24;
  // GoogleTest finds this function by the argument's type and prints the label for a failed case
  // instead of the raw bytes of the struct.
  friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.label; }
};

class PictureLoad : public FilesTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(PictureLoad, PlacesTheFileAtTheCursor) {
  const LoadCase& c = GetParam();
  e->ImageWidth = static_cast<int16_t>(c.start_width);
  e->ImageHeight = static_cast<int16_t>(c.start_height);
  FillPattern();
  Picture undo;
  undo.Fill(77);
  e->UndoImage = undo;
  // Taken after FillPattern and before the load, so cells the file does not cover are expected to
  // keep the pattern. A refused case skips the loop and expects no change at all.
  Picture loaded = e->Image;
  for (int fy = 0; c.loads && fy < c.h; ++fy)
    for (int fx = 0; fx < c.w; ++fx)
      if (InBuffer(c.cursor_x + fx, c.cursor_y + fy))
        loaded.at(c.cursor_x + fx, c.cursor_y + fy) = static_cast<uint8_t>((fy * c.w + fx) % 251);
  e->CursorX = static_cast<int16_t>(c.cursor_x);
  e->CursorY = static_cast<int16_t>(c.cursor_y);
  MemoryFiles::Bytes file{static_cast<uint8_t>(c.w), static_cast<uint8_t>(c.h)};
  // Counting to 251 rather than 256 keeps wide rows from looking alike: at width 255 the second
  // row starts with 4. A load that stepped by the clipped width of 161 would pick the wrong bytes.
  for (int i = 0; i < c.w * c.h; ++i) file.push_back(static_cast<uint8_t>(i % 251));
  files.Put("FILE", file);

  EXPECT_EQ(LoadPicture(*e, "FILE", false, false), c.loads);
  EXPECT_EQ(e->ImageWidth, c.width);
  EXPECT_EQ(e->ImageHeight, c.height);
  EXPECT_EQ(e->CursorX, c.cursor_x);
  EXPECT_EQ(e->CursorY, c.cursor_y);
  EXPECT_TRUE(SamePicture(e->Image, loaded));
  EXPECT_TRUE(SamePicture(e->UndoImage, undo)) << "nothing written past Image";
}

// Away from the origin each side becomes the larger of its old size and cursor plus file size, at
// most 161: 30 + 10 = 40 and 20 + 8 = 28. Both cursor coordinates must be 0 to count as the
// origin, so a file at (0, 150) leaves the width at 32. Eleven columns from 150 end at column 160
// and just fit; a twelfth is clipped. At (160, 160) a single pixel of the largest file lands.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureLoad,
    ::testing::Values(LoadCase{"AtTheOriginReplacesTheSize", 10, 8, 0, 0, true, 10, 8},
                      LoadCase{"AwayFromTheOriginGrowsThePicture", 10, 8, 30, 20, true, 40, 28},
                      LoadCase{"SmallFileInsideNeverShrinksThePicture", 1, 1, 1, 1, true, 40, 28,
                               40, 28},
                      LoadCase{"ZeroWidthIsRefused", 0, 5, 0, 0, false, 32, 24},
                      LoadCase{"ZeroHeightIsRefused", 5, 0, 0, 0, false, 32, 24},
                      LoadCase{"ZeroSizeAwayFromTheOriginIsRefused", 0, 0, 10, 10, false, 32, 24},
                      LoadCase{"WiderThanTheBuffer", 200, 3, 0, 0, true, 161, 3},
                      LoadCase{"TallerThanTheBuffer", 3, 255, 0, 0, true, 3, 161},
                      LoadCase{"LargestFile", 255, 255, 0, 0, true, 161, 161},
                      LoadCase{"ExactlyTheBuffer", 161, 161, 0, 0, true, 161, 161},
                      LoadCase{"PastTheBottomRightCorner", 20, 20, 150, 150, true, 161, 161},
                      LoadCase{"OneRowPastTheRightEdge", 11, 1, 150, 0, true, 161, 24},
                      LoadCase{"TwoRowsPastTheRightEdge", 12, 2, 150, 0, true, 161, 24},
                      LoadCase{"PastTheBottomEdge", 1, 12, 0, 150, true, 32, 161},
                      LoadCase{"LargestFileAtTheLastCell", 255, 255, 160, 160, true, 161, 161}),
    CaseLabel());

TEST_F(PictureFileTest, CursorOutsideTheBufferLoadsNothing) {
  files.Put("ONE", Grid(1, 1));
  // One step outside on each side; 160 is the last valid column and row.
  for (auto [x, y] : {std::pair{161, 0}, {0, 161}, {-1, 0}, {0, -1}}) {
    e->CursorX = static_cast<int16_t>(x);
    e->CursorY = static_cast<int16_t>(y);
    EXPECT_FALSE(LoadPicture(*e, "ONE", false, false)) << x << "," << y;
    EXPECT_TRUE(SamePicture(e->Image, Picture{}));
    EXPECT_EQ(e->ImageWidth, 32);
  }
}

TEST_F(PictureFileTest, SaveThenLoadGivesThePictureBack) {
  // The fixed seed gives the same pixels on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (auto [w, h] : {std::pair{161, 161}, {1, 1}, {3, 2}, {161, 1}, {1, 161}, {37, 90}}) {
    SCOPED_TRACE(::testing::Message() << w << "x" << h);
    // Fills the whole buffer, not just w x h, so that saving cells outside the picture would show
    // after the load.
    for (uint8_t& b : e->Image.bytes) b = static_cast<uint8_t>(random());
    e->ImageWidth = static_cast<int16_t>(w);
    e->ImageHeight = static_cast<int16_t>(h);
    const Picture saved = e->Image;
    Picture loaded;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) loaded.at(x, y) = saved.at(x, y);
    ASSERT_TRUE(SavePicture(*e, "ROUND.SPR", FormNone));
    EXPECT_EQ(files.Get("ROUND.SPR").size(), size_t(2 + w * h));
    // The load has to restore both pixels and size. With the cursor at the origin even a 1 x 1
    // file brings 32 x 24 down to its own size.
    e->Image.Fill(0);
    e->ImageWidth = 32;
    e->ImageHeight = 24;
    ASSERT_TRUE(LoadPicture(*e, "ROUND.SPR", false, false));
    EXPECT_EQ(e->ImageWidth, w);
    EXPECT_EQ(e->ImageHeight, h);
    EXPECT_TRUE(SamePicture(e->Image, loaded)) << "the picture back, the rest still cleared";
  }
}

TEST_F(PictureFileTest, SavingReplacesAnOldFile) {
  files.Put("PIC", Grid(5, 5));
  SetPicture({{9}});
  ASSERT_TRUE(SavePicture(*e, "pic", FormNone));
  // The lower-case name reaches the existing PIC, so no second file appears beside it.
  EXPECT_EQ(files.Get("PIC"), ByteList({1, 1, 9}));
  EXPECT_EQ(files.files.size(), 1u);
}

TEST_F(PictureFileTest, FailedSaveKeepsTheOldFile) {
  SetPicture({{1, 2, 3}, {4, 5, 6}});
  FileFaults create, early_write, late_write, commit;
  create.create = true;
  early_write.write_limit = 0;
  late_write.write_limit = 7;  // one byte short of the whole file
  commit.commit = true;
  for (const FileFaults& f : {create, early_write, late_write, commit}) {
    files.files.clear();
    files.Put("OLD.SPR", "old picture");
    files.faults = f;
    // FormAssemblerPlanes would also write a source file, which must wait until the picture itself
    // is saved.
    for (SourceForm form : {FormNone, FormAssemblerPlanes}) {
      EXPECT_FALSE(SavePicture(*e, "OLD.SPR", form));
      EXPECT_EQ(files.Text("OLD.SPR"), "old picture");
      EXPECT_FALSE(files.Has("OLD.$PR")) << "no source for a picture that was not saved";
    }
  }
  files.faults = {};
  EXPECT_TRUE(SavePicture(*e, "OLD.SPR", FormNone));
  EXPECT_EQ(files.Get("OLD.SPR"), ByteList({3, 2, 1, 2, 3, 4, 5, 6}));
}

TEST_F(PictureFileTest, SaveAndLoadChangeNothingElse) {
  SetPicture({{1, 2}, {3, 4}});
  // Off the origin, so the 1 x 1 load below lands at (1, 0) and a moved cursor would show.
  e->CursorX = 1;
  e->FileName = "KEEP";
  e->UndoImage.Fill(5);
  ASSERT_TRUE(SavePicture(*e, "A.SPR", FormC));
  EXPECT_EQ(e->ImageWidth, 2);
  EXPECT_EQ(e->CursorX, 1);
  files.Put("B", Grid(1, 1));
  ASSERT_TRUE(LoadPicture(*e, "B", false, false));
  EXPECT_EQ(e->FileName, "KEEP");
  EXPECT_EQ(e->UndoImage.bytes[0], 5);
  EXPECT_EQ(e->CursorX, 1);
}

TEST_F(PictureFileTest, FileExistsAsksTheDirectory) {
  files.Put("WALK.S00", Grid(1, 1));
  files.Put("GFX/BALL.SPR", Grid(1, 1));
  files.Put(".HIDDEN", Grid(1, 1));
  EXPECT_TRUE(e->files.FileExists("WALK.S00"));
  EXPECT_TRUE(e->files.FileExists("walk.s00"));
  EXPECT_TRUE(e->files.FileExists("WALK.S*"));
  // Either slash separates directories, but the directory must be named: BALL.SPR alone is not
  // found below.
  EXPECT_TRUE(e->files.FileExists("GFX\\BALL.SPR"));
  EXPECT_FALSE(e->files.FileExists("WALK.S01"));
  EXPECT_FALSE(e->files.FileExists("BALL.SPR"));
  EXPECT_TRUE(e->files.FileExists(".HIDDEN")) << "a name given whole finds a dot file";
  EXPECT_FALSE(e->files.FileExists("*HIDDEN")) << "a wildcard does not";
}

}  // namespace
}  // namespace zorva::testing
