#include "host/png/picture_image.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editor/core/editor.h"
#include "editor/files/picture_file.h"
#include "support/memory_files.h"
#include "support/test_host.h"

namespace zorva {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes FileOf(int width, int height, size_t pixels) {
  Bytes b = {static_cast<uint8_t>(width), static_cast<uint8_t>(height)};
  for (size_t i = 0; i < pixels; ++i) b.push_back(static_cast<uint8_t>(i * 7 + 3));
  return b;
}

// The picture the editor shows after opening the file with the cursor at the top left, as the
// command line opens it; nullopt when it refuses the file.
std::optional<PictureImage> AsTheEditorOpensIt(const Bytes& file) {
  testing::TestHost host;
  testing::MemoryFiles files;
  auto e = std::make_unique<Editor>(host, files);
  e->Image.Fill(0xEE);
  files.Put("IN.SPR", file);
  if (!LoadPicture(*e, "IN.SPR", false, false)) return std::nullopt;
  PictureImage shown{e->ImageWidth, e->ImageHeight, {}};
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) shown.pixels.push_back(e->Image.at(x, y));
  return shown;
}

// The conversion shows a picture file exactly as the editor does, also when the file is short,
// larger than the buffer, or has no pixels at all.
TEST(ParsePictureFile, ReadsAFileAsTheEditorOpensIt) {
  struct Case {
    const char* name;
    Bytes file;
    bool clipped, padded;
  };
  const std::vector<Case> cases = {
      {"whole", FileOf(3, 2, 6), false, false},
      {"bytes after the last pixel", FileOf(3, 2, 9), false, false},
      {"largest", FileOf(161, 161, 161 * 161), false, false},
      {"last pixel missing", FileOf(3, 2, 5), false, true},
      {"no pixels", FileOf(4, 4, 0), false, true},
      {"one size byte", Bytes{5}, false, true},
      {"empty: 26x26 of colour 26", Bytes{}, false, true},
      {"wider than the buffer", FileOf(200, 3, 600), true, false},
      {"higher than the buffer", FileOf(2, 255, 510), true, false},
      // Columns past 161 are cut off, so their missing bytes are never shown.
      {"short only in the cut-off part", FileOf(200, 1, 161), true, false},
      {"width 0", FileOf(0, 5, 10), false, false},
      {"height 0", FileOf(5, 0, 10), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<PictureFileContent> parsed = ParsePictureFile(c.file);
    const std::optional<PictureImage> shown = AsTheEditorOpensIt(c.file);
    ASSERT_EQ(parsed.has_value(), shown.has_value());
    if (!parsed) continue;
    EXPECT_EQ(parsed->image, *shown);
    EXPECT_EQ(parsed->clipped, c.clipped);
    EXPECT_EQ(parsed->padded, c.padded);
  }
}

TEST(PictureFileBytes, WritesSizeThenRowsAndReadsBackTheSame) {
  const PictureImage image{3, 2, {1, 2, 3, 4, 5, 6}};
  const Bytes bytes = PictureFileBytes(image);
  EXPECT_EQ(bytes, (Bytes{3, 2, 1, 2, 3, 4, 5, 6}));
  const std::optional<PictureFileContent> back = ParsePictureFile(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->image, image);
}

}  // namespace
}  // namespace zorva
