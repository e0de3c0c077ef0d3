// Files dropped on the window, and the title's notices: a drop opens as a name on the command
// line does, never over unsaved work without a second drop, and only where the editor waits
// for a command key; a load that finds nothing says so until the next key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/core/saved_content.h"
#include "host/png/png_image_formats.h"
#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

using Bytes = MemoryFiles::Bytes;
using ch::Enter;

// A picture file of w x h pixels, each its own index so a shifted load shows.
Bytes PictureFile(int w, int h) {
  Bytes b = {static_cast<uint8_t>(w), static_cast<uint8_t>(h)};
  for (int i = 0; i < w * h; ++i) b.push_back(static_cast<uint8_t>(i + 1));
  return b;
}

Bytes GifFile() {
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0};
  gif.resize(80, 0x2C);
  return gif;
}

class FileDropTest : public EditorTest {
 protected:
  FileDropTest() { e().imageFormats = &formats; }
  void Drop(const std::string& name, int others = 0, bool directory = false) {
    host.drops.push_back({name, others, directory});
  }
  void Answer(const char* text) {
    host.TypeText(text);
    host.Type(Enter, scan::Enter);
  }
  // The picture as the 5x4 picture file "/home/me/WALK.SPR" holds it.
  bool ShowsWalk() {
    if (e().ImageWidth != 5 || e().ImageHeight != 4) return false;
    for (int i = 0; i < 20; ++i)
      if (e().Image.at(i % 5, i / 5) != i + 1) return false;
    return true;
  }
  // A dot at the cursor: the picture now differs from its file.
  void Change() {
    Key('x', scan::X);
    RunTurns();
    ASSERT_TRUE(HasUnsavedWork(e()));
  }

  PngImageFormats formats;
};

// With and without a mouse (the wait then sleeps in the host), wherever the cursor was: the
// drop replaces the picture from (0, 0), takes its size and name, and leaves nothing unsaved.
TEST_F(FileDropTest, ADroppedFileOpensAsTheCommandLinesName) {
  for (const bool mouse : {false, true}) {
    SCOPED_TRACE(mouse ? "with a mouse" : "without");
    host.mouse_present = mouse;
    files = MemoryFiles();
    files.Put("/home/me/WALK.SPR", PictureFile(5, 4));
    editor = std::make_unique<Editor>(host, files);
    Start();
    e().CursorX = 7;
    e().CursorY = 3;
    e().ViewX = 2;
    e().MarkX = 6;
    e().CircleStep = 2;
    Drop("/home/me/WALK.SPR");
    RunTurns();
    EXPECT_TRUE(ShowsWalk());
    EXPECT_EQ(e().FileName, "/home/me/WALK.SPR");
    EXPECT_EQ(host.file_names.back(), "/home/me/WALK.SPR");
    EXPECT_EQ(e().CursorX, 0);
    EXPECT_EQ(e().ViewX, 0);
    EXPECT_EQ(e().MarkX, 0);
    EXPECT_EQ(e().CircleStep, 0);
    EXPECT_FALSE(HasUnsavedWork(e()));
    EXPECT_TRUE(host.drops.empty());
  }
}

// An opened drop is a step of the undo history of its own, even between two presses of the
// same key on the same cell (which otherwise go on one step, as a held key's repeats do).
TEST_F(FileDropTest, AnOpenedDropIsOneStepOfTheHistory) {
  files.Put("/home/me/WALK.SPR", PictureFile(5, 4));
  Start();
  Key('x', scan::X);  // a dot at (0, 0)
  RunTurns();
  const Picture dotted = e().Image;
  const int16_t width = e().ImageWidth;
  Drop("/home/me/WALK.SPR");
  RunTurns();
  Drop("/home/me/WALK.SPR");  // again: the unsaved dot goes
  RunTurns();
  ASSERT_TRUE(ShowsWalk());
  Key('x', scan::X);  // the same key on the same cell
  RunTurns();
  ASSERT_FALSE(ShowsWalk());
  Key(ch::CtrlZ, scan::Z);
  RunTurns();
  EXPECT_TRUE(ShowsWalk()) << "one Ctrl-Z takes back the second dot only";
  Key(ch::CtrlZ, scan::Z);
  RunTurns();
  EXPECT_EQ(e().ImageWidth, width);
  EXPECT_TRUE(e().Image.bytes == dotted.bytes) << "the next, the drop";
}

