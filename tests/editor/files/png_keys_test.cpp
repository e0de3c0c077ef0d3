// PNG and foreign files as the user meets them: named on the command line, typed at the load
// prompt, saved by the keys, stepped through as a numbered series.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/device/text.h"
#include "host/png/png_decoder.h"
#include "host/png/png_image_formats.h"
#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

using Bytes = MemoryFiles::Bytes;
using ch::Enter;

ColourTable Ramp(int start) {
  ColourTable t;
  for (int i = 0; i < 768; ++i) t[i] = static_cast<uint8_t>((start + i) % 64);
  return t;
}

class PngKeys : public EditorTest {
 protected:
  PngKeys() { e().imageFormats = &formats; }
  void Answer(const char* text) {
    host.TypeText(text);
    host.Type(Enter, scan::Enter);
  }
  Bytes Png(int w, int h, uint8_t fill, const ColourTable& palette) {
    return formats.WritePng(w, h, Bytes(static_cast<size_t>(w) * h, fill), palette);
  }
  DecodedPng Decoded(const std::string& name) {
    DecodedPng png;
    EXPECT_EQ(DecodePng(files.Get(name), 161, &png).problem, PngProblem::None) << name;
    return png;
  }
  Bytes Widened(const ColourTable& t) {
    Bytes b;
    for (uint8_t v : t) b.push_back(Widen6To8(v));
    return b;
  }

  PngImageFormats formats;
};

// The file that was destroyed: a PNG named on the command line, a dot put, Alt-X and Enter.
// It opens with its colours, and stays a PNG of them with the dot in.
TEST_F(PngKeys, APngOnTheCommandLineOpensAndSavesAsAPng) {
  const ColourTable own = Ramp(5);
  files.Put("ball.png", Png(7, 5, 3, own));
  Start(ParseCommandLine({"ball.png"}));
  EXPECT_EQ(e().ImageWidth, 7);
  EXPECT_EQ(e().ImageHeight, 5);
  EXPECT_EQ(e().Image.at(6, 4), 3);
  EXPECT_EQ(e().Palette, own);
  EXPECT_EQ(e().vga.Dac(1).red, own[3]);
  Key('x', scan::X);
  Key(0, scan::AltX);
  host.Type(Enter, scan::Enter);
  EXPECT_TRUE(RunUntilInputEnds());
  const DecodedPng png = Decoded("ball.png");
  EXPECT_TRUE(png.indexed);
  EXPECT_EQ(png.width, 7);
  EXPECT_EQ(png.height, 5);
  EXPECT_EQ(png.pixels[0], e().ForeColour);
  EXPECT_EQ(png.pixels[1], 3);
  EXPECT_EQ(png.palette, Widened(own));
  EXPECT_EQ(files.files.size(), 1u);
}

// Another program's file on the command line: the picture starts empty at the size asked for,
// the name stays the save name, and saving under it fails with the write error.
TEST_F(PngKeys, AForeignFileOnTheCommandLineIsNeitherLoadedNorReplaced) {
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0};
  gif.resize(80, 0x2C);
  files.Put("anim.gif", gif);
  Start(ParseCommandLine({"-w:20", "anim.gif"}));
  EXPECT_EQ(e().loadRefusal, "anim.gif is a GIF image, not a picture file");
  EXPECT_EQ(e().FileName, "anim.gif");
  EXPECT_EQ(e().ImageWidth, 20);
  EXPECT_EQ(e().ImageHeight, StartImageHeight);
  EXPECT_TRUE(SamePicture(e().Image, Picture{}));
  Key(0, scan::AltX);
  host.Type(Enter, scan::Enter);
  EXPECT_FALSE(RunUntilInputEnds());
  EXPECT_TRUE(ShowsText(44, 190, "ERROR: CANNOT WRITE FILE"));
  EXPECT_EQ(files.Get("anim.gif"), gif);
}

// At the load prompt a PNG is read as on the command line; F4 saves it back as a PNG, with
// its source file beside it.
TEST_F(PngKeys, ThePromptsLoadAndSaveAPng) {
  Start();
  const ColourTable own = Ramp(9);
  files.Put("SHIP.PNG", Png(4, 3, 200, own));
  Key(0, scan::F3);
  Answer("ship.png");
  Key(0, scan::F4);
  host.Type(Enter, scan::Enter);
  RunUntilInputEnds();
  EXPECT_EQ(e().ImageWidth, 4);
  EXPECT_EQ(e().Palette, own);
  EXPECT_EQ(Decoded("SHIP.PNG").pixels, Bytes(12, 200));
  EXPECT_EQ(Decoded("SHIP.PNG").palette, Widened(own));
  EXPECT_TRUE(files.Text("SHIP.$NG").starts_with("procedure SHIPPNG;")) << files.Text("SHIP.$NG");
}

// Ctrl-PgUp and Ctrl-PgDn step through a series of PNG files numbered before the ".png":
// the current one is saved as a PNG and the next one opens with its colours.
TEST_F(PngKeys, ANumberedSeriesOfPngFiles) {
  files.Put("walk09.png", Png(4, 3, 9, Ramp(9)));
  files.Put("walk10.png", Png(5, 2, 10, Ramp(10)));
  Start(ParseCommandLine({"walk09.png"}));
  e().Image.at(0, 0) = 77;
  Key(0, scan::CtrlPgUp);
  RunUntilInputEnds();
  EXPECT_EQ(e().FileName, "walk10.png");
  EXPECT_EQ(e().ImageWidth, 5);
  EXPECT_EQ(e().Image.at(0, 0), 10);
  EXPECT_EQ(e().Palette, Ramp(10));
  EXPECT_EQ(Decoded("walk09.png").pixels[0], 77) << "saved as a PNG first";
  EXPECT_EQ(Decoded("walk09.png").palette, Widened(Ramp(9)));
  EXPECT_TRUE(files.Has("walk09.$ng")) << "with its assembler source";

  Key(0, scan::CtrlPgDn);
  RunUntilInputEnds();
  EXPECT_EQ(e().FileName, "walk09.png");
  EXPECT_EQ(e().Image.at(0, 0), 77);
  EXPECT_EQ(e().Palette, Ramp(9));
}

}  // namespace
}  // namespace zorva::testing
