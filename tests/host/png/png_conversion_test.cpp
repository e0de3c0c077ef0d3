/*
 * Runs the conversions between picture files and PNGs in both directions, with MemoryFiles in
 * place of a disk. A test puts its inputs in by name, fills a ConversionRequest, calls
 * PictureToPng or PngToPicture, and then checks both the ConversionReport and the bytes left in
 * the files. PNG inputs are built by the png_maker helpers; PNG outputs are read back through
 * Decode, through libpng itself or through the opposite conversion. Tests for untouched files
 * compare the whole file set with a copy, which has to be taken after the inputs are in place and
 * before the call.
 */
#include "host/png/png_conversion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/palette/cube_palette.h"
#include "host/png/picture_image.h"
#include "host/png/png_decoder.h"
#include "host/pngcodec/colour_depth.h"
#include "support/memory_files.h"
#include "support/png_maker.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Bytes = std::vector<uint8_t>;
using testing::Layout;
using testing::MakePng;
using testing::MemoryFiles;

// Values run from 0 to top, both included. The generator is passed by reference, so successive
// calls continue one sequence instead of repeating the same bytes.
Bytes RandomBytes(std::mt19937& random, size_t count, int top = 255) {
  std::uniform_int_distribution<int> value(0, top);
  Bytes b(count);
  for (uint8_t& v : b) v = static_cast<uint8_t>(value(random));
  return b;
}

// The size takes one byte each for width and height, so neither may exceed 255.
Bytes PictureFile(int width, int height, const Bytes& pixels) {
  return PictureFileBytes(PictureImage{width, height, pixels});
}

// The palette, writePalette and zeroTransparent members keep their defaults; a test that needs
// them sets them on the result.
ConversionRequest Request(std::string in, std::string out) {
  ConversionRequest r;
  r.input = std::move(in);
  r.output = std::move(out);
  return r;
}

testing::FileFaults ReadFailsAfter(size_t bytes) {
  testing::FileFaults f;
  f.read_limit = bytes;
  return f;
}
testing::FileFaults CreateFails() {
  testing::FileFaults f;
  f.create = true;
  return f;
}
// The limit must be smaller than the file being written, or the fault is never reached: 100 bytes
// break off a 768-byte palette part-way.
testing::FileFaults DiskFullAfter(size_t bytes) {
  testing::FileFaults f;
  f.write_limit = bytes;
  return f;
}

// Creating and writing the file still succeed; the error comes only when the file is committed.
testing::FileFaults FullAtTheFlush() {
  testing::FileFaults f;
  f.commit = true;
  return f;
}

// EXPECT is used because the ASSERT macros need a function returning void. After a failed decode
// the caller therefore goes on with whatever the decoder left in the result.
DecodedPng Decode(const Bytes& png) {
  DecodedPng decoded;
  const PngDecodeResult result = DecodePng(png, 161, &decoded);
  EXPECT_EQ(result.problem, PngProblem::None) << result.message;
  return decoded;
}

// Turns 6-bit palette values into the 8-bit ones a PNG holds, for example 12 into 48 and 63 into
// 255.
Bytes Widened(const ColourTable& table) {
  Bytes wide;
  for (uint8_t v : table) wide.push_back(Widen6To8(v));
  return wide;
}

// Picture and palette to PNG and back give the same bytes, for every width and every height
// from 1 to 161 (each width once with a height that sweeps the range the other way) and any
// content: all 256 indices and every 6-bit palette value.
TEST(PngConversion, PictureAndPaletteComeBackByteForByteAtEverySize) {
  // The fixed seed gives the same bytes on every run, so a failing size can be reproduced.
  std::mt19937 random(161);
  for (int width = 1; width <= 161; ++width) {
    // Width 1 is tried with heights 161 and 1, width 161 with 1 and 161; at width 81 both heights
    // are 81. The second height makes each width a square too.
    for (const int height : {162 - width, width}) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
      MemoryFiles files;
      const Bytes picture =
          PictureFile(width, height, RandomBytes(random, static_cast<size_t>(width) * height));
      // The palette stops at 63 because the way back narrows to 6 bits: a larger byte could not
      // return unchanged, and the comparison below would fail.
      const Bytes palette = RandomBytes(random, 768, 63);
      files.Put("IN.SPR", picture);
      files.Put("IN.PAL", palette);
      ConversionRequest there = Request("IN.SPR", "OUT.PNG");
      there.palette = "IN.PAL";
      ASSERT_TRUE(PictureToPng(files, there).ok);
      ConversionRequest back = Request("OUT.PNG", "BACK.SPR");
      back.writePalette = "BACK.PAL";
      const ConversionReport report = PngToPicture(files, back);
      ASSERT_TRUE(report.ok) << report.error;
      // ASSERT ends the test at the first size that differs, so one fault does not report hundreds
      // of sizes.
      ASSERT_EQ(files.Get("BACK.SPR"), picture);
      ASSERT_EQ(files.Get("BACK.PAL"), palette);
    }
  }
}