// A PNG is told by its signature, whatever its name, and brings its colours as on the
// command line.
TEST_F(FileDropTest, APngOpensByItsSignatureWithItsColours) {
  ColourTable own;
  for (int i = 0; i < 768; ++i) own[i] = static_cast<uint8_t>((i * 5) % 64);
  files.Put("/tmp/sprite", formats.WritePng(6, 2, Bytes(12, 9), own));
  Start();
  Drop("/tmp/sprite");
  RunTurns();
  EXPECT_EQ(e().ImageWidth, 6);
  EXPECT_EQ(e().ImageHeight, 2);
  EXPECT_EQ(e().Image.at(5, 1), 9);
  EXPECT_EQ(e().Palette, own);
  EXPECT_EQ(e().FileName, "/tmp/sprite");
  EXPECT_FALSE(HasUnsavedWork(e()));
}

// Unsaved work: the first drop opens nothing and says why; the same file dropped again before
// any key opens, and F2 still gives back the work. A key between the drops, or another file,
// asks again.
TEST_F(FileDropTest, UnsavedWorkIsReplacedOnlyByASecondDropOfTheSameFile) {
  files.Put("/home/me/WALK.SPR", PictureFile(5, 4));
  files.Put("/home/me/RUN.SPR", PictureFile(3, 3));
  Start(ParseCommandLine({"BALL.SPR"}));
  Change();
  const Picture work = e().Image;
  const std::string refused =
      "/home/me/WALK.SPR not opened: unsaved changes; drop it again to discard them";

  Drop("/home/me/WALK.SPR");
  RunTurns();
  EXPECT_TRUE(SamePicture(e().Image, work));
  EXPECT_EQ(e().FileName, "BALL.SPR");
  EXPECT_EQ(host.Notice(), refused);

  Key(0, scan::Right);  // takes the notice back, and the leave with it
  RunTurns();
  EXPECT_EQ(host.Notice(), "");
  Drop("/home/me/WALK.SPR");
  RunTurns();
  EXPECT_TRUE(SamePicture(e().Image, work));
  EXPECT_EQ(host.Notice(), refused);

  Drop("/home/me/RUN.SPR");
  RunTurns();
  EXPECT_TRUE(SamePicture(e().Image, work));
  EXPECT_EQ(host.Notice(),
            "/home/me/RUN.SPR not opened: unsaved changes; drop it again to discard them");

  Drop("/home/me/RUN.SPR");
  RunTurns();
  EXPECT_EQ(e().ImageWidth, 3);
  EXPECT_EQ(e().FileName, "/home/me/RUN.SPR");
  EXPECT_EQ(host.Notice(), "");

  Key(0, scan::F2);
  RunTurns();
  EXPECT_TRUE(SamePicture(e().Image, work));
}

