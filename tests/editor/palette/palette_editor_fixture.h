// A started editor (the cube shown, ForeColour 15) whose palette editor a test runs directly on
// queued keys, with the palette read back entry by entry.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "editor/palette/palette_editor.h"
#include "editor/palette/palette_model.h"
#include "support/editor_fixture.h"

namespace zorva::testing {

using Rgb = std::array<int, 3>;

inline constexpr uint8_t LShift = shift_flag::LeftShift, RShift = shift_flag::RightShift,
                         Caps = shift_flag::CapsLock;

class PaletteEditorTest : public EditorTest {
 protected:
  void SetUp() override { Start(); }

  // One call of the palette editor on the queued keys, entered as Tab enters it; true when it
  // ended on an exit key before the input ran out.
  bool Edit() {
    e().KeyChar = ch::Tab;
    e().KeyScan = scan::Tab;
    try {
      EditPalette(e(), false);
      return true;
    } catch (const HostInputEnded&) {
      return false;
    }
  }

  Rgb Entry(int i) const {
    return {editor->Palette[3 * i], editor->Palette[3 * i + 1], editor->Palette[3 * i + 2]};
  }
  // What the DAC shows for entry i.
  Rgb Shown(int i) const {
    const DacEntry d = editor->vga.Dac(i);
    return {d.red, d.green, d.blue};
  }
  void SetEntry(int i, Rgb c) {
    SetPaletteEntry(e(), static_cast<uint8_t>(i), static_cast<uint8_t>(c[0]),
                    static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]));
  }
  // Every entry a different colour, so a moved or copied entry can be told apart.
  void UseDistinctPalette() {
    for (int i = 0; i < 256; ++i) SetEntry(i, {i % 64, i / 64, 63 - i % 64});
  }
  // The entries that differ from the table given, for failures that say where.
  std::vector<int> ChangedEntries(const ColourTable& before) const {
    std::vector<int> changed;
    for (int i = 0; i < 256; ++i)
      if (!std::equal(before.begin() + 3 * i, before.begin() + 3 * i + 3,
                      editor->Palette.begin() + 3 * i))
        changed.push_back(i);
    return changed;
  }
  // Empty when the screen is the one expected; else how many pixels differ and the first one.
  std::string ScreenDiff(const std::array<uint8_t, SurfaceWidth * SurfaceHeight>& expected) const {
    const auto& shown = editor->vga.Surface();
    int count = 0;
    std::string first;
    for (size_t i = 0; i < shown.size(); ++i)
      if (expected[i] != shown[i] && count++ == 0)
        first = "first at (" + std::to_string(i % SurfaceWidth) + ", " +
                std::to_string(i / SurfaceWidth) + "): expected " + std::to_string(expected[i]) +
                ", shown " + std::to_string(shown[i]);
    return count ? std::to_string(count) + " pixels differ, " + first : "";
  }
  std::string ScreenDiff(const Vga& expected) const { return ScreenDiff(expected.Surface()); }
  bool DacShowsPalette() const {
    for (int i = 0; i < 256; ++i)
      if (Shown(i) != Entry(i)) return false;
    return true;
  }
};

}  // namespace zorva::testing
