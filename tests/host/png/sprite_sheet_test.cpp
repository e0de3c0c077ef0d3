#include "host/png/sprite_sheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/files/series_name.h"
#include "editor/palette/cube_palette.h"
#include "host/png/picture_image.h"
#include "host/png/png_decoder.h"
#include "host/png/png_writer.h"
#include "host/pngcodec/colour_depth.h"
#include "support/memory_files.h"
#include "support/png_maker.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using Bytes = std::vector<uint8_t>;
using testing::Layout;
using testing::MakePng;
using testing::MemoryFiles;

// Random colour indices 1..255, so no frame is empty by chance.
Bytes Drawn(std::mt19937& random, size_t count) {
  std::uniform_int_distribution<int> value(1, 255);
  Bytes b(count);
  for (uint8_t& v : b) v = static_cast<uint8_t>(value(random));
  return b;
}

ColourTable RandomPalette(std::mt19937& random) {
  std::uniform_int_distribution<int> value(0, 63);
  ColourTable t{};
  for (uint8_t& v : t) v = static_cast<uint8_t>(value(random));
  return t;
}

SheetRequest ToSheet(std::string sheet, std::string first) {
  SheetRequest r;
  r.sheet = std::move(sheet);
  r.first = std::move(first);
  return r;
}

SheetRequest FromSheet(std::string sheet, std::string first, int width, int height) {
  SheetRequest r = ToSheet(std::move(sheet), std::move(first));
  r.cellWidth = width;
  r.cellHeight = height;
  return r;
}

DecodedPng DecodeSheet(const Bytes& png) {
  DecodedPng decoded;
  const PngDecodeResult result = DecodePng(png, MaxSheetSide, &decoded);
  EXPECT_EQ(result.problem, PngProblem::None) << result.message;
  return decoded;
}

// Frames of width x height under the names of the series from `first`, as picture files or, for
// .png names, as the editor saves them (an indexed PNG with the palette).
std::vector<PictureImage> PutSeries(MemoryFiles& files, const std::string& first, int count,
                                    int width, int height, const ColourTable& palette,
                                    std::mt19937& random) {
  std::vector<PictureImage> frames;
  for (const std::string& name : SeriesNames(first, count)) {
    frames.push_back({width, height, Drawn(random, static_cast<size_t>(width) * height)});
    const bool png = name.ends_with(".png");
    files.Put(name, png ? EncodePicturePng(frames.back(), palette, false)
                        : PictureFileBytes(frames.back()));
  }
  return frames;
}

TEST(SpriteSheet, SquareColumnsHoldEveryFrameInTheFewestColumns) {
  const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {4, 2}, {5, 3}, {9, 3}, {10, 4}, {625, 25}};
  for (const auto& [frames, columns] : cases) EXPECT_EQ(SquareColumns(frames), columns) << frames;
}

// Each name is the one Ctrl-PgUp steps to from the one before it: the series rule itself.
TEST(SpriteSheet, SeriesNamesStepAsCtrlPgUpDoes) {
  struct Case {
    const char* first;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"walk09", {"walk09", "walk10", "walk11"}},
      {"SHIP98", {"SHIP98", "SHIP99", "SHIP100", "SHIP101"}},
      {"walk99.png", {"walk99.png", "walk100.png", "walk101.png"}},
      // Ctrl-PgUp reads only the last two digits: from x199 it steps to x1100, not to x200.
      {"x198", {"x198", "x199", "x1100"}},
      {"WALK.S00", {"WALK.S00", "WALK.S01"}},
      {"walk.png", {}},
      {"WALK", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    const std::vector<std::string> names = SeriesNames(c.first, static_cast<int>(c.names.size()));
    EXPECT_EQ(names, c.names);
    for (size_t i = 1; i < names.size(); ++i) {
      const std::optional<SeriesName> before = SplitSeriesName(names[i - 1]);
      ASSERT_TRUE(before);
      EXPECT_EQ(names[i], before->WithNumber(before->number + 1));
    }
  }
  EXPECT_TRUE(SeriesNames("WALK", 3).empty());
}

