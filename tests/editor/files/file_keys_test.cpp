// The load and save keys as the user meets them: prompts, answers, messages and the picture
// and files afterwards.
#include <gtest/gtest.h>

#include <cctype>

#include "editor/device/text.h"
#include "editor/session/editor_loop.h"
#include "editor/session/startup.h"
#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

using ch::Enter, ch::Esc;

// Builds a picture as the files store it: a width byte, a height byte, then w * h pixels. Only
// pixel (0, 0) gets first; sides above 255 would be cut by the casts.
MemoryFiles::Bytes PictureFile(int w, int h, uint8_t first, uint8_t rest) {
  MemoryFiles::Bytes b = {static_cast<uint8_t>(w), static_cast<uint8_t>(h)};
  for (int i = 0; i < w * h; ++i) b.push_back(i == 0 ? first : rest);
  return b;
}

// Gives its tests a started editor. A test queues a key and the answer to its prompt, then
// RunTurns works through the queue; without the final Enter the editor stays at the prompt.
class FileKeys : public EditorTest {
 protected:
  void SetUp() override { Start(); }
  void Answer(const char* text) {
    host.TypeText(text);
    host.Type(Enter, scan::Enter);
  }
  void Erase(int n) {
    for (int i = 0; i < n; ++i) host.Type(ch::Backspace, scan::Backspace);
  }
  // Whether the info line shows text at (44, 190).
  ::testing::AssertionResult Shows(const std::string& text) { return ShowsText(44, 190, text); }
};

TEST_F(FileKeys, LoadPlacesThePictureAtTheCursor) {
  files.Put("PIC.DAT", PictureFile(10, 8, 200, 7));
  e().Image.at(20, 20) = 5;  // outside the loaded rectangle: kept
  Key(0, scan::F3);
  Answer("pic.dat");
  RunTurns();
  EXPECT_EQ(e().ImageWidth, 10);
  EXPECT_EQ(e().ImageHeight, 8);
  EXPECT_EQ(e().Image.at(0, 0), 200);
  EXPECT_EQ(e().Image.at(9, 7), 7);
  EXPECT_EQ(e().Image.at(20, 20), 5);
  EXPECT_EQ(e().FileName, "PIC.DAT");

  // The 10 by 8 file placed at (30, 20) reaches column 39 and row 27, past the 32 by 24 picture,
  // so the picture must grow to 40 by 28.
  e().ImageWidth = 32, e().ImageHeight = 24;
  e().CursorX = 30, e().CursorY = 20;
  e().Image.at(30, 20) = 100;
  Key(0, scan::CtrlF3);  // Ctrl-F3 adds
  Answer("PIC.DAT");
  RunTurns();
  EXPECT_EQ(e().ImageWidth, 40);
  EXPECT_EQ(e().ImageHeight, 28);
  EXPECT_EQ(e().Image.at(30, 20), 44) << "100 + 200 wraps to 44";
  EXPECT_EQ(e().Image.at(39, 27), 7);
}

TEST_F(FileKeys, SkipZeroLoadLeavesPixelsUnderZero) {
  files.Put("DOT", PictureFile(3, 1, 9, 0));
  e().Image.at(1, 0) = 4;
  e().Image.at(2, 0) = 6;
  Key(0, scan::AltF3);
  Answer("DOT");
  RunTurns();
  EXPECT_EQ(e().Image.at(0, 0), 9);
  EXPECT_EQ(e().Image.at(1, 0), 4);
  EXPECT_EQ(e().Image.at(2, 0), 6);
}

TEST_F(FileKeys, CancelledLoadStillTakesTheSnapshot) {
  // The 8 marks the picture as it was when the key came; UndoImage must hold it although Esc loads
  // nothing.
  e().Image.at(3, 3) = 8;
  Key(0, scan::F3);
  host.TypeText("abc");
  host.Type(Esc, scan::Esc);
  RunTurns();
  EXPECT_EQ(e().UndoImage.at(3, 3), 8);
  EXPECT_EQ(e().FileName, "");
}

