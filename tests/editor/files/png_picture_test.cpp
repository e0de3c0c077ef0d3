// PNG files through the picture load and save, with the real PNG reader and writer: read as
// --from-png reads them, written as --to-png writes them; and files of other formats, which
// neither a load nor a save may take for a picture file.
#include <gmock/gmock.h>

#include <random>
#include <string>
#include <vector>

#include "editor/files/picture_file.h"
#include "editor/files/source_export.h"
#include "files_fixture.h"
#include "host/png/picture_image.h"
#include "host/png/png_conversion.h"
#include "host/png/png_decoder.h"
#include "host/png/png_image_formats.h"
#include "support/png_maker.h"

namespace zorva::testing {
namespace {

using Bytes = MemoryFiles::Bytes;

Bytes RandomBytes(std::mt19937& random, size_t count, int top = 255) {
  std::uniform_int_distribution<int> value(0, top);
  Bytes b(count);
  for (uint8_t& v : b) v = static_cast<uint8_t>(value(random));
  return b;
}

ColourTable RandomPalette(std::mt19937& random) {
  const Bytes b = RandomBytes(random, 768, 63);
  ColourTable t;
  std::copy(b.begin(), b.end(), t.begin());
  return t;
}

Bytes Widened(const ColourTable& table) {
  Bytes wide;
  for (uint8_t v : table) wide.push_back(Widen6To8(v));
  return wide;
}

class PngPictureTest : public FilesTest {
 protected:
  void SetUp() override { e->imageFormats = &formats; }

  // An indexed PNG as --to-png writes it.
  Bytes IndexedPng(int w, int h, const Bytes& pixels, const ColourTable& palette) {
    return formats.WritePng(w, h, pixels, palette);
  }
  DecodedPng Decoded(const std::string& name) {
    DecodedPng png;
    const PngDecodeResult result = DecodePng(files.Get(name), 161, &png);
    EXPECT_EQ(result.problem, PngProblem::None) << result.message;
    return png;
  }
  // The picture's pixels inside its size, row by row.
  Bytes PicturePixels() {
    Bytes b;
    for (int y = 0; y < e->ImageHeight; ++y)
      for (int x = 0; x < e->ImageWidth; ++x) b.push_back(e->Image.at(x, y));
    return b;
  }
  void SetPalette(const ColourTable& palette) {
    e->Palette = palette;
    e->vga.SetAllColours(palette);
  }

