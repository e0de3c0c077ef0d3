// The comparisons the screen and picture tests fail with: what the message says and which
// files they leave.
#include "support/screen_match.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/palette/palette_model.h"
#include "host/png/png_writer.h"

namespace zorva::testing {
namespace {

using ::testing::HasSubstr;

// Every visible pixel and every DAC entry different from its neighbours.
Vga Patterned() {
  Vga vga;
  // The loop covers the hidden columns too. Values wrap at 256, so neighbours differ by 1 across
  // and 3 down: (300, 150) holds 750 - 512 = 238.
  for (int y = 0; y < SurfaceHeight; ++y) {
    for (int x = 0; x < SurfaceWidth; ++x) vga.PutPixel(x, y, static_cast<uint8_t>(x + 3 * y));
  }
  for (int i = 0; i < 256; ++i) {
    // DAC levels are 6 bits, 0..63. Red and green repeat after 64 entries and blue tells the
    // repeats apart: entry 1 is (1, 62, 0), entry 65 is (1, 62, 16).
    vga.SetColour(static_cast<uint8_t>(i), static_cast<uint8_t>(i % 64),
                  static_cast<uint8_t>(63 - i % 64), static_cast<uint8_t>(i / 4));
  }
  return vga;
}

// An indexed PNG as read back: one colour number per pixel, row by row, and 8-bit red, green and
// blue for each of the 256 colours.
struct Png {
  std::vector<uint8_t> indices;
  std::array<uint8_t, 768> palette{};
  int w = 0, h = 0;
};

Png ReadBack(const std::filesystem::path& path) {
  Png png;
  std::string error;
  // ASSERT_TRUE needs a function returning void, so a failed read is recorded here and the caller
  // still goes on with what it got.
  EXPECT_TRUE(ReadIndexedPng(path.string(), &png.indices, &png.palette, &png.w, &png.h, &error))
      << error;
  return png;
}

// Leaves out the hidden columns, so rows are VisibleWidth apart, as in the PNG files, and not
// SurfaceWidth.
std::vector<uint8_t> VisiblePixels(const Vga& vga) {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < VisibleHeight; ++y) {
    for (int x = 0; x < VisibleWidth; ++x) pixels.push_back(vga.GetPixel(x, y));
  }
  return pixels;
}

// Taking the result as a value keeps an intended mismatch from failing the test. The text is
// copied, so it outlives the temporary result.
std::string Message(const ::testing::AssertionResult& result) { return result.message(); }

class ScreenMatch : public ::testing::Test {
 protected:
  // Files of an earlier run would hide a comparison that writes nothing.
  void SetUp() override { std::filesystem::remove_all(TestOutputDir()); }
  // The files here come from comparisons meant to fail; a passing test leaves none.
  void TearDown() override {
    // After a failed check the files stay, so they can be looked at.
    if (!HasFailure()) std::filesystem::remove_all(TestOutputDir());
  }
};

TEST_F(ScreenMatch, EqualScreensAndPicturesPassAndWriteNothing) {
  const Vga screen = Patterned();
  // Both forms of the comparison are covered: against another Vga and against bare surface pixels.
  EXPECT_TRUE(SameScreen(screen, Patterned()));
  EXPECT_TRUE(SameScreen(screen, screen.Surface()));
  Picture picture;
  // The last cell of the 161x161 buffer.
  picture.at(160, 160) = 9;
  EXPECT_TRUE(SamePicture(picture, picture));
  EXPECT_FALSE(std::filesystem::exists(TestOutputDir()));
}

TEST_F(ScreenMatch, DifferingScreensNameCountFirstPixelAndBothFiles) {
  const Vga expected = Patterned();
  Vga actual = expected;
  actual.PutPixel(300, 150, 1);  // first in row order, though not the leftmost
  actual.PutPixel(5, 160, 7);
  // It counts in the message and stretches the box to x 350, but cannot appear in the files, which
  // are 320 pixels wide.
  actual.PutPixel(350, 199, 2);  // a hidden column
  const std::string message = Message(SameScreen(actual, expected));

  EXPECT_THAT(message, HasSubstr("the screens differ in 3 pixels within (5, 150)-(350, 199)"));
  EXPECT_THAT(message, HasSubstr("the first at (300, 150) is 1, expected " +
                                 std::to_string(expected.GetPixel(300, 150))));
  EXPECT_THAT(message, HasSubstr("1 of them in the hidden columns"));
  const std::filesystem::path dir = TestOutputDir();
  EXPECT_THAT(dir.string(),
              HasSubstr("test-output/ScreenMatch.DifferingScreensNameCountFirstPixelAndBothFiles"));
  EXPECT_THAT(message, HasSubstr("actual: " + (dir / "screen-1-actual.png").string()));
  EXPECT_THAT(message, HasSubstr("expected: " + (dir / "screen-1-expected.png").string()));

  // Both files are the visible screens in the actual screen's colours.
  std::array<uint8_t, 768> colours{};
  // The files hold 8-bit levels, so the DAC's 6-bit ones are widened before comparing.
  for (int i = 0; i < 256; ++i) {
    colours[3 * i] = Widen6To8(actual.Dac(i).red);
    colours[3 * i + 1] = Widen6To8(actual.Dac(i).green);
    colours[3 * i + 2] = Widen6To8(actual.Dac(i).blue);
  }
  for (const auto& [name, screen] :
       {std::pair<const char*, const Vga*>{"screen-1-actual.png", &actual},
        {"screen-1-expected.png", &expected}}) {
    SCOPED_TRACE(name);
    const Png png = ReadBack(dir / name);
    EXPECT_EQ(png.w, VisibleWidth);
    EXPECT_EQ(png.h, VisibleHeight);
    EXPECT_TRUE(png.indices == VisiblePixels(*screen));
    EXPECT_EQ(png.palette, colours);
  }

  // A second difference in the same test gets files of its own.
  const std::string second = Message(SameScreen(expected, actual));
  EXPECT_THAT(second, HasSubstr("the first at (300, 150) is " +
                                std::to_string(expected.GetPixel(300, 150)) + ", expected 1"));
  EXPECT_TRUE(ReadBack(dir / "screen-2-actual.png").indices == VisiblePixels(expected));
  EXPECT_TRUE(std::filesystem::exists(dir / "screen-1-actual.png"));
}

TEST_F(ScreenMatch, PixelsOfAnExpectedScreenAreShownInTheActualColours) {
  const Vga actual = Patterned();
  // Bare pixels carry no palette, so the colours of the expected file can only come from the
  // actual screen.
  SurfacePixels drawn{};
  drawn[10 * SurfaceWidth + 20] = 4;
  const std::string message = Message(SameScreen(actual, drawn));
  // Pixel (0, 0) is 0 on both sides, which makes (1, 0) the first to differ.
  EXPECT_THAT(message, HasSubstr("the first at (1, 0) is 1, expected 0"));
  const Png png = ReadBack(TestOutputDir() / "screen-1-expected.png");
  // Stops here if the file could not be read, before the indexing below runs past an empty vector.
  ASSERT_EQ(png.indices.size(), size_t(VisibleWidth * VisibleHeight));
  // The same pixel sits at 10 * 384 + 20 = 3860 in the surface but at 10 * 320 + 20 = 3220 in the
  // file.
  EXPECT_EQ(png.indices[10 * VisibleWidth + 20], 4);
  EXPECT_EQ(png.indices[10 * VisibleWidth + 21], 0);
  EXPECT_EQ(png.palette[3 * 4], Widen6To8(actual.Dac(4).red));
}

TEST_F(ScreenMatch, DifferingPicturesNameCountFirstPixelAndBothFiles) {
  Picture expected, actual;
  expected.Fill(3);
  actual = expected;
  // The box takes its top and right from this pixel and its left and bottom from the next, so
  // neither of its named corners is itself a differing pixel.
  actual.at(160, 2) = 200;
  actual.at(0, 100) = 17;
  const std::string message = Message(SamePicture(actual, expected));
  EXPECT_THAT(message, HasSubstr("the pictures differ in 2 pixels within (0, 2)-(160, 100)"));
  EXPECT_THAT(message, HasSubstr("the first at (160, 2) is 200, expected 3"));
  const std::filesystem::path dir = TestOutputDir();
  EXPECT_THAT(message, HasSubstr("actual: " + (dir / "picture-1-actual.png").string()));
  EXPECT_THAT(message, HasSubstr("expected: " + (dir / "picture-1-expected.png").string()));

  // The buffer sits in the top-left corner, in the cube's colours (colour 17 is red 5, green 2).
  const Png png = ReadBack(dir / "picture-1-actual.png");
  ASSERT_EQ(png.indices.size(), size_t(VisibleWidth * VisibleHeight));
  EXPECT_EQ(png.indices[2 * VisibleWidth + 160], 200);
  EXPECT_EQ(png.indices[100 * VisibleWidth + 0], 17);
  EXPECT_EQ(png.indices[100 * VisibleWidth + 1], 3);
  // Column 161 is the first one past the buffer; it must be 0, not the 3 that fills the picture.
  EXPECT_EQ(png.indices[100 * VisibleWidth + MaxSide], 0) << "beside the buffer";
  // 17 = 5 + 6 * 2 + 36 * 0, hence no blue.
  EXPECT_EQ(png.palette[3 * 17], Widen6To8(CubeLevel(5)));
  EXPECT_EQ(png.palette[3 * 17 + 1], Widen6To8(CubeLevel(2)));
  EXPECT_EQ(png.palette[3 * 17 + 2], 0);
  EXPECT_EQ(ReadBack(dir / "picture-1-expected.png").indices[2 * VisibleWidth + 160], 3);
}

}  // namespace
}  // namespace zorva::testing
