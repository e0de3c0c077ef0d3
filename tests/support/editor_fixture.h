// An editor started as the program starts it, on a test host and in-memory files, so a test
// can type keys, run turns of the loop and look at the picture and the screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/core/editor.h"
#include "editor/device/scan_codes.h"
#include "editor/device/text.h"
#include "editor/session/command_line.h"
#include "editor/session/editor_loop.h"
#include "editor/session/startup.h"
#include "support/memory_files.h"
#include "support/screen_match.h"
#include "support/test_host.h"

namespace zorva::testing {

class EditorTest : public ::testing::Test {
 protected:
  EditorTest() : editor(std::make_unique<Editor>(host, files)) {}

  void Start(const CommandLine& cl = {}) { StartEditor(*editor, cl); }

  // Runs the editor loop until the queued input is used up (or the editor quits); returns
  // whether it quit by itself.
  bool RunUntilInputEnds() {
    try {
      EditorLoop(*editor);
      return true;
    } catch (const HostInputEnded&) {
      return false;
    }
  }

  // Runs loop turns for the queued keys without the loop's start (no new undo snapshot).
  void RunTurns() {
    try {
      while (!editor->quitRequested) EditorTurn(*editor);
    } catch (const HostInputEnded&) {
    }
  }

  void Key(uint8_t ch, uint8_t scan, uint8_t flags = 0) { host.Type(ch, scan, flags); }

  uint8_t Screen(int x, int y) const { return editor->vga.GetPixel(x, y); }

  // The screen as it would be with draw done on top of it now; the editor's screen is left as
  // it is. Equal to the screen when what draw draws is already shown.
  template <typename Draw>
  Vga DrawnOver(Draw draw) {
    Vga copy = editor->vga;
    std::swap(copy, editor->vga);
    draw(*editor);
    std::swap(copy, editor->vga);
    return copy;
  }
  // Whether text drawn at (x, y) in the text colour on colour 0 is what the screen shows; when
  // not, where the screens differ (see SameScreen).
  ::testing::AssertionResult ShowsText(int x, int y, const std::string& text) {
    return SameScreen(editor->vga, DrawnOver([&](Editor& ed) {
                        DrawText(ed.vga, x, y, text, ed.TextColour, 0);
                      }));
  }

  TestHost host;
  MemoryFiles files;
  std::unique_ptr<Editor> editor;
  Editor& e() { return *editor; }
};

}  // namespace zorva::testing