// Series to sheet to series gives the same bytes, for picture files and PNGs, any frame size
// up to 161x161, one frame or many, the square default and chosen columns; the sheet is the
// grid the columns make, and no file is written past the last frame.
TEST(SpriteSheet, SeriesComeBackByteForByte) {
  struct Case {
    const char* first;
    const char* back;
    int frames, width, height, columns;
    int sheetColumns, sheetRows;
  };
  const Case cases[] = {
      {"WALK00", "BACK00", 1, 1, 1, 0, 1, 1},
      {"WALK00", "BACK00", 5, 4, 3, 0, 3, 2},
      {"WALK00", "BACK00", 5, 4, 3, 2, 2, 3},
      {"WALK00", "BACK00", 3, 8, 2, 10, 3, 1},
      {"walk07", "back07", 12, 16, 16, 12, 12, 1},
      {"WALK.S95", "BACK.S95", 9, 7, 5, 4, 4, 3},  // past 99: WALK.S100, WALK.S101, ...
      {"BIG00", "BACK00", 7, 161, 161, 0, 3, 3},
      {"TALL00", "BACK00", 2, 1, 161, 1, 1, 2},
      {"walk00.png", "back00.png", 6, 10, 12, 0, 3, 2},
      {"walk09.png", "back09.png", 4, 161, 3, 4, 4, 1},
  };
  std::mt19937 random(2026);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + std::to_string(c.frames) + " frames of " +
                 std::to_string(c.width) + "x" + std::to_string(c.height));
    MemoryFiles files;
    const ColourTable palette = RandomPalette(random);
    files.Put("COLOURS.PAL", Bytes(palette.begin(), palette.end()));
    PutSeries(files, c.first, c.frames, c.width, c.height, palette, random);
    SheetRequest there = ToSheet("SHEET.PNG", c.first);
    there.palette = "COLOURS.PAL";
    there.columns = c.columns;
    const ConversionReport made = SeriesToSheet(files, there);
    ASSERT_TRUE(made.ok) << made.error;
    const DecodedPng sheet = DecodeSheet(files.Get("SHEET.PNG"));
    EXPECT_TRUE(sheet.indexed);
    EXPECT_EQ(sheet.width, c.sheetColumns * c.width);
    EXPECT_EQ(sheet.height, c.sheetRows * c.height);
    EXPECT_EQ(NarrowPngPalette(sheet.palette), palette);

    SheetRequest back = FromSheet("SHEET.PNG", c.back, c.width, c.height);
    back.writePalette = "BACK.PAL";
    const ConversionReport cut = SheetToSeries(files, back);
    ASSERT_TRUE(cut.ok) << cut.error;
    const std::vector<std::string> originals = SeriesNames(c.first, c.frames + 1);
    const std::vector<std::string> copies = SeriesNames(c.back, c.frames + 1);
    for (int i = 0; i < c.frames; ++i) {
      ASSERT_TRUE(files.Has(copies[i])) << copies[i];
      EXPECT_EQ(files.Get(copies[i]), files.Get(originals[i])) << copies[i];
    }
    EXPECT_FALSE(files.Has(copies[c.frames])) << copies[c.frames];
    EXPECT_EQ(files.Get("BACK.PAL"), Bytes(palette.begin(), palette.end()));
  }
}

// The series is FIRST and the names after it that exist: it stops at the first missing one and
// does not fall back to number 00 as Ctrl-PgUp does.
TEST(SpriteSheet, SeriesEndsAtTheFirstMissingName) {
  MemoryFiles files;
  files.Put("walk00", Bytes{1, 1, 5});
  files.Put("walk09", Bytes{1, 1, 9});
  files.Put("walk10", Bytes{1, 1, 10});
  files.Put("walk12", Bytes{1, 1, 12});
  ASSERT_TRUE(SeriesToSheet(files, ToSheet("S.PNG", "walk09")).ok);
  const DecodedPng sheet = DecodeSheet(files.Get("S.PNG"));
  EXPECT_EQ(sheet.width, 2);
  EXPECT_EQ(sheet.height, 1);
  EXPECT_THAT(sheet.pixels, ElementsAre(9, 10));
}

// Empty cells (every pixel colour 0) after the last drawn one are the sheet's filling; before it
// they are frames. --frames says how many, empty or not.
TEST(SpriteSheet, TrailingEmptyCellsAreNoFramesUnlessCounted) {
  // A sheet of 3x2 cells of 2x1 pixels, cells row by row: 'd' a drawn cell (colour i + 1 in the
  // left pixel of cell i), 'e' an empty one.
  const auto sheetOf = [](const std::string& cells) {
    Bytes rows(12, 0);
    for (int i = 0; i < 6; ++i)
      if (cells[i] == 'd') rows[(i / 3) * 6 + (i % 3) * 2] = static_cast<uint8_t>(i + 1);
    auto layout = Layout(6, 2, PNG_COLOR_TYPE_PALETTE, 8, rows);
    layout.palette.assign(256, png_color{0, 0, 0});
    return MakePng(layout);
  };
  struct Case {
    const char* cells;
    int frames;  // asked for; 0 for none
    int written;
  };
  const Case cases[] = {
      {"ddddee", 0, 4}, {"deddee", 0, 4}, {"deeeee", 0, 1}, {"eeeeee", 0, 1},
      {"dddddd", 0, 6}, {"ddddee", 6, 6}, {"dddddd", 2, 2}, {"eeeeee", 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cells) + " --frames " + std::to_string(c.frames));
    MemoryFiles files;
    files.Put("S.PNG", sheetOf(c.cells));
    SheetRequest r = FromSheet("S.PNG", "F00", 2, 1);
    r.frames = c.frames;
    const ConversionReport report = SheetToSeries(files, r);
    ASSERT_TRUE(report.ok) << report.error;
    const std::vector<std::string> names = SeriesNames("F00", 7);
    for (int i = 0; i < 7; ++i) {
      ASSERT_EQ(files.Has(names[i]), i < c.written) << names[i];
      if (i >= c.written) continue;
      const uint8_t v = c.cells[i] == 'd' ? static_cast<uint8_t>(i + 1) : 0;
      EXPECT_THAT(files.Get(names[i]), ElementsAre(2, 1, v, 0)) << names[i];
    }
  }
}

