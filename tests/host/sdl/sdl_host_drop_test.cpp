// Files dropped on the window, on SDL's dummy video driver: the drop events SDL makes of the
// desktop's drag and drop are pushed as the window system would bring them, to the host alone
// and to the editor running on it, which names what happened in the window's title.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "editor/core/editor.h"
#include "editor/core/vga.h"
#include "editor/session/editor_loop.h"
#include "editor/session/startup.h"
#include "host/files/dos_file_service.h"
#include "host/sdl/sdl_host.h"

namespace zorva {
namespace {

namespace fs = std::filesystem;

void PushDrop(SDL_EventType type, const std::string& file = {}) {
  SDL_Event e{};
  e.type = type;
  // The host frees the name, as SDL's own drops want.
  e.drop.file = file.empty() ? nullptr : SDL_strdup(file.c_str());
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushKeyDown(SDL_Scancode code) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.scancode = code;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// The host's one window; SDL numbers windows from 1 after each start of its video.
std::string Title() {
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return SDL_GetWindowTitle(w);
  return "(no window)";
}

class SdlDropTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    dir_ =
        fs::temp_directory_path() / ("zorva-drop-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    SdlHostOptions options;
    options.windowScale = 1;
    std::string error;
    host_ = CreateSdlHost(options, &error);
    ASSERT_NE(host_, nullptr) << error;
  }
  void TearDown() override {
    host_.reset();
    fs::remove_all(dir_);
  }
  std::string Put(const std::string& name, const std::string& bytes) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }

  fs::path dir_;
  std::unique_ptr<Host> host_;
};

// The files of one drop wait together, the first to open and the rest counted; a file with no
// drop begun is a drop of its own; dragged text is no file. Keys wait apart from drops.
TEST_F(SdlDropTest, TheFilesOfOneDropWaitTogether) {
  fs::create_directories(dir_ / "pics");
  EXPECT_FALSE(host_->DropWaiting());
  PushDrop(SDL_DROPBEGIN);
  PushDrop(SDL_DROPFILE, "/home/me/a.spr");
  PushDrop(SDL_DROPFILE, "/home/me/b.spr");
  PushDrop(SDL_DROPFILE, "/home/me/c.spr");
  PushDrop(SDL_DROPCOMPLETE);
  PushDrop(SDL_DROPBEGIN);
  PushDrop(SDL_DROPTEXT, "some words");
  PushDrop(SDL_DROPCOMPLETE);
  PushKeyDown(SDL_SCANCODE_X);
  PushDrop(SDL_DROPFILE, (dir_ / "pics").string());
  EXPECT_TRUE(host_->DropWaiting());
  EXPECT_EQ(host_->TakeDrop(), (FileDrop{"/home/me/a.spr", 2, false}));
  EXPECT_EQ(host_->TakeDrop(), (FileDrop{(dir_ / "pics").string(), 0, true}));
  EXPECT_FALSE(host_->DropWaiting());
  EXPECT_EQ(host_->TakeDrop(), std::nullopt);
  EXPECT_EQ(host_->ReadKey(), (KeyPair{'x', 0x2D}));
}

// The command key's wait without a mouse ends for a drop as for a key.
TEST_F(SdlDropTest, TheWaitForAKeyOrDropEndsWithADrop) {
  PushDrop(SDL_DROPBEGIN);
  PushDrop(SDL_DROPFILE, "/home/me/a.spr");
  PushDrop(SDL_DROPCOMPLETE);
  host_->WaitForKeyOrDrop();
  EXPECT_FALSE(host_->KeyWaiting());
  EXPECT_TRUE(host_->DropWaiting());
}

// The editor on the window host: a dropped picture opens and names the window; a dropped
// foreign file leaves it, says why in the title, and the next key takes the word back.
TEST_F(SdlDropTest, TheEditorOpensADropAndSaysInTheTitleWhatItDidNot) {
  const std::string walk = Put("WALK.SPR", std::string("\x02\x01\x07\x08", 4));
  const std::string gif =
      Put("anim.gif", std::string("GIF89a\x02\x00\x02\x00", 10) + std::string(70, '\x2C'));
  dosfs::DosFileService files;
  auto e = std::make_unique<Editor>(*host_, files);
  StartEditor(*e, {});
  EXPECT_EQ(Title(), "zorva");

  PushDrop(SDL_DROPBEGIN);
  PushDrop(SDL_DROPFILE, walk);
  PushDrop(SDL_DROPCOMPLETE);
  EditorTurn(*e);
  EXPECT_EQ(e->ImageWidth, 2);
  EXPECT_EQ(e->Image.at(1, 0), 8);
  EXPECT_EQ(Title(), walk + " - zorva");

  PushDrop(SDL_DROPBEGIN);
  PushDrop(SDL_DROPFILE, gif);
  PushDrop(SDL_DROPCOMPLETE);
  EditorTurn(*e);
  EXPECT_EQ(e->FileName, walk);
  EXPECT_EQ(Title(), gif + " is a GIF image, not a picture file; nothing opened - zorva");

  PushKeyDown(SDL_SCANCODE_RIGHT);
  EditorTurn(*e);
  EXPECT_EQ(Title(), walk + " - zorva");
  ShutdownEditor(*e);
}

}  // namespace
}  // namespace zorva