TEST_F(FileKeys, SavePromptsStartWithTheFileName) {
  struct Case {
    uint8_t scan;
    const char* prompt;
    int fieldX, length;
  };
  const Case cases[] = {
      {scan::F4, "SAVE AS: ", 116, 18},          {scan::AltX, "SAVE AS: ", 116, 18},
      {scan::ShiftF4, "SAVE AS (C): ", 148, 14}, {scan::CtrlF4, "SAVE (PAS): ", 148, 14},
      {scan::AltF4, "SAVE AS (TP5): ", 164, 12},
  };
  e().FileName = "BALL.SPR";
  for (const Case& c : cases) {
    Key(0, c.scan);
    RunTurns();  // stops at the prompt, waiting for the answer
    std::string field = "BALL.SPR_" + std::string(18, ' ');
    field.resize(c.length + 1);
    // Cells are 8 pixels wide from x = 44, so x = 148 is cell 13 and the 12 characters of the PAS
    // prompt get one blank after them. The subtraction is unsigned: a prompt running past its
    // fieldX would ask for a huge string.
    EXPECT_TRUE(Shows(c.prompt +
                      std::string((c.fieldX - 44) / 8 - std::string(c.prompt).size(), ' ') + field))
        << c.prompt;
    host.Type(Esc, scan::Esc);
    RunTurns();
    EXPECT_FALSE(e().quitRequested);
  }
  EXPECT_TRUE(files.created.empty()) << "Esc saves nothing";
}

TEST_F(FileKeys, SaveWritesPictureAndSource) {
  e().ImageWidth = 2, e().ImageHeight = 1;
  e().Image.at(0, 0) = 1, e().Image.at(1, 0) = 2;
  Key(0, scan::ShiftF4);
  Answer("ball.spr");
  RunTurns();
  EXPECT_EQ(files.Get("BALL.SPR"), (MemoryFiles::Bytes{2, 1, 1, 2}));
  // The source's name puts $ in place of the extension's first letter, SPR to $PR, or adds .$ when
  // there is no extension; the array's name just drops the dot.
  EXPECT_EQ(files.Text("BALL.$PR"), "const char BALLSPR[] =\r\n{\r\n    1,  2\r\n};\r\n");
  EXPECT_EQ(e().FileName, "BALL.SPR");
}

TEST_F(FileKeys, FailedSaveShowsTheErrorAndAltXKeepsRunning) {
  files.faults.create = true;
  e().FileName = "X";
  Key(0, scan::AltX);
  host.Type(Enter, scan::Enter);
  RunTurns();
  EXPECT_TRUE(Shows("ERROR: CANNOT WRITE FILE"));

  // This time a key follows the Enter. Right would move the cursor if it reached the loop, so
  // CursorX staying 0 shows that the message used it up.
  Key(0, scan::AltX);
  host.Type(Enter, scan::Enter);
  Key(0, scan::Right);  // the key that ends the message is not carried out
  RunTurns();
  EXPECT_EQ(e().CursorX, 0);
  EXPECT_FALSE(e().quitRequested);

  files.faults.create = false;
  Key(0, scan::AltX);
  host.Type(Enter, scan::Enter);
  RunTurns();
  EXPECT_TRUE(e().quitRequested);
  EXPECT_TRUE(files.Has("X"));
  EXPECT_FALSE(files.Has("X.$")) << "Alt-X writes no source";
}

TEST_F(FileKeys, NamesThatCannotBeCreatedAreAFailedSave) {
  // A file named *.SPR would answer every later search for other pictures.
  for (const char* name : {"*.SPR", "PIC?", "   "}) {
    SCOPED_TRACE(name);
    // A save prompt opens with FileName and adds typed text after it, so the name is cleared to
    // make the answer exactly the name under test.
    e().FileName = "";
    Key(0, scan::F4);
    Answer(name);
    RunTurns();
    EXPECT_TRUE(Shows("ERROR: CANNOT WRITE FILE"));
    Key(0, scan::Right);  // ends the message
    RunTurns();
  }
  EXPECT_TRUE(files.files.empty());
}

TEST_F(FileKeys, ASavePromptOffersTheWholeName) {
  // The field of F4 is 18 characters; Enter must save under the name, not under its start.
  const std::string name = "SPRITES/HERO/WALKING.S01";
  e().FileName = name;
  Key(0, scan::F4);
  host.Type(Enter, scan::Enter);
  RunTurns();
  EXPECT_TRUE(files.Has(name));
  EXPECT_EQ(e().FileName, name);
  EXPECT_EQ(files.files.size(), 2u) << "the picture and its source, nothing else";
}

TEST_F(FileKeys, FilePromptsHoldANameAsLongAsLinuxTakesAndStopThere) {
  // 4095 bytes typed, then three more that do not fit; the path is made of directories, as
  // no single name may be longer than 255 bytes.
  std::string path;
  // Twenty directories of 200 bytes, slash included, make 4000; 91 letters and .spr bring the path
  // to 4095, and xyz is the part that must be refused.
  for (int i = 0; i < 20; ++i) path += std::string(199, 'a') + "/";
  const std::string typed = path + std::string(91, 'a') + ".spr" + "xyz";
  std::string name = typed.substr(0, 4095);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (uint8_t key : {scan::F4, scan::ShiftF10}) {
    files.files.clear();
    // The prompts offer these names, so anything left in them would stand before the typed path
    // and use up its room.
    e().FileName = e().PaletteFileName = "";
    Key(0, key);
    Answer(typed.c_str());
    RunTurns();
    EXPECT_TRUE(files.Has(name)) << "key " << int(key);
    EXPECT_EQ(key == scan::F4 ? e().FileName : e().PaletteFileName, name);
  }
}

