// An editor started for the picture commands: a full-size picture, and helpers to place the
// cursor and the mark, press a key and lay a red ramp into the palette, so that a mean colour
// can be read straight off the index it gives.
#pragma once

#include "editor/palette/palette_model.h"
#include "support/editor_fixture.h"

namespace zorva::testing {

class CommandTest : public EditorTest {
 protected:
  void SetUp() override {
    Start();
    e().ImageWidth = e().ImageHeight = MaxSide;
  }

  void Cursor(int x, int y) {
    e().CursorX = static_cast<int16_t>(x);
    e().CursorY = static_cast<int16_t>(y);
  }
  void Mark(int x, int y) {
    e().MarkX = static_cast<int16_t>(x);
    e().MarkY = static_cast<int16_t>(y);
  }
  // One extended key (or a character key with its scan code), run as one turn of the loop.
  void Press(uint8_t scan, uint8_t flags = 0, uint8_t ch = 0) {
    Key(ch, scan, flags);
    RunTurns();
  }

  // Entry RampStart + r is (r, 0, 0) for r in 0..63; every other entry is far from any red.
  static constexpr int RampStart = 16;
  void RedRamp() {
    for (int i = 0; i < 256; ++i) SetPaletteEntry(e(), static_cast<uint8_t>(i), 0, 63, 63);
    for (int r = 0; r < 64; ++r)
      SetPaletteEntry(e(), static_cast<uint8_t>(RampStart + r), static_cast<uint8_t>(r), 0, 0);
  }
  static uint8_t Red(int r) { return static_cast<uint8_t>(RampStart + r); }
};

}  // namespace zorva::testing