// The PNG is the picture's size, keeps its indices and shows the palette as the window does:
// from the named file, else DEFAULT.PAL, else the cube.
TEST(PngConversion, PictureToPngUsesThePaletteTheEditorWouldStartWith) {
  // The two tables run in opposite directions, so mixing them up shows: the first value is 0 in
  // one and 255, shown as 63, in the other.
  ColourTable given{}, byDefault{};
  for (int i = 0; i < 768; ++i) {
    given[i] = static_cast<uint8_t>(i % 64);
    // Values above 63 show through their low 6 bits, as on a VGA.
    byDefault[i] = static_cast<uint8_t>(255 - i % 64);
  }
  struct Case {
    const char* name;
    bool hasDefault;
    std::string palette;
    ColourTable shown;
  };
  // The first case has DEFAULT.PAL as well, which proves that a named palette wins over it. MY.PAL
  // exists in all three cases and must be ignored where it is not named.
  for (const Case& c :
       {Case{"named", true, "MY.PAL", given}, Case{"DEFAULT.PAL", true, "", byDefault},
        Case{"cube", false, "", CubePalette()}}) {
    SCOPED_TRACE(c.name);
    MemoryFiles files;
    files.Put("BALL.SPR", Bytes{3, 2, 0, 1, 2, 253, 254, 255});
    files.Put("MY.PAL", Bytes(given.begin(), given.end()));
    if (c.hasDefault) files.Put("DEFAULT.PAL", Bytes(byDefault.begin(), byDefault.end()));
    // The input is asked for in lower case though it was stored as BALL.SPR, so the lookup must
    // not depend on case.
    ConversionRequest r = Request("ball.spr", "BALL.PNG");
    r.palette = c.palette;
    const ConversionReport report = PictureToPng(files, r);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_THAT(report.notes, IsEmpty());
    const DecodedPng png = Decode(files.Get("BALL.PNG"));
    EXPECT_TRUE(png.indexed);
    EXPECT_EQ(png.width, 3);
    EXPECT_EQ(png.height, 2);
    EXPECT_THAT(png.pixels, ElementsAre(0, 1, 2, 253, 254, 255));
    EXPECT_THAT(png.palette, ElementsAreArray(Widened(c.shown)));
  }
}

TEST(PngConversion, PictureToPngMarksColourZeroTransparentWhenAsked) {
  MemoryFiles files;
  files.Put("A.SPR", Bytes{2, 1, 0, 7});
  ConversionRequest r = Request("A.SPR", "A.PNG");
  r.zeroTransparent = true;
  ASSERT_TRUE(PictureToPng(files, r).ok);
  // Read as colours, the transparent index shows in the alpha.
  const Bytes png = files.Get("A.PNG");
  // libpng is called directly because DecodePng returns plain indices for an indexed PNG, which
  // say nothing of transparency. The simplified API needs a zeroed structure with its version set
  // before the read begins.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  // The format must be set after the header is read, which fills it in from the file, and before
  // PNG_IMAGE_SIZE uses it: 2 x 1 pixels of 4 bytes make 8, with the alphas at 3 and 7.
  image.format = PNG_FORMAT_RGBA;
  Bytes rgba(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));
  EXPECT_EQ(rgba[3], 0);
  EXPECT_EQ(rgba[7], 255);
  // And the indices are still the picture's.
  ASSERT_TRUE(PngToPicture(files, Request("A.PNG", "B.SPR")).ok);
  EXPECT_EQ(files.Get("B.SPR"), (Bytes{2, 1, 0, 7}));
}

TEST(PngConversion, PictureToPngSaysWhenItShowsWhatTheFileDoesNotHold) {
  struct Case {
    Bytes file;
    const char* note;
  };
  // All 170 x 2 pixels are present after the two size bytes, so the only note due is the one about
  // size, not the one about a short file.
  Bytes wide(2 + 170 * 2, 5);
  wide[0] = 170;
  wide[1] = 2;
  for (const Case& c : {Case{Bytes{2, 2, 1, 2, 3}, "ends before its last pixel"},
                        Case{wide, "larger than 161x161"}}) {
    MemoryFiles files;
    files.Put("IN.SPR", c.file);
    const ConversionReport report = PictureToPng(files, Request("IN.SPR", "OUT.PNG"));
    ASSERT_TRUE(report.ok) << report.error;
    // The count is asserted first because the next line would otherwise index an empty vector.
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_THAT(report.notes[0], HasSubstr(c.note));
  }
}