TEST_F(FileKeys, AltXWithAnEmptyAnswerKeepsRunning) {
  e().FileName = "AB";
  Key(0, scan::AltX);
  Erase(2);
  host.Type(Enter, scan::Enter);
  RunTurns();
  EXPECT_FALSE(e().quitRequested);
  EXPECT_TRUE(files.created.empty());
}

TEST_F(FileKeys, NumberedSeries) {
  struct Case {
    const char* name;
    uint8_t scan;
    std::vector<const char*> present;
    const char* loaded;  // nullptr: nothing saved or loaded
    const char* source;  // the assembler source written with the save
  };
  // The neighbouring number is tried first, then 00, in both directions: S05 going down without
  // S04 lands on S00. SHIP99 may gain a digit and become SHIP100. A name without a number, or one
  // already at 00 going down, goes nowhere even when a 00 file exists.
  const Case cases[] = {
      {"WALK.S09", scan::CtrlPgUp, {"WALK.S10", "WALK.S00"}, "WALK.S10", "WALK.$09"},
      {"WALK.S09", scan::CtrlPgUp, {"WALK.S00"}, "WALK.S00", "WALK.$09"},
      {"WALK.S05", scan::CtrlPgDn, {"WALK.S04"}, "WALK.S04", "WALK.$05"},
      {"WALK.S05", scan::CtrlPgDn, {"WALK.S00"}, "WALK.S00", "WALK.$05"},
      {"WALK.S00", scan::CtrlPgDn, {"WALK.S00"}, nullptr, nullptr},
      {"SHIP99", scan::CtrlPgUp, {"SHIP100"}, "SHIP100", "SHIP99.$"},
      {"SHIP99", scan::CtrlPgUp, {"SHIP00"}, "SHIP00", "SHIP99.$"},
      {"WALK", scan::CtrlPgUp, {"WALK00"}, nullptr, nullptr},
      {"PIC.SPR", scan::CtrlPgUp, {}, nullptr, nullptr},
      {"WALK.S01", scan::CtrlPgUp, {}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.scan));
    // Files left from the row before could be found as neighbours, and created would still list
    // that row's saves. Put does not add to created, so a row with files present can still expect
    // it empty.
    files.files.clear();
    files.created.clear();
    for (const char* p : c.present) files.Put(p, PictureFile(4, 3, 99, 1));
    e().FileName = c.name;
    e().ImageWidth = 32, e().ImageHeight = 24;
    e().CursorX = 7, e().CursorY = 2;
    e().Image.at(0, 0) = 11;
    Key(0, c.scan);
    RunTurns();
    // With no picture to go to, nothing is written either, so the target has to be found before
    // the current picture is saved.
    if (!c.loaded) {
      EXPECT_TRUE(files.created.empty());
      EXPECT_EQ(e().FileName, c.name);
      continue;
    }
    EXPECT_EQ(files.Get(c.name)[2], 11) << "the current picture was saved first";
    EXPECT_TRUE(files.Text(c.source).starts_with("procedure ")) << "with its assembler source";
    EXPECT_EQ(e().FileName, c.loaded);
    EXPECT_EQ(e().ImageWidth, 4);
    EXPECT_EQ(e().Image.at(0, 0), 99);
    EXPECT_EQ(e().UndoImage.at(0, 0), 11);
    EXPECT_EQ(e().CursorX, 0) << "a cursor beyond the smaller picture wraps to its start";
    EXPECT_EQ(e().CursorY, 2);
  }
}

TEST_F(FileKeys, PaletteNamesAndMessages) {
  Key(0, scan::ShiftF10);
  Answer("game");
  Key(0, scan::ShiftF10);
  // The prompt now offers GAME.PAL, the typed name with its added extension, which is eight
  // characters.
  Erase(8);
  Answer("GAME.COL");
  RunTurns();
  ASSERT_TRUE(files.Has("GAME.PAL"));
  ASSERT_TRUE(files.Has("GAME.COL"));
  EXPECT_EQ(files.Get("GAME.PAL").size(), 768u);
  EXPECT_EQ(e().PaletteFileName, "GAME.COL");

  const ColourTable before = e().Palette;
  // This prompt opens empty, unlike the one for saving: GAME.COL is the current name, yet no
  // Backspace is needed. The failed load leaves the colours alone but still takes the new name,
  // with .PAL added.
  Key(0, scan::ShiftF9);
  Answer("missing");
  RunTurns();
  EXPECT_TRUE(Shows("ERROR: CANNOT LOAD FILE"));
  host.Type('q', scan::Q);
  RunTurns();
  EXPECT_EQ(e().Palette, before);
  EXPECT_EQ(e().PaletteFileName, "MISSING.PAL");

  files.faults.create = true;
  Key(0, scan::ShiftF10);
  host.Type(Enter, scan::Enter);  // the prompt starts with MISSING.PAL
  RunTurns();
  EXPECT_TRUE(Shows("ERROR: CANNOT WRITE FILE"));
}

