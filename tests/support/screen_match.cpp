#include "support/screen_match.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/palette/palette_model.h"
#if ZORVA_TEST_PNG
#include "host/png/png_writer.h"
#endif

namespace zorva::testing {
namespace {

// Where two pixel grids differ: how many pixels, the first in row order, and the box around
// all of them.
struct Difference {
  int count = 0;
  int hidden = 0;  // of them at x >= VisibleWidth, where the PNG files do not reach
  int first_x = 0, first_y = 0;
  int actual = 0, expected = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
};

Difference Compare(const uint8_t* actual, const uint8_t* expected, int width, int height) {
  Difference d;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int i = y * width + x;
      if (actual[i] == expected[i]) continue;
      if (d.count++ == 0) {
        d.first_x = d.left = d.right = x;
        d.first_y = d.top = d.bottom = y;
        d.actual = actual[i];
        d.expected = expected[i];
      }
      d.left = std::min(d.left, x);
      d.right = std::max(d.right, x);
      d.bottom = y;
      if (x >= VisibleWidth) ++d.hidden;
    }
  }
  return d;
}

std::string Describe(const Difference& d, const char* what) {
  std::ostringstream text;
  text << "the " << what << " differ in " << d.count << (d.count == 1 ? " pixel" : " pixels")
       << " within (" << d.left << ", " << d.top << ")-(" << d.right << ", " << d.bottom
       << "); the first at (" << d.first_x << ", " << d.first_y << ") is " << d.actual
       << ", expected " << d.expected;
  return text.str();
}

// The next free number for a pair of files of this kind in the running test.
int NextNumber(const std::string& kind) {
  static std::string test;
  static int screens = 0, pictures = 0;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string current = info ? std::string(info->test_suite_name()) + "." + info->name() : "";
  if (current != test) {
    test = current;
    screens = pictures = 0;
    std::error_code ignored;
    std::filesystem::remove_all(TestOutputDir(), ignored);
  }
  return ++(kind == "screen" ? screens : pictures);
}

// Writes the visible screen as an indexed PNG; "" when written, else what went wrong.
std::string WritePng(const std::filesystem::path& path, const Vga& screen) {
#if !ZORVA_TEST_PNG
  // A cross tree has no PNG host: the description above says where the screens differ.
  (void)screen;
  return "not written: this build has no PNG writer (" + path.filename().string() + ")";
#else
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) return "cannot create " + path.parent_path().string() + ": " + error.message();
  const std::vector<uint8_t> bytes = EncodeScreenPng(screen);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (bytes.empty() || !out) return "cannot write " + path.string();
  return "";
#endif
}

// The failure: the description, then both files (or why they could not be written).
::testing::AssertionResult Failure(const std::string& description, const std::string& kind,
                                   const Vga& actual, const Vga& expected) {
  const std::string stem = kind + "-" + std::to_string(NextNumber(kind));
  const std::filesystem::path dir = TestOutputDir();
  ::testing::AssertionResult result = ::testing::AssertionFailure();
  result << description;
  for (const auto& [side, screen] : {std::pair{"actual", &actual}, {"expected", &expected}}) {
    const std::filesystem::path path = dir / (stem + "-" + side + ".png");
    const std::string problem = WritePng(path, *screen);
    result << "\n  " << side << ": " << (problem.empty() ? path.string() : problem);
  }
  return result;
}

// A copy of the screen with other pixels and the same colours.
Vga WithPixels(const Vga& colours, const SurfacePixels& pixels) {
  Vga screen = colours;
  for (int y = 0; y < SurfaceHeight; ++y) {
    for (int x = 0; x < SurfaceWidth; ++x) screen.PutPixel(x, y, pixels[y * SurfaceWidth + x]);
  }
  return screen;
}

// The picture buffer in the top-left corner of a screen in the cube's colours.
Vga PictureScreen(const Picture& picture) {
  Vga screen;
  int i = 0;
  for (int b = 0; b < 6; ++b) {
    for (int g = 0; g < 6; ++g) {
      for (int r = 0; r < 6; ++r, ++i) {
        screen.SetColour(static_cast<uint8_t>(i), CubeLevel(r), CubeLevel(g), CubeLevel(b));
      }
    }
  }
  for (int y = 0; y < MaxSide; ++y) {
    for (int x = 0; x < MaxSide; ++x) screen.PutPixel(x, y, picture.at(x, y));
  }
  return screen;
}

}  // namespace

std::filesystem::path TestOutputDir() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name =
      info ? std::string(info->test_suite_name()) + "." + info->name() : std::string("no-test");
  std::replace(name.begin(), name.end(), '/', '_');
  return std::filesystem::path(ZORVA_BINARY_DIR) / "test-output" / name;
}

::testing::AssertionResult SameScreen(const Vga& actual, const SurfacePixels& expected) {
  const Difference d =
      Compare(actual.Surface().data(), expected.data(), SurfaceWidth, SurfaceHeight);
  if (d.count == 0) return ::testing::AssertionSuccess();
  std::string description = Describe(d, "screens");
  if (d.hidden > 0) {
    description += " (" + std::to_string(d.hidden) +
                   " of them in the hidden columns 320-383, which the files do not show)";
  }
  return Failure(description, "screen", actual, WithPixels(actual, expected));
}

::testing::AssertionResult SameScreen(const Vga& actual, const Vga& expected) {
  return SameScreen(actual, expected.Surface());
}

::testing::AssertionResult SamePicture(const Picture& actual, const Picture& expected) {
  const Difference d = Compare(actual.bytes.data(), expected.bytes.data(), MaxSide, MaxSide);
  if (d.count == 0) return ::testing::AssertionSuccess();
  return Failure(Describe(d, "pictures"), "picture", PictureScreen(actual),
                 PictureScreen(expected));
}

}  // namespace zorva::testing
