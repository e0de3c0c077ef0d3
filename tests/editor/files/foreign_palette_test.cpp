// Other programs' palettes in the editor: the load key and DEFAULT.PAL read them, the save key
// writes the format the name asks for, and neither ever spoils a colour or a file it should
// not touch.
#include <gtest/gtest.h>

#include "editor/core/saved_content.h"
#include "editor/files/palette_file.h"
#include "files_fixture.h"
#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

class ForeignPalette : public FilesTest {
 protected:
  void SetUp() override {
    for (int i = 0; i < PaletteBytes; ++i) e->Palette[i] = static_cast<uint8_t>(i * 3 % 64);
    e->vga.SetAllColours(e->Palette);
    MarkPaletteSaved(*e);
  }
  DacEntry Entry(int i) const {
    return {e->Palette[3 * i], e->Palette[3 * i + 1], e->Palette[3 * i + 2]};
  }
  void ExpectDacHoldsPalette() {
    for (int i = 0; i < 256; ++i) ASSERT_EQ(e->vga.Dac(i), Entry(i)) << "colour " << i;
  }
};

// Two colours in 8 bits set colours 0 and 1 narrowed (255 -> 63, 7 -> 2, 130 -> 32); the
// other 254 stay, and since the palette as a whole is now in no file it counts as unsaved.
TEST_F(ForeignPalette, APaletteOfFewerColoursSetsThoseAndKeepsTheRest) {
  const ColourTable before = e->Palette;
  struct Case {
    const char* name;
    std::string content;
  };
  const Case cases[] = {
      {"two.gpl", "GIMP Palette\nName: two\n#\n255   7 130\tfirst\n  0   0   0\tsecond\n"},
      {"two.pal", "JASC-PAL\r\n0100\r\n2\r\n255 7 130\r\n0 0 0\r\n"},
      {"two.hex", "#FF0782\n000000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e->Palette = before;
    e->vga.SetAllColours(before);
    MarkPaletteSaved(*e);
    files.Put(c.name, c.content);
    LoadPalette(*e, c.name);
    EXPECT_FALSE(e->PaletteFileError) << e->paletteRefusal;
    EXPECT_EQ(e->PaletteFileName, c.name);
    EXPECT_EQ(Entry(0), (DacEntry{63, 2, 32}));
    EXPECT_EQ(Entry(1), (DacEntry{0, 0, 0}));
    EXPECT_TRUE(std::equal(before.begin() + 6, before.end(), e->Palette.begin() + 6));
    ExpectDacHoldsPalette();
    EXPECT_TRUE(PaletteUnsaved(*e));
  }
}

TEST_F(ForeignPalette, AFullPaletteIsWhatItsFileHolds) {
  MemoryFiles::Bytes act(768);
  for (int i = 0; i < 768; ++i) act[i] = static_cast<uint8_t>(255 - i % 256);
  files.Put("full.act", act);
  LoadPalette(*e, "full.act");
  ASSERT_FALSE(e->PaletteFileError) << e->paletteRefusal;
  // 255, 254, 253: 253 is as near to 62 (251) as to 63 (255), and the lower one wins.
  EXPECT_EQ(Entry(0), (DacEntry{63, 63, 62}));
  EXPECT_EQ(Entry(255), (DacEntry{0, 0, 0})) << "2, 1, 0";
  ExpectDacHoldsPalette();
  EXPECT_FALSE(PaletteUnsaved(*e));
}

TEST_F(ForeignPalette, ABadFileChangesNothingAndSaysWhy) {
  const ColourTable before = e->Palette;
  files.Put("bad.gpl", "GIMP Palette\n0 0 0\n1 2 300\n");
  files.Put("short.act", MemoryFiles::Bytes(700, 9));
  files.Put("bad.hex", "ff0000\nnot a colour\n");
  for (const char* name : {"bad.gpl", "short.act", "bad.hex"}) {
    LoadPalette(*e, name);
    EXPECT_TRUE(e->PaletteFileError) << name;
    EXPECT_EQ(e->PaletteFileName, name);
    EXPECT_TRUE(e->paletteRefusal.starts_with(std::string(name) + " is")) << e->paletteRefusal;
    EXPECT_EQ(e->Palette, before) << name;
    ExpectDacHoldsPalette();
  }
  EXPECT_EQ(e->paletteRefusal,
            "bad.hex is not a hex palette: its line 2 is not a colour RRGGBB of six hexadecimal "
            "digits");
  files.Put("good.hex", "010203\n");
  LoadPalette(*e, "good.hex");
  EXPECT_FALSE(e->PaletteFileError);
  EXPECT_EQ(e->paletteRefusal, "") << "a load that works leaves no refusal behind";
}

// The save key writes what the name's extension says and reads back the same palette; .pal
// and every other name stay the original's 768 bytes.
TEST_F(ForeignPalette, SaveWritesTheFormatOfTheName) {
  const ColourTable saved = e->Palette;
  for (const char* name : {"OUT.GPL", "out.act", "out.hex", "OUT.PAL", "OUT.COL"}) {
    SCOPED_TRACE(name);
    e->Palette = saved;
    SavePalette(*e, name);
    ASSERT_FALSE(e->PaletteFileError);
    e->Palette.fill(0);
    LoadPalette(*e, name);
    ASSERT_FALSE(e->PaletteFileError) << e->paletteRefusal;
    EXPECT_EQ(e->Palette, saved);
  }
  EXPECT_TRUE(files.Text("OUT.GPL").starts_with("GIMP Palette\nName: OUT\n"));
  EXPECT_EQ(files.Get("out.act").size(), 768u);
  EXPECT_EQ(files.Text("out.hex").substr(0, 14), "000c18\n24303c\n");
  EXPECT_EQ(files.Get("OUT.PAL"), MemoryFiles::Bytes(saved.begin(), saved.end()));
  EXPECT_EQ(files.Get("OUT.COL"), MemoryFiles::Bytes(saved.begin(), saved.end()));
}

// The raw save under the name of the JASC file it was loaded from would leave Paint Shop Pro a
// file it cannot read: refused, as a save over a PNG is. A palette of the format the save
// writes, or a raw one, is replaced.
TEST_F(ForeignPalette, SaveNeverReplacesAPaletteOfAnotherFormat) {
  const std::string jasc = "JASC-PAL\r\n0100\r\n1\r\n1 2 3\r\n";
  const std::string gimp = "GIMP Palette\n1 2 3\n";
  const std::string hex = "#010203\n";
  struct Case {
    const char* name;
    std::string there;
    bool replaced;
  };
  const Case cases[] = {
      {"PSP.PAL", jasc, false},   {"colours.txt", hex, false},
      {"x.hex", gimp, false},     {"x.gpl", jasc, false},
      {"x.gpl", gimp, true},      {"x.hex", hex, true},
      {"x.gpl", "garbage", true}, {"OLD.PAL", std::string(768, '\x05'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " over " + c.there.substr(0, 8));
    files.Put(c.name, c.there);
    SavePalette(*e, c.name);
    EXPECT_EQ(e->PaletteFileError, !c.replaced);
    EXPECT_EQ(files.Text(c.name) != c.there, c.replaced);
  }
}

TEST(ForeignDefaultPalette, StartUpReadsAGimpDefaultPal) {
  TestHost host;
  MemoryFiles files;
  files.Put("DEFAULT.PAL", "GIMP Palette\r\n255 255 255 White\r\n");
  Editor e(host, files);
  StartEditor(e, {});
  EXPECT_FALSE(e.DefaultPaletteShown);
  EXPECT_EQ(e.vga.Dac(0), (DacEntry{63, 63, 63}));
  EXPECT_EQ(e.vga.Dac(1), (DacEntry{0, 0, 0})) << "the start palette is black";

  // A bad one is as one that cannot be opened: the colours stay black, and the reason waits
  // for the terminal.
  files.Put("DEFAULT.PAL", "GIMP Palette\r\n255 255\r\n");
  Editor bad(host, files);
  StartEditor(bad, {});
  EXPECT_TRUE(bad.PaletteFileError);
  EXPECT_FALSE(bad.DefaultPaletteShown);
  EXPECT_EQ(bad.vga.Dac(0), (DacEntry{0, 0, 0}));
  EXPECT_TRUE(bad.paletteRefusal.starts_with("DEFAULT.PAL is a GIMP palette whose line 2"));
}

class ForeignPaletteKeys : public EditorTest {};

// The load key shows its one message for a bad file, as for a missing one, and the key after
// it is only consumed.
TEST_F(ForeignPaletteKeys, ABadFileShowsTheLoadError) {
  Start();
  files.Put("BAD.GPL", "GIMP Palette\nName: x\nColumns: 4\nred\n");
  const ColourTable before = e().Palette;
  Key(0, scan::ShiftF9);
  host.TypeText("bad.gpl");
  Key(ch::Enter, scan::Enter);
  RunTurns();
  EXPECT_TRUE(ShowsText(44, 190, "ERROR: CANNOT LOAD FILE"));
  EXPECT_EQ(e().Palette, before);
  EXPECT_EQ(e().PaletteFileName, "BAD.GPL");
}

}  // namespace
}  // namespace zorva::testing