// A truecolour or grey PNG takes the nearest colours of the palette; transparent pixels take
// colour 0. The palette written beside it is the one it was matched to.
TEST(PngConversion, PngToPictureMatchesColoursToThePalette) {
  MemoryFiles files;
  const ColourTable cube = CubePalette();
  // Cube entry 1 is (12, 0, 0), shown as (48, 0, 0); entry 215 is (62, 62, 62).
  auto rgba = Layout(4, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8,
                     {50, 1, 0, 255, 250, 250, 250, 255, 250, 250, 250, 0, 0, 0, 0, 255});
  // The second and third pixels differ only in alpha, 255 against 0, yet must become 215 and 0.
  // The first, (50, 1, 0), is no exact palette colour, so it tests nearness: (48, 0, 0) wins.
  files.Put("RGBA.PNG", MakePng(rgba));
  files.Put("GREY.PNG", MakePng(Layout(2, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 249})));
  ConversionRequest r = Request("RGBA.PNG", "RGBA.SPR");
  r.writePalette = "USED.PAL";
  ASSERT_TRUE(PngToPicture(files, r).ok);
  // Opaque black takes the cube's first black after 0: entry 216.
  EXPECT_EQ(files.Get("RGBA.SPR"), (Bytes{4, 1, 1, 215, 0, 216}));
  EXPECT_EQ(files.Get("USED.PAL"), Bytes(cube.begin(), cube.end()));
  // Without transparency black may be colour 0.
  ASSERT_TRUE(PngToPicture(files, Request("GREY.PNG", "GREY.SPR")).ok);
  EXPECT_EQ(files.Get("GREY.SPR"), (Bytes{2, 1, 0, 215}));
}

// An indexed PNG brings its palette: narrowed to 6 bits, black past its last entry.
TEST(PngConversion, PngToPictureKeepsTheIndicesAndWritesTheOwnPalette) {
  MemoryFiles files;
  auto indexed = Layout(3, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 9});
  // Only entries 0 and 1 are defined, while the third pixel uses index 9; it must stay 9 and not
  // be clamped or matched.
  indexed.palette = {{255, 7, 0}, {4, 8, 130}};
  files.Put("IDX.PNG", MakePng(indexed));
  files.Put("OTHER.PAL", Bytes(768, 1));
  ConversionRequest r = Request("IDX.PNG", "IDX.SPR");
  r.palette = "OTHER.PAL";
  r.writePalette = "IDX.PAL";
  const ConversionReport report = PngToPicture(files, r);
  ASSERT_TRUE(report.ok) << report.error;
  EXPECT_EQ(files.Get("IDX.SPR"), (Bytes{3, 1, 0, 1, 9}));
  Bytes palette(768, 0);
  // Narrowing rounds to the nearest value instead of dropping bits: 7 x 63 / 255 is about 1.7 and
  // gives 2, where a shift by two would give 1. Likewise 130 gives 32.
  const Bytes own = {63, 2, 0, 1, 2, 32};
  std::copy(own.begin(), own.end(), palette.begin());
  EXPECT_EQ(files.Get("IDX.PAL"), palette);
  ASSERT_EQ(report.notes.size(), 1u);
  EXPECT_THAT(report.notes[0], HasSubstr("OTHER.PAL is not used"));
}