// The window's title follows the name: the host hears of every new name and of nothing else.
TEST(FileNameForTheHost, EveryNewNameIsTold) {
  TestHost host;
  MemoryFiles files;
  files.Put("WALK.S01", PictureFile(4, 3, 9, 1));
  Editor e(host, files);
  StartEditor(e, ParseCommandLine({"walk.s00"}));
  using Names = std::vector<std::string>;
  EXPECT_EQ(host.file_names, Names{"walk.s00"}) << "the command line's name";

  // The key, then the Backspaces and the text of the answer (Enter after it).
  auto run = [&](uint8_t scan, int backspaces, const char* answer) {
    // Emptied so that the returned list holds just the names told during this run. The editor
    // lives on, so a run starts with the name the previous one left.
    host.file_names.clear();
    host.Type(0, scan);
    for (int i = 0; i < backspaces; ++i) host.Type(ch::Backspace, scan::Backspace);
    if (answer) {
      host.TypeText(answer);
      host.Type(ch::Enter, scan::Enter);
    }
    // EditorLoop does not return when the queued keys run out; the host then throws
    // HostInputEnded, which is the normal way out here.
    try {
      EditorLoop(e);
    } catch (const HostInputEnded&) {
    }
    return host.file_names;
  };
  // A series keeps the case of the name it starts from, and walk.s01 still finds the stored
  // WALK.S01; prompts turn their answers into capitals.
  EXPECT_EQ(run(scan::CtrlPgUp, 0, nullptr), Names{"walk.s01"}) << "the next of a series";
  EXPECT_EQ(run(scan::F3, 0, "other.spr"), Names{"OTHER.SPR"}) << "a load, found or not";
  EXPECT_EQ(run(scan::F2, 0, nullptr), Names{}) << "undo keeps the name";
  EXPECT_EQ(run(scan::F3, 0, ""), Names{}) << "an empty load answer";
  EXPECT_EQ(run(scan::F4, 9, ""), Names{}) << "the offered name erased: no save";
  EXPECT_EQ(run(scan::F4, 0, ""), Names{}) << "saved under the name it had";
  EXPECT_EQ(run(scan::ShiftF4, 9, "saved.c"), Names{"SAVED.C"}) << "saved under a new name";
}

TEST(StartUpFiles, DefaultPaletteAndCommandLinePicture) {
  TestHost host;
  MemoryFiles files;
  MemoryFiles::Bytes pal(768);
  // The values run up to 69, past the 63 that a VGA colour component normally holds; the last
  // byte, the blue of colour 255, is 767 % 70 = 67.
  for (int i = 0; i < 768; ++i) pal[i] = static_cast<uint8_t>(i % 70);
  files.Put("default.pal", pal);
  files.Put("START.PIC", PictureFile(5, 6, 42, 3));
  Editor e(host, files);
  StartEditor(e, ParseCommandLine({"-w:50", "START.PIC"}));
  EXPECT_FALSE(e.DefaultPaletteShown);
  EXPECT_EQ(e.FrameColour, 7);
  EXPECT_EQ(e.TextColour, 15);
  EXPECT_EQ(e.PaletteFileName, "DEFAULT.PAL");
  EXPECT_EQ(e.Palette[767], 767 % 70);
  EXPECT_EQ(e.vga.Dac(255).blue, 767 % 70) << "values above 63 reach the DAC as read";
  EXPECT_EQ(e.ImageWidth, 5) << "the file sets the size";
  EXPECT_EQ(e.ImageHeight, 6);
  EXPECT_EQ(e.Image.at(0, 0), 42);

  Editor fresh(host, files);
  // Without the file the sizes from the command line count, and its name is kept although nothing
  // could be loaded.
  files.files.erase("START.PIC");
  StartEditor(fresh, ParseCommandLine({"-w:40", "-h:20", "START.PIC"}));
  EXPECT_EQ(fresh.ImageWidth, 40);
  EXPECT_EQ(fresh.ImageHeight, 20);
  EXPECT_EQ(fresh.FileName, "START.PIC");
}

}  // namespace
}  // namespace zorva::testing
