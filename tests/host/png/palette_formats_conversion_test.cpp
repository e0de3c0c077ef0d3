// The PNG conversions with other programs' palettes: --palette reads any format the palette
// load key reads, --write-palette writes the one its name asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/png/png_conversion.h"
#include "host/png/png_decoder.h"
#include "support/memory_files.h"

namespace zorva {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::MemoryFiles;

ConversionRequest Request(std::string in, std::string out, std::string palette) {
  ConversionRequest r;
  r.input = std::move(in);
  r.output = std::move(out);
  r.palette = std::move(palette);
  return r;
}

// Two colours set colours 0 and 1 (8-bit values narrowed to 6 bits, then shown widened again:
// 200 -> 49 -> 199); the rest are black, as the editor starts with such a DEFAULT.PAL.
TEST(PaletteFormatsInConversions, ToPngTakesAGimpPalette) {
  MemoryFiles files;
  files.Put("BALL.SPR", Bytes{3, 1, 0, 1, 2});
  files.Put("two.gpl", "GIMP Palette\nName: two\n255 0 200 Pink\n4 8 12\n");
  const ConversionReport report = PictureToPng(files, Request("BALL.SPR", "ball.png", "two.gpl"));
  ASSERT_TRUE(report.ok) << report.error;
  DecodedPng png;
  ASSERT_EQ(DecodePng(files.Get("ball.png"), 161, &png).problem, PngProblem::None);
  ASSERT_EQ(png.palette.size(), 768u);
  EXPECT_EQ(Bytes(png.palette.begin(), png.palette.begin() + 9),
            (Bytes{255, 0, 199, 4, 8, 12, 0, 0, 0}));
  EXPECT_EQ(std::count(png.palette.begin() + 6, png.palette.end(), 0), 762);
}

TEST(PaletteFormatsInConversions, ABadPaletteWritesNothing) {
  MemoryFiles files;
  files.Put("BALL.SPR", Bytes{1, 1, 0});
  files.Put("bad.pal", "JASC-PAL\r\n0100\r\n2\r\n1 2 3\r\n");
  const ConversionReport report = PictureToPng(files, Request("BALL.SPR", "ball.png", "bad.pal"));
  EXPECT_FALSE(report.ok);
  EXPECT_EQ(report.error,
            "bad.pal is a JASC palette that ends after 1 of the 2 colours its line 3 promises");
  EXPECT_FALSE(files.Has("ball.png"));
}

// The PNG's own palette, narrowed, goes out in the format of the name: here a hex list whose
// first line is the PNG's first colour shown as the window shows it.
TEST(PaletteFormatsInConversions, FromPngWritesThePaletteInTheFormatOfItsName) {
  MemoryFiles files;
  files.Put("BALL.SPR", Bytes{2, 1, 0, 1});
  files.Put("in.hex", "ff0000\n00ff80\n");
  ASSERT_TRUE(PictureToPng(files, Request("BALL.SPR", "ball.png", "in.hex")).ok);
  ConversionRequest back = Request("ball.png", "BACK.SPR", "");
  back.writePalette = "back.hex";
  const ConversionReport report = PngToPicture(files, back);
  ASSERT_TRUE(report.ok) << report.error;
  const std::string hex = files.Text("back.hex");
  EXPECT_EQ(hex.substr(0, 21), "ff0000\n00ff82\n000000\n") << "0x80 is nearest to 32, shown 0x82";
  EXPECT_EQ(std::count(hex.begin(), hex.end(), '\n'), 256);

  back.writePalette = "BACK.PAL";
  ASSERT_TRUE(PngToPicture(files, back).ok);
  const Bytes raw = files.Get("BACK.PAL");
  ASSERT_EQ(raw.size(), 768u) << "a .pal name is the raw file";
  EXPECT_EQ(Bytes(raw.begin(), raw.begin() + 6), (Bytes{63, 0, 0, 0, 63, 32}));
}

}  // namespace
}  // namespace zorva