// The sheet shows the palette the editor would: the first frame's own when it is an indexed
// PNG (a named palette is then not used), and another PNG's colours matched to the palette.
TEST(SpriteSheet, SheetShowsThePaletteOfTheFirstFrameOrTheChosenOne) {
  MemoryFiles files;
  std::mt19937 random(7);
  const ColourTable own = RandomPalette(random);
  files.Put("walk00.png", EncodePicturePng({2, 1, {3, 4}}, own, false));
  files.Put("walk01.png", EncodePicturePng({2, 1, {5, 6}}, CubePalette(), false));
  files.Put("OTHER.PAL", Bytes(768, 1));
  SheetRequest r = ToSheet("S.PNG", "walk00.png");
  r.palette = "OTHER.PAL";
  const ConversionReport report = SeriesToSheet(files, r);
  ASSERT_TRUE(report.ok) << report.error;
  ASSERT_EQ(report.notes.size(), 2u);
  EXPECT_THAT(report.notes[0], HasSubstr("OTHER.PAL is not used"));
  EXPECT_THAT(report.notes[1], HasSubstr("walk01.png has a palette of its own"));
  DecodedPng sheet = DecodeSheet(files.Get("S.PNG"));
  EXPECT_THAT(sheet.pixels, ElementsAre(3, 4, 5, 6));
  EXPECT_EQ(NarrowPngPalette(sheet.palette), own);

  // A truecolour sheet is matched to the cube, transparent pixels to colour 0.
  files.Put("RGBA.PNG", MakePng(Layout(2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8,
                                       {250, 250, 250, 255, 250, 250, 250, 0})));
  SheetRequest back = FromSheet("RGBA.PNG", "T00", 1, 1);
  back.writePalette = "CUBE.GPL";
  const ConversionReport cut = SheetToSeries(files, back);
  ASSERT_TRUE(cut.ok) << cut.error;
  EXPECT_EQ(files.Get("T00"), (Bytes{1, 1, 215}));
  EXPECT_FALSE(files.Has("T01"));  // the transparent cell is empty
  // The palette file in the format its name asks for.
  EXPECT_EQ(files.Text("CUBE.GPL").rfind("GIMP Palette\n", 0), 0u) << files.Text("CUBE.GPL");
}

testing::FileFaults SheetCreateFails() {
  testing::FileFaults f;
  f.create = true;
  return f;
}
testing::FileFaults SheetFullAtTheFlush() {
  testing::FileFaults f;
  f.commit = true;
  return f;
}

