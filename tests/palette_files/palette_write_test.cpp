// What each format's file looks like when zorva writes it, and that every pair of formats
// carries a 6-bit palette from one to the other and back without changing a colour.
#include <gtest/gtest.h>

#include "palette_files/palette_reading.h"
#include "palette_files/palette_writing.h"
#include "palette_test_files.h"

namespace zorva::testing {
namespace {

// 6-bit values: 63 widens to 255, 32 to 130, 1 to 4.
const std::vector<Rgb> Two = {{63, 32, 1}, {0, 63, 0}};

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(PaletteFileBytes, WritesEachFormatAsItsProgramsDo) {
  EXPECT_EQ(Text(PaletteFileBytes(PaletteFormat::Gimp, Two, "art/Sunset.gpl")),
            "GIMP Palette\nName: Sunset\nColumns: 8\n#\n"
            "255 130   4\tIndex 0\n  0 255   0\tIndex 1\n");
  EXPECT_EQ(Text(PaletteFileBytes(PaletteFormat::Jasc, Two, "x.pal")),
            "JASC-PAL\r\n0100\r\n2\r\n255 130 4\r\n0 255 0\r\n");
  EXPECT_EQ(Text(PaletteFileBytes(PaletteFormat::Hex, Two, "x.hex")), "ff8204\n00ff00\n");

  const std::vector<uint8_t> act = PaletteFileBytes(PaletteFormat::Act, Two, "x.act");
  ASSERT_EQ(act.size(), 772u) << "fewer than 256 colours: the count follows them";
  EXPECT_EQ(std::vector<uint8_t>(act.begin(), act.begin() + 7),
            (std::vector<uint8_t>{255, 130, 4, 0, 255, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(act.begin() + 768, act.end()),
            (std::vector<uint8_t>{0, 2, 0xFF, 0xFF}));
  EXPECT_EQ(PaletteFileBytes(PaletteFormat::Act, SixBitPalette(), "x.act").size(), 768u)
      << "256 colours: the plain table";

  // The raw file is the palette's bytes, above 63 too; colours it lacks are black.
  const std::vector<uint8_t> raw = PaletteFileBytes(PaletteFormat::Raw, {{{70, 2, 3}}}, "x.pal");
  ASSERT_EQ(raw.size(), 768u);
  EXPECT_EQ(std::vector<uint8_t>(raw.begin(), raw.begin() + 4),
            (std::vector<uint8_t>{70, 2, 3, 0}));
  EXPECT_EQ(std::count(raw.begin() + 3, raw.end(), 0), 765);
}

// Values above 63 (a raw file may hold them) go out as the window shows them: masked to 6 bits.
TEST(PaletteFileBytes, WidensAsTheWindowShows) {
  EXPECT_EQ(Text(PaletteFileBytes(PaletteFormat::Hex, {{{64 + 63, 128 + 1, 255}}}, "x.hex")),
            "ff04ff\n");
}

TEST(PaletteFileBytes, GimpNameIsOneLine) {
  const std::string text = Text(PaletteFileBytes(PaletteFormat::Gimp, Two, "A\nB.gpl"));
  EXPECT_EQ(text.substr(0, 23), "GIMP Palette\nName: A B\n");
}

const PaletteFormat AllFormats[] = {PaletteFormat::Raw, PaletteFormat::Gimp, PaletteFormat::Jasc,
                                    PaletteFormat::Act, PaletteFormat::Hex};

// The name each format is read under (.act has no signature; JASC shares .pal with raw).
std::string NameFor(PaletteFormat f) {
  switch (f) {
    case PaletteFormat::Raw:
      return "p.pal";
    case PaletteFormat::Gimp:
      return "p.gpl";
    case PaletteFormat::Jasc:
      return "p.pal";
    case PaletteFormat::Act:
      return "p.act";
    case PaletteFormat::Hex:
      return "p.hex";
  }
  return "";
}

std::vector<Rgb> ThroughFile(PaletteFormat f, const std::vector<Rgb>& colours) {
  const std::vector<uint8_t> bytes = PaletteFileBytes(f, colours, NameFor(f));
  EXPECT_EQ(RecognisePalette(bytes, NameFor(f)), f);
  const PaletteParse parse = ParsePalette(bytes, NameFor(f));
  EXPECT_TRUE(parse.palette) << parse.problem;
  return parse.palette ? SixBitColours(*parse.palette) : std::vector<Rgb>{};
}

TEST(PaletteRoundTrips, EveryPairOfFormatsKeepsEveryColour) {
  const std::vector<Rgb> palette = SixBitPalette();
  for (const PaletteFormat from : AllFormats) {
    for (const PaletteFormat to : AllFormats) {
      SCOPED_TRACE(NameFor(from) + " " + std::to_string(int(from)) + " -> " + NameFor(to) + " " +
                   std::to_string(int(to)));
      const std::vector<Rgb> there = ThroughFile(to, ThroughFile(from, palette));
      EXPECT_EQ(ThroughFile(from, there), palette);
    }
  }
}

// A palette of fewer colours keeps its count in every format that has room for one.
TEST(PaletteRoundTrips, FewerColoursStayAsMany) {
  std::vector<Rgb> sixteen = SixBitPalette();
  sixteen.resize(16);
  for (const PaletteFormat f : AllFormats) {
    if (f == PaletteFormat::Raw) continue;
    EXPECT_EQ(ThroughFile(f, sixteen), sixteen) << int(f);
  }
}

}  // namespace
}  // namespace zorva::testing