// Every failure names the file and why, and leaves every file as it was.
TEST(PngConversion, PngToPictureWritesNothingOnAnyFailure) {
  const Bytes good = MakePng(Layout(2, 2, PNG_COLOR_TYPE_GRAY, 8, {1, 2, 3, 4}));
  const Bytes wide = MakePng(Layout(162, 1, PNG_COLOR_TYPE_GRAY, 8, Bytes(162, 0)));
  struct Case {
    const char* name;
    Bytes png;
    const char* error;
    std::string failing;  // a name to fail in the file service
    testing::FileFaults fault;
  };
  // The limits are passed by as little as possible: a width of 162 against 161, and one byte more
  // than 16 MiB. The truncated file loses 5 bytes of its 12-byte end chunk, so its image data is
  // still whole.
  const std::vector<Case> cases = {
      {"missing", {}, "cannot read IN.PNG: file not found", "", {}},
      {"unreadable", good, "cannot read IN.PNG: disk read error", "IN.PNG", ReadFailsAfter(4)},
      {"not a PNG",
       Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0},
       "IN.PNG is not a PNG file",
       "",
       {}},
      {"truncated",
       Bytes(good.begin(), good.end() - 5),
       "IN.PNG is a damaged or incomplete PNG",
       "",
       {}},
      {"too large", wide, "IN.PNG is 162x1 pixels; a picture has at most 161x161", "", {}},
      {"too much image data",
       testing::PngAround(testing::HeaderData(1, 1, 8, PNG_COLOR_TYPE_GRAY),
                          Bytes((16 << 20) + 1, 0)),
       "IN.PNG holds more than 16 MiB of image data, far more than a picture",
       "",
       {}},
      {"picture cannot be created", good, "cannot write OUT.SPR: file access denied", "OUT.SPR",
       CreateFails()},
      // The palette fails, so the picture written just before is not committed either.
      {"palette cannot be created", good, "cannot write OUT.PAL: file access denied", "OUT.PAL",
       CreateFails()},
      {"disk full", good, "cannot write OUT.PAL: disk write error", "OUT.PAL", DiskFullAfter(100)},
      // The palette's last bytes reach the disk only when it is flushed, after the picture's.
      {"disk full at the flush", good, "cannot write OUT.PAL: disk write error", "OUT.PAL",
       FullAtTheFlush()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFiles files;
    // The missing case is recognised by its name, so renaming it in the table needs the same
    // change here; otherwise an empty IN.PNG would be stored.
    if (std::string(c.name) != "missing") files.Put("IN.PNG", c.png);
    // An existing output makes an overwrite visible, while OUT.PAL does not exist yet, so a
    // palette left behind shows up too.
    files.Put("OUT.SPR", "old picture");
    if (!c.failing.empty()) files.faults_for[c.failing] = c.fault;
    // This copy of the whole set catches changed, added and removed files alike.
    const auto before = files.files;
    ConversionRequest r = Request("IN.PNG", "OUT.SPR");
    r.writePalette = "OUT.PAL";
    const ConversionReport report = PngToPicture(files, r);
    EXPECT_FALSE(report.ok);
    EXPECT_THAT(report.error, HasSubstr(c.error));
    EXPECT_EQ(files.files, before);
  }
}

TEST(PngConversion, RefusesToWriteOverAnInput) {
  MemoryFiles files;
  files.Put("A.SPR", Bytes{1, 1, 5});
  files.Put("A.PAL", Bytes(768, 3));
  const auto before = files.files;
  // Both requests name readable, well-formed inputs, so the refusal can only come from the output
  // name: once the picture's, once the palette's.
  ConversionRequest samePicture = Request("A.SPR", "A.SPR");
  ConversionRequest overPalette = Request("A.SPR", "A.PAL");
  overPalette.palette = "A.PAL";
  for (const ConversionRequest& r : {samePicture, overPalette}) {
    const ConversionReport report = PictureToPng(files, r);
    EXPECT_FALSE(report.ok);
    EXPECT_THAT(report.error, HasSubstr("is also an input"));
  }
  EXPECT_EQ(files.files, before);
}

TEST(PngConversion, PictureToPngNamesWhatItCannotRead) {
  struct Case {
    const char* name;
    Bytes picture;
    std::string palette;
    const char* error;
  };
  // A width of 0 leaves nothing to convert, even with a height of 5. A named palette that is
  // missing is an error and does not fall back to the cube, as an unnamed one does.
  for (const Case& c :
       {Case{"no picture", Bytes{0, 5}, "", "IN.SPR holds no picture"},
        Case{"missing palette", Bytes{1, 1, 1}, "NONE.PAL", "cannot read NONE.PAL: file not found"},
        Case{"missing picture", Bytes{}, "", "cannot read IN.SPR: file not found"}}) {
    SCOPED_TRACE(c.name);
    MemoryFiles files;
    // Empty bytes mean that the file does not exist. An existing empty file could not be tested
    // through this table, and it would be no error: ParsePictureFile reads it as a padded 26x26
    // picture.
    if (!c.picture.empty()) files.Put("IN.SPR", c.picture);
    ConversionRequest r = Request("IN.SPR", "OUT.PNG");
    r.palette = c.palette;
    const ConversionReport report = PictureToPng(files, r);
    EXPECT_FALSE(report.ok);
    EXPECT_THAT(report.error, HasSubstr(c.error));
    // A failed conversion must not leave an empty or partial PNG behind.
    EXPECT_FALSE(files.Has("OUT.PNG"));
  }
}

}  // namespace
}  // namespace zorva