// Every refusal names the file and why, and leaves every file as it was: a frame that cannot
// be written stops the frames written before it too.
TEST(SpriteSheet, SheetToSeriesWritesNothingOnAnyFailure) {
  const auto indexed = [](int width, int height) {
    auto layout = Layout(width, height, PNG_COLOR_TYPE_PALETTE, 8,
                         Bytes(static_cast<size_t>(width) * height, 1));
    layout.palette.assign(2, png_color{9, 9, 9});
    return MakePng(layout);
  };
  const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};
  struct Case {
    const char* name;
    Bytes sheet;
    std::string first;  // G04 holds a GIF image
    int cellWidth, cellHeight, frames;
    const char* error;
    std::string failing;
    testing::FileFaults fault;
    std::string sheetName = "S.PNG";
  };
  const std::vector<Case> cases = {
      {"missing sheet", {}, "F00", 2, 2, 0, "cannot read S.PNG: file not found", "", {}},
      {"not a PNG", gif, "F00", 2, 2, 0, "S.PNG is not a PNG file", "", {}},
      {"too wide",
       indexed(4001, 1),
       "F00",
       1,
       1,
       0,
       "S.PNG is 4001x1 pixels; a sheet has at most 4000x4000",
       "",
       {}},
      {"not whole cells",
       indexed(6, 4),
       "F00",
       4,
       4,
       0,
       "S.PNG is 6x4 pixels, not a whole number of cells of 4x4",
       "",
       {}},
      {"cell too wide",
       indexed(162, 1),
       "F00",
       162,
       1,
       0,
       "a cell of 162x1 pixels is no picture",
       "",
       {}},
      {"no series",
       indexed(6, 4),
       "FRAME.SPR",
       2,
       2,
       0,
       "FRAME.SPR does not end in a two-digit number",
       "",
       {}},
      {"more frames than cells",
       indexed(6, 4),
       "F00",
       2,
       2,
       7,
       "S.PNG has 6 cells of 2x2, fewer than --frames 7",
       "",
       {}},
      {"too many frames",
       indexed(1001, 1),
       "F00",
       1,
       1,
       0,
       "S.PNG holds 1001 frames of 1x1; a series from a sheet has at most 1000",
       "",
       {}},
      {"a frame over another program's file",
       indexed(6, 4),
       "G00",
       2,
       2,
       0,
       "G04 is a GIF image; it is not written over",
       "",
       {}},
      {"a frame over the sheet",
       indexed(6, 4),
       "S00.PNG",
       2,
       2,
       0,
       "S03.PNG is also an input",
       "",
       {},
       "S03.PNG"},
      {"a frame cannot be created", indexed(6, 4), "F00", 2, 2, 0,
       "cannot write F03: file access denied", "F03", SheetCreateFails()},
      {"the last frame fails at the flush", indexed(6, 4), "F00", 2, 2, 0,
       "cannot write F05: disk write error", "F05", SheetFullAtTheFlush()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFiles files;
    if (!c.sheet.empty()) files.Put(c.sheetName, c.sheet);
    files.Put("F01", "old frame");
    files.Put("G04", gif);
    if (!c.failing.empty()) files.faults_for[c.failing] = c.fault;
    const auto before = files.files;
    SheetRequest r = FromSheet(c.sheetName, c.first, c.cellWidth, c.cellHeight);
    r.frames = c.frames;
    const ConversionReport report = SheetToSeries(files, r);
    EXPECT_FALSE(report.ok);
    EXPECT_THAT(report.error, HasSubstr(c.error));
    EXPECT_EQ(files.files, before);
  }
}

TEST(SpriteSheet, SeriesToSheetWritesNothingOnAnyFailure) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, Bytes>> frames;
    int columns;
    const char* error;
    std::string failing;
    testing::FileFaults fault;
  };
  const Bytes small = {2, 2, 1, 2, 3, 4};
  const Bytes big(2 + 161 * 161, 161);
  std::vector<std::pair<std::string, Bytes>> wideRow;
  for (const std::string& name : SeriesNames("W00", 25)) wideRow.push_back({name, big});
  const std::vector<Case> cases = {
      {"missing first", {}, 0, "cannot read W00: file not found", "", {}},
      {"no series", {{"W.SPR", small}}, 0, "W.SPR does not end in a two-digit number", "", {}},
      {"another size",
       {{"W00", small}, {"W01", small}, {"W02", {2, 3, 1, 2, 3, 4, 5, 6}}},
       0,
       "W02 is 2x3 pixels, but W00 is 2x2: every frame of a sheet has the size of the first",
       "",
       {}},
      {"a damaged PNG frame",
       {{"W00", small}, {"W01", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0}}},
       0,
       "W01 is a damaged or incomplete PNG",
       "",
       {}},
      {"another program's frame",
       {{"W00", small}, {"W01", Bytes{'G', 'I', 'F', '8', '7', 'a', 0}}},
       0,
       "W01 is a GIF image, not a picture file",
       "",
       {}},
      {"empty frame file", {{"W00", {0, 4}}}, 0, "W00 holds no picture", "", {}},
      {"too wide",
       wideRow,
       25,
       "the sheet of 25 frames of 161x161 in 25 columns would be 4025x161 pixels",
       "",
       {}},
      {"sheet over another program's file",
       {{"W00", small}},
       0,
       "SHEET.PNG is a GIF image; it is not written over",
       "",
       {}},
      {"sheet cannot be created",
       {{"W00", small}},
       0,
       "cannot write OUT.PNG: file access denied",
       "OUT.PNG",
       SheetCreateFails()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFiles files;
    for (const auto& [name, bytes] : c.frames) files.Put(name, bytes);
    files.Put("OUT.PNG", "old sheet");
    files.Put("SHEET.PNG", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0});
    if (!c.failing.empty()) files.faults_for[c.failing] = c.fault;
    const auto before = files.files;
    const bool overGif = std::string(c.name) == "sheet over another program's file";
    SheetRequest r =
        ToSheet(overGif ? "SHEET.PNG" : "OUT.PNG", c.frames.empty() ? "W00" : c.frames[0].first);
    r.columns = c.columns;
    const ConversionReport report = SeriesToSheet(files, r);
    EXPECT_FALSE(report.ok);
    EXPECT_THAT(report.error, HasSubstr(c.error));
    EXPECT_EQ(files.files, before);
  }
}

}  // namespace
}  // namespace zorva