  PngImageFormats formats;
  std::mt19937 random{16};
};

// Every kind of PNG becomes in the editor what --from-png makes of it, matched against the
// palette the editor shows: the same indices, and for an indexed PNG the same palette, in
// Palette and in the colour registers alike.
TEST_F(PngPictureTest, LoadsEveryKindAsFromPngReadsIt) {
  PngLayout rgba =
      Layout(3, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {255, 0, 0, 255, 0, 0, 255, 40, 10, 200, 30, 255});
  PngLayout grey16 = Layout(2, 2, PNG_COLOR_TYPE_GRAY, 16, {0, 0, 0x80, 0, 0xFF, 0xFF, 0x12, 0x34});
  PngLayout interlaced = Layout(9, 9, PNG_COLOR_TYPE_RGB, 8, RandomBytes(random, 243));
  interlaced.interlaced = true;
  // A 2-bit PNG with four colours of its own, one not a widened 6-bit value.
  PngLayout shortPalette = Layout(4, 1, PNG_COLOR_TYPE_PALETTE, 2, {0b00'01'10'11});
  shortPalette.palette = {{0, 0, 0}, {255, 255, 255}, {10, 130, 250}, {4, 8, 12}};
  struct Case {
    const char* name;
    Bytes png;
    bool ownPalette;
  };
  const Case cases[] = {
      {"indexed, from --to-png", IndexedPng(7, 5, RandomBytes(random, 35), RandomPalette(random)),
       true},
      {"indexed, short palette", MakePng(shortPalette), true},
      {"RGBA", MakePng(rgba), false},
      {"grey 16 bits", MakePng(grey16), false},
      {"interlaced RGB", MakePng(interlaced), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ColourTable shown = RandomPalette(random);
    SetPalette(shown);
    files.Put("IN.PNG", c.png);
    files.Put("SHOWN.PAL", Bytes(shown.begin(), shown.end()));
    ConversionRequest request;
    request.input = "IN.PNG";
    request.output = "FROM.SPR";
    request.palette = "SHOWN.PAL";
    request.writePalette = "FROM.PAL";
    ASSERT_TRUE(PngToPicture(files, request).ok);
    const Bytes fromPng = files.Get("FROM.SPR");

    ASSERT_TRUE(LoadPicture(*e, "in.png", false, false)) << e->loadRefusal;
    EXPECT_EQ(e->loadRefusal, "");
    EXPECT_EQ(e->ImageWidth, fromPng[0]);
    EXPECT_EQ(e->ImageHeight, fromPng[1]);
    EXPECT_EQ(PicturePixels(), Bytes(fromPng.begin() + 2, fromPng.end()));
    const Bytes palette(e->Palette.begin(), e->Palette.end());
    EXPECT_EQ(palette, files.Get("FROM.PAL"));
    EXPECT_EQ(e->Palette == shown, !c.ownPalette);
    for (int i = 0; i < 256; ++i) {
      const DacEntry d = e->vga.Dac(i);
      EXPECT_EQ((Bytes{d.red, d.green, d.blue}),
                Bytes(palette.begin() + 3 * i, palette.begin() + 3 * i + 3))
          << "colour register " << i;
    }
  }
}

// The palette comes as a palette file's load brings it: the shown cube and the palette kept
// behind it stay as they were, so W still switches back to that one.
TEST_F(PngPictureTest, ThePngsPaletteReplacesTheShownOneOnly) {
  const ColourTable own = RandomPalette(random), behind = RandomPalette(random);
  e->SavedPalette = behind;
  e->DefaultPaletteShown = true;
  files.Put("A.PNG", IndexedPng(2, 1, {4, 5}, own));
  ASSERT_TRUE(LoadPicture(*e, "A.PNG", false, false));
  EXPECT_EQ(e->Palette, own);
  EXPECT_EQ(e->SavedPalette, behind);
  EXPECT_TRUE(e->DefaultPaletteShown);
}

// A PNG is laid at the cursor as a picture file is: at the origin it sets the size, elsewhere
// the picture grows to hold it, clipped at column and row 160. The skip-zero and add loads lay
// its indices and leave the palette as it is.
TEST_F(PngPictureTest, IsPlacedAsAPictureFileIs) {
  const ColourTable shown = RandomPalette(random), own = RandomPalette(random);
  Bytes pixels(10 * 8);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i % 3 == 0 ? 0 : i);
  files.Put("TEN.PNG", IndexedPng(10, 8, pixels, own));
  struct Case {
    const char* name;
    int x, y;
    bool add, skipZero;
    int width, height;
  };
  const Case cases[] = {
      {"replace at the origin", 0, 0, false, false, 10, 8},
      {"replace near the corner", 155, 3, false, false, 161, 24},
      {"skip zero", 30, 20, false, true, 40, 28},
      {"add", 2, 153, true, false, 32, 161},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillPattern();
    e->ImageWidth = 32;
    e->ImageHeight = 24;
    SetPalette(shown);
    e->CursorX = static_cast<int16_t>(c.x);
    e->CursorY = static_cast<int16_t>(c.y);
    Picture expected = e->Image;
    for (int fy = 0; fy < 8; ++fy)
      for (int fx = 0; fx < 10; ++fx) {
        if (!InBuffer(c.x + fx, c.y + fy)) continue;
        uint8_t& p = expected.at(c.x + fx, c.y + fy);
        const uint8_t v = pixels[fy * 10 + fx];
        if (c.add)
          p = static_cast<uint8_t>(p + v);
        else if (!(c.skipZero && v == 0))
          p = v;
      }
    ASSERT_TRUE(LoadPicture(*e, "TEN.PNG", c.add, c.skipZero));
    EXPECT_TRUE(SamePicture(e->Image, expected));
    EXPECT_EQ(e->ImageWidth, c.width);
    EXPECT_EQ(e->ImageHeight, c.height);
    EXPECT_EQ(e->Palette, c.add || c.skipZero ? shown : own);
  }
}

// A PNG the reader refuses, or any PNG with no reader, changes nothing, and is never read as
// the raw bytes of a picture file; the refusal names the file and says why.
TEST_F(PngPictureTest, RefusedPngChangesNothing) {
  const Bytes good = IndexedPng(3, 2, {1, 2, 3, 4, 5, 6}, RandomPalette(random));
  const Bytes rows = {0, 1, 2, 3, 0, 4, 5, 6, 7};  // one byte more than 3x2 grey rows
  struct Case {
    const char* name;
    Bytes png;
    bool reader;
    const char* refusal;
  };
  const Case cases[] = {
      {"no reader", good, false, "P.PNG is a PNG image, and this editor reads no PNG"},
      {"cut short", Bytes(good.begin(), good.end() - 20), true,
       "P.PNG is a damaged or incomplete PNG file: "},
      {"too wide", MakePng(Layout(162, 1, PNG_COLOR_TYPE_GRAY, 8, Bytes(162, 0))), true,
       "P.PNG is 162x1 pixels; a picture has at most 161x161 pixels"},
      {"more data than pixels", PngAround(HeaderData(3, 2, 8, PNG_COLOR_TYPE_GRAY), Compress(rows)),
       true, "P.PNG is a damaged or incomplete PNG file: the image data inflates to more than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillPattern();
    const Picture before = e->Image;
    const ColourTable palette = e->Palette;
    e->imageFormats = c.reader ? &formats : nullptr;
    files.Put("P.PNG", c.png);
    EXPECT_FALSE(LoadPicture(*e, "P.PNG", false, false));
    EXPECT_THAT(e->loadRefusal, ::testing::StartsWith(c.refusal));
    EXPECT_TRUE(SamePicture(e->Image, before));
    EXPECT_EQ(e->ImageWidth, 32);
    EXPECT_EQ(e->ImageHeight, 24);
    EXPECT_EQ(e->Palette, palette);
  }
  e->imageFormats = &formats;
  files.Put("P.PNG", good);
  ASSERT_TRUE(LoadPicture(*e, "P.PNG", false, false));
  EXPECT_EQ(e->loadRefusal, "") << "a load that works leaves no refusal behind";
}

// Another program's file is not loaded unless it has exactly a picture file's size.
TEST_F(PngPictureTest, ForeignFilesAreNotLoaded) {
  FillPattern();
  const Picture before = e->Image;
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 4, 0};
  gif.resize(60, 0);
  files.Put("pic.gif", gif);
  EXPECT_FALSE(LoadPicture(*e, "PIC.GIF", false, false));
  EXPECT_EQ(e->loadRefusal, "PIC.GIF is a GIF image, not a picture file");
  EXPECT_TRUE(SamePicture(e->Image, before));
  EXPECT_EQ(e->ImageWidth, 32);

  Bytes bm = {'B', 'M'};  // 66x77 pixels
  bm.resize(2 + 66 * 77, 9);
  files.Put("BM.SPR", bm);
  ASSERT_TRUE(LoadPicture(*e, "BM.SPR", false, false));
  EXPECT_EQ(e->ImageWidth, 66);
  EXPECT_EQ(e->ImageHeight, 77);
  EXPECT_EQ(e->Image.at(65, 76), 9);
}

// A .png name, in any case, saves the picture as --to-png writes it, with the palette the
// screen shows; loading the file gives the picture and the palette back.
TEST_F(PngPictureTest, SavesAPngNameAsToPngWritesIt) {
  for (const char* name : {"BALL.PNG", "ball.png", "Ball.pNg", "GFX/B.png"}) {
    SCOPED_TRACE(name);
    files.files.clear();
    const ColourTable shown = RandomPalette(random);
    SetPalette(shown);
    for (uint8_t& b : e->Image.bytes) b = static_cast<uint8_t>(random());
    e->ImageWidth = 37;
    e->ImageHeight = 90;
    const Bytes pixels = PicturePixels();
    ASSERT_TRUE(SavePicture(*e, name, FormNone));
    EXPECT_EQ(files.files.size(), 1u);

    files.Put("PIC.SPR", PictureFileBytes(PictureImage{37, 90, pixels}));
    files.Put("SHOWN.PAL", Bytes(shown.begin(), shown.end()));
    ConversionRequest request;
    request.input = "PIC.SPR";
    request.output = "TO.PNG";
    request.palette = "SHOWN.PAL";
    ASSERT_TRUE(PictureToPng(files, request).ok);
    EXPECT_EQ(files.Get(name), files.Get("TO.PNG"));
    const DecodedPng png = Decoded(name);
    EXPECT_TRUE(png.indexed);
    EXPECT_EQ(png.palette, Widened(shown));

    e->Image.Fill(0);
    SetPalette(ColourTable{});
    ASSERT_TRUE(LoadPicture(*e, name, false, false));
    EXPECT_EQ(PicturePixels(), pixels);
    EXPECT_EQ(e->Palette, shown);
  }
}

// The save keys that write source text write it for a .png name too, beside the PNG: it does
// not depend on the picture file's format.
TEST_F(PngPictureTest, APngSaveWritesItsSourceFile) {
  SetPicture({{1, 2, 3}, {4, 5, 6}});
  ASSERT_TRUE(SavePicture(*e, "BALL.PNG", FormAssemblerPlanes));
  EXPECT_EQ(Decoded("BALL.PNG").pixels, (Bytes{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(files.Text("BALL.$NG"), SourceText(*e, "BALL.PNG", FormAssemblerPlanes));
  EXPECT_EQ(files.files.size(), 2u);
}

TEST_F(PngPictureTest, APngSaveWithNoWriterFailsAndWritesNothing) {
  e->imageFormats = nullptr;
  SetPicture({{1}});
  EXPECT_FALSE(SavePicture(*e, "BALL.PNG", FormC));
  EXPECT_TRUE(files.files.empty());
}

// Whatever the load did, the save name is the typed one, so the save checks what it would
// replace: never a file of another format, the picture file nor its source; a PNG only under
// a .png name; a picture file that merely starts like one is a picture file.
TEST_F(PngPictureTest, SavesNeverReplaceAFileOfAnotherFormat) {
  Bytes gif = {'G', 'I', 'F', '8', '7', 'a', 1, 0, 1, 0};
  gif.resize(40, 0);
  Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0};
  jpeg.resize(300, 1);
  Bytes bm = {'B', 'M'};
  bm.resize(2 + 66 * 77, 0);
  const Bytes png = IndexedPng(1, 1, {0}, ColourTable{});
  struct Case {
    const char* name;
    const char* existing;  // the name the old file has
    Bytes content;
    SourceForm form;
    bool saves;
  };
  const Case cases[] = {
      {"GIF under its own name", "PIC.GIF", gif, FormNone, false},
      {"GIF under a picture name", "PIC.SPR", gif, FormNone, false},
      {"GIF under another spelling", "pic.spr", gif, FormNone, false},
      {"JPEG, with a source form", "PIC.SPR", jpeg, FormC, false},
      {"PNG under a picture name", "PIC.SPR", png, FormNone, false},
      {"GIF under a .png name", "PIC.PNG", gif, FormNone, false},
      {"GIF where the source goes", "PIC.$PR", gif, FormAssembler, false},
      {"PNG under a .png name", "PIC.PNG", png, FormAssembler, true},
      {"picture file starting with BM", "PIC.SPR", bm, FormNone, true},
      {"GIF where no source goes", "PIC.$PR", gif, FormNone, true},
  };
  SetPicture({{7, 8}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files.files.clear();
    files.Put(c.existing, c.content);
    const std::string name = std::string(c.existing) == "PIC.GIF" ? "PIC.GIF"
                             : IsPngName(c.existing)              ? "PIC.PNG"
                                                                  : "PIC.SPR";
    EXPECT_EQ(SavePicture(*e, name, c.form), c.saves);
    if (c.saves) {
      EXPECT_NE(files.Get(name), c.content);
    } else {
      EXPECT_EQ(files.Get(c.existing), c.content);
      EXPECT_EQ(files.files.size(), 1u) << "nothing else written";
    }
  }
}

}  // namespace
}  // namespace zorva::testing