// What opens nothing leaves the picture and its name alone and says why; of several files
// only the first is tried, and the notice counts the rest.
TEST_F(FileDropTest, WhatCannotOpenIsNamedInTheNotice) {
  struct Case {
    const char* name;
    int others;
    bool directory;
    bool opens;
    const char* notice;
  };
  const Case cases[] = {
      {"/home/me/pics", 0, true, false,
       "/home/me/pics is a folder, not a picture file; nothing opened"},
      {"/home/me/anim.gif", 0, false, false,
       "/home/me/anim.gif is a GIF image, not a picture file; nothing opened"},
      {"/home/me/gone.spr", 0, false, false, "/home/me/gone.spr: no such file; nothing opened"},
      {"/home/me/empty.spr", 0, false, false,
       "/home/me/empty.spr cannot be read as a picture; nothing opened"},
      {"/home/me/anim.gif", 1, false, false,
       "/home/me/anim.gif is a GIF image, not a picture file; nothing opened; the other file "
       "dropped with it is not"},
      {"/home/me/WALK.SPR", 3, false, true,
       "/home/me/WALK.SPR opened; the 3 other files dropped with it are not"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    files = MemoryFiles();
    files.Put("/home/me/WALK.SPR", PictureFile(5, 4));
    files.Put("/home/me/anim.gif", GifFile());
    files.Put("/home/me/empty.spr", Bytes{0, 0});
    editor = std::make_unique<Editor>(host, files);
    e().imageFormats = &formats;
    Start(ParseCommandLine({"BALL.SPR"}));
    e().CursorX = 4;
    Drop(c.name, c.others, c.directory);
    RunTurns();
    EXPECT_EQ(host.Notice(), c.notice);
    EXPECT_EQ(ShowsWalk(), c.opens);
    EXPECT_EQ(e().FileName, c.opens ? "/home/me/WALK.SPR" : "BALL.SPR");
    EXPECT_EQ(e().CursorX, c.opens ? 0 : 4);
  }
}

// A host that, once its keys are used up, runs `more` (once) before it gives up: a test can
// look at the editor while it waits inside a prompt, and then go on typing.
class StagedHost : public TestHost {
 public:
  KeyPair ReadKey() override {
    More();
    return TestHost::ReadKey();
  }
  void WaitForKey() override {
    More();
    TestHost::WaitForKey();
  }
  MouseReading ReadMouse() override {
    More();
    return TestHost::ReadMouse();
  }
  std::function<void()> more;

 private:
  void More() {
    if (!keys.empty() || !more) return;
    const std::function<void()> now = std::move(more);
    more = nullptr;
    now();
  }
};

// A prompt, a question, the palette editor and the help screen read their own keys: a drop
// waits in the host meanwhile and opens once the editor waits for a command key again.
TEST(FileDropWaitTest, ADropWaitsUntilTheEditorWaitsForACommandKey) {
  struct Case {
    const char* what;
    KeyPair open, close;
  };
  const Case cases[] = {
      {"the load prompt", {0, scan::F3}, {ch::Esc, scan::Esc}},
      {"the quit question", {ch::Esc, scan::Esc}, {'n', scan::N}},
      {"the palette editor", {ch::Tab, scan::Tab}, {ch::Tab, scan::Tab}},
      {"the help screen", {0, scan::F1}, {ch::Space, scan::Space}},
  };
  for (const Case& c : cases) {
    for (const bool mouse : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (mouse ? " with a mouse" : ""));
      StagedHost host;
      host.mouse_present = mouse;
      MemoryFiles files;
      files.Put("/home/me/WALK.SPR", PictureFile(5, 4));
      Editor e(host, files);
      StartEditor(e, {});
      host.Type(c.open.ch, c.open.scan);
      host.drops.push_back({"/home/me/WALK.SPR"});
      bool waited = false;
      host.more = [&] {
        waited = true;
        EXPECT_EQ(host.drops.size(), 1u) << "taken while it was open";
        EXPECT_NE(e.FileName, "/home/me/WALK.SPR");
        host.Type(c.close.ch, c.close.scan);
      };
      try {
        EditorLoop(e);
      } catch (const HostInputEnded&) {
      }
      EXPECT_TRUE(waited);
      EXPECT_TRUE(host.drops.empty());
      EXPECT_EQ(e.FileName, "/home/me/WALK.SPR");
      EXPECT_EQ(e.ImageWidth, 5);
    }
  }
}

// A load that finds no file, at start-up or at a prompt, says so (the name still becomes the
// save name) until the next key; a load that works says nothing.
TEST_F(FileDropTest, ALoadThatFindsNoFileSaysSoUntilTheNextKey) {
  files.Put("WALK.SPR", PictureFile(5, 4));
  files.Put("anim.gif", GifFile());
  Start(ParseCommandLine({"NEW.SPR"}));
  EXPECT_EQ(host.Notice(), "NEW.SPR: no such file; a new picture");
  Key(0, scan::Right);
  RunTurns();
  EXPECT_EQ(host.Notice(), "");

  const std::vector<std::string> before = host.notices;
  Key(0, scan::Left);
  RunTurns();
  EXPECT_EQ(host.notices, before) << "no notice to take back, nothing told";

  struct Case {
    uint8_t scan;
    const char* answer;
    const char* notice;
  };
  const Case cases[] = {
      {scan::F3, "GONE.SPR", "GONE.SPR: no such file; nothing loaded, a save writes it"},
      {scan::CtrlF3, "ANIM.GIF", "ANIM.GIF is a GIF image, not a picture file; nothing loaded"},
      {scan::AltF3, "WALK.SPR", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Key(0, c.scan);
    Answer(c.answer);
    RunTurns();
    EXPECT_EQ(e().FileName, c.answer);
    EXPECT_EQ(host.Notice(), c.notice);
    Key(0, scan::Right);
    RunTurns();
    EXPECT_EQ(host.Notice(), "");
  }
}

// Another program's file on the command line: the title says what standard error says.
TEST_F(FileDropTest, AForeignFileAtStartUpIsNamedInTheTitle) {
  files.Put("anim.gif", GifFile());
  Start(ParseCommandLine({"anim.gif"}));
  EXPECT_EQ(host.Notice(), "anim.gif is a GIF image, not a picture file; the picture starts empty");
  EXPECT_EQ(e().FileName, "anim.gif");
}

}  // namespace
}  // namespace zorva::testing
