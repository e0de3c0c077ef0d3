/*
 * Checks that raw palette files, 768 bytes of red, green and blue for 256 colours, pass unchanged
 * between the file service, Palette and the display. A load has to update both Palette and the
 * display's colours, and a save has to write Palette byte for byte. The tests read the outcome
 * from PaletteFileError and PaletteFileName. A failed load or save must leave the old colours or
 * the old file whole.
 */
#include "editor/files/palette_file.h"

#include "files_fixture.h"

namespace zorva::testing {
namespace {

class PaletteFileTest : public FilesTest {
 protected:
  // Gives each byte a value from 0 to 63, so colour 0 is 0, 1, 2 and colour 21 is 63, 0, 1. The
  // display is set too, since failed loads must leave both in step.
  void SetUp() override {
    for (int i = 0; i < PaletteBytes; ++i) e->Palette[i] = static_cast<uint8_t>(i % 64);
    e->vga.SetAllColours(e->Palette);
  }
  // A failed ASSERT ends only this helper, so the calling test goes on with its next check.
  void ExpectDacHoldsPalette() {
    for (int i = 0; i < 256; ++i) {
      ASSERT_EQ(e->vga.Dac(i),
                (DacEntry{e->Palette[3 * i], e->Palette[3 * i + 1], e->Palette[3 * i + 2]}))
          << "colour " << i;
    }
  }
};

TEST_F(PaletteFileTest, SaveThenLoadGivesThePaletteBack) {
  const ColourTable saved = e->Palette;
  SavePalette(*e, "GAME.PAL");
  EXPECT_FALSE(e->PaletteFileError);
  EXPECT_EQ(e->PaletteFileName, "GAME.PAL");
  ASSERT_EQ(files.Get("GAME.PAL"), MemoryFiles::Bytes(saved.begin(), saved.end()));

  // Blanking both copies makes a load that updates only one of them fail below.
  e->Palette.fill(0);
  e->vga.SetAllColours(e->Palette);
  LoadPalette(*e, "GAME.PAL");
  EXPECT_FALSE(e->PaletteFileError);
  EXPECT_EQ(e->Palette, saved);
  ExpectDacHoldsPalette();
}

TEST_F(PaletteFileTest, LoadsValuesAsRead) {
  // Above 63 too: the palette keeps what the file says, the display masks it.
  MemoryFiles::Bytes file(PaletteBytes);
  for (int i = 0; i < PaletteBytes; ++i) file[i] = static_cast<uint8_t>(255 - i % 256);
  file.push_back(1);  // past the 768th byte: not read
  files.Put("WILD.PAL", file);
  LoadPalette(*e, "WILD.PAL");
  EXPECT_FALSE(e->PaletteFileError);
  EXPECT_EQ(e->Palette[0], 255);
  EXPECT_EQ(e->Palette[200], 55);
  for (int i = 0; i < PaletteBytes; ++i) ASSERT_EQ(e->Palette[i], file[i]);
  ExpectDacHoldsPalette();
}

TEST_F(PaletteFileTest, ShortFileReadsTwentySixPastItsEnd) {
  struct Case {
    size_t length;
    DacEntry last;  // colour 255 after the load
  };
  // 767 bytes lack only the last blue, 765 lack the whole of colour 255, and 0 lack everything.
  // Missing bytes read as 26, and the load still counts as good.
  for (const Case& c : {Case{767, {1, 2, 26}}, {765, {26, 26, 26}}, {0, {26, 26, 26}}}) {
    SCOPED_TRACE(c.length);
    MemoryFiles::Bytes file(c.length, 9);
    if (c.length >= 767) {
      file[765] = 1;
      file[766] = 2;
    }
    files.Put("SHORT.PAL", file);
    LoadPalette(*e, "SHORT.PAL");
    EXPECT_FALSE(e->PaletteFileError);
    EXPECT_EQ(e->vga.Dac(255), c.last);
    EXPECT_EQ(e->Palette[3 * 255 + 2], 26);
    EXPECT_EQ(e->Palette[0], c.length ? 9 : 26);
    ExpectDacHoldsPalette();
  }
}

TEST_F(PaletteFileTest, FailedLoadKeepsTheColours) {
  const ColourTable before = e->Palette;
  files.Put("BAD.PAL", MemoryFiles::Bytes(PaletteBytes, 1));
  // The file is long enough but reading stops at 300 bytes. That must be a failure, not a short
  // file filled up with 26, and no byte already read may reach Palette.
  files.faults_for["BAD.PAL"].read_limit = 300;
  for (const char* name : {"NONE.PAL", "BAD.PAL"}) {
    // Cleared each time so that the flag must come from this load, not the one before.
    e->PaletteFileError = false;
    LoadPalette(*e, name);
    EXPECT_TRUE(e->PaletteFileError) << name;
    EXPECT_EQ(e->PaletteFileName, name) << "the name is kept for the save prompt";
    EXPECT_EQ(e->Palette, before);
    ExpectDacHoldsPalette();
  }
  // The next good load clears the flag.
  files.Put("GOOD.PAL", MemoryFiles::Bytes(PaletteBytes, 3));
  LoadPalette(*e, "GOOD.PAL");
  EXPECT_FALSE(e->PaletteFileError);
}

TEST_F(PaletteFileTest, LoadLeavesTheShownDefaultAlone) {
  e->DefaultPaletteShown = true;
  // The 4 must survive here while the 5 from the file arrives in Palette.
  e->SavedPalette.fill(4);
  files.Put("P.PAL", MemoryFiles::Bytes(PaletteBytes, 5));
  LoadPalette(*e, "P.PAL");
  EXPECT_TRUE(e->DefaultPaletteShown);
  EXPECT_EQ(e->SavedPalette[10], 4);
  EXPECT_EQ(e->Palette[10], 5);
}

TEST_F(PaletteFileTest, FailedSaveKeepsTheOldFileAndSetsTheFlag) {
  FileFaults create, write, commit;
  create.create = true;
  // One byte short of the 768, so even a nearly finished save must leave the old file.
  write.write_limit = 767;
  commit.commit = true;
  for (const FileFaults& f : {create, write, commit}) {
    files.Put("OLD.PAL", "old");
    files.faults = f;
    SavePalette(*e, "OLD.PAL");
    EXPECT_TRUE(e->PaletteFileError);
    EXPECT_EQ(e->PaletteFileName, "OLD.PAL");
    EXPECT_EQ(files.Text("OLD.PAL"), "old");
  }
  files.faults = {};
  SavePalette(*e, "OLD.PAL");
  EXPECT_FALSE(e->PaletteFileError);
  EXPECT_EQ(files.Get("OLD.PAL").size(), size_t(PaletteBytes));
}

// The picture's name (a PNG it was loaded from) typed at the palette prompt: the raw palette
// never replaces another program's file, but a palette file of any content it does.
TEST_F(PaletteFileTest, SaveNeverReplacesAFileOfAnotherFormat) {
  const MemoryFiles::Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
  const MemoryFiles::Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0};
  for (const MemoryFiles::Bytes& foreign : {png, gif}) {
    files.Put("BALL.PNG", foreign);
    SavePalette(*e, "BALL.PNG");
    EXPECT_TRUE(e->PaletteFileError);
    EXPECT_EQ(files.Get("BALL.PNG"), foreign);
  }
  // This starts with the G of a GIF but is no GIF, so the save goes through.
  files.Put("OLD.PAL", MemoryFiles::Bytes(768, 'G'));
  SavePalette(*e, "OLD.PAL");
  EXPECT_FALSE(e->PaletteFileError);
  EXPECT_EQ(files.Get("OLD.PAL"), MemoryFiles::Bytes(e->Palette.begin(), e->Palette.end()));
}

TEST_F(PaletteFileTest, LongNamesAreRememberedWholeUpToWhatLinuxTakes) {
  const std::string name = std::string(90, 'A') + ".PAL";
  SavePalette(*e, name);
  EXPECT_EQ(e->PaletteFileName, name) << "a name the prompt offers again must be the file's";
  EXPECT_TRUE(files.Has(name)) << "the file itself gets the whole name";
  // Past 4095 bytes the cut keeps whole characters.
  LoadPalette(*e, std::string(4094, 'B') + "\xC3\xBC");
  // The last character takes two bytes, 4096 in all. A cut at 4095 would split it, so both bytes
  // go and 4094 remain.
  EXPECT_EQ(e->PaletteFileName, std::string(4094, 'B'));
}

TEST(PaletteAnswerName, AddsPalOnlyWithoutAnyDot) {
  struct Case {
    std::string_view answer, name;
  };
  // A dot anywhere stops the extension, even in a directory: OLD.DIR/GAME stays as typed, while
  // GFX\GAME has no dot and gets .PAL.
  for (const Case& c : {Case{"GAME", "GAME.PAL"},
                        {"GAME.COL", "GAME.COL"},
                        {"GAME.", "GAME."},
                        {"..\\GAME", "..\\GAME"},
                        {"GFX\\GAME", "GFX\\GAME.PAL"},
                        {"OLD.DIR/GAME", "OLD.DIR/GAME"}}) {
    EXPECT_EQ(PaletteAnswerName(c.answer), c.name) << c.answer;
  }
}

}  // namespace
}  // namespace zorva::testing
