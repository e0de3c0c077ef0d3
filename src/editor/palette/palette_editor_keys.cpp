#include "editor/palette/palette_editor_keys.h"

#include <algorithm>
#include <span>

#include "editor/device/keyboard.h"
#include "editor/device/scan_codes.h"
#include "editor/palette/palette_model.h"

namespace zorva {

namespace {

struct ComponentKey {
  uint8_t code;
  uint8_t component;  // 0 red, 1 green, 2 blue
  int8_t change;
};

// clang-format off
constexpr ComponentKey ByChar[] = {
    {'r', 0, +1}, {'g', 1, +1}, {'b', 2, +1},
    {'R', 0, -1}, {'G', 1, -1}, {'B', 2, -1},
};
constexpr ComponentKey ByScan[] = {
    {scan::Home, 0, +1}, {scan::Up,   1, +1}, {scan::PgUp, 2, +1},
    {scan::End,  0, -1}, {scan::Down, 1, -1}, {scan::PgDn, 2, -1},
};

struct Move {
  uint8_t scan;
  int8_t change;  // in the 8-wide panel: one row is 8 entries
};
constexpr Move Moves[] = {
    {scan::Home, -9}, {scan::Up,   -8}, {scan::PgUp, -7},
    {scan::Left, -1},                   {scan::Right, +1},
    {scan::End,  +7}, {scan::Down, +8}, {scan::PgDn, +9},
};
// clang-format on

void Apply(std::span<const ComponentKey> keys, uint8_t code, Components& c) {
  for (const ComponentKey& k : keys)
    if (k.code == code) c[k.component] = static_cast<int16_t>(c[k.component] + k.change);
}

int RowStart(uint8_t colour) { return 8 * (colour / 8); }

}  // namespace

bool UsesComponentKeys(Editor& e) {
  return ShiftPressed(e) || e.KeyChar == 'r' || e.KeyChar == 'g' || e.KeyChar == 'b';
}

void ApplyComponentKeys(Editor& e, PaletteEditorCall& call) {
  Components& c = call.working;
  Apply(ByChar, e.KeyChar, c);
  Apply(ByScan, e.KeyScan, c);
  // The components wrap round in 0..63. They are stored even when no key matched, which
  // leaves the entry as it was. They go to the entry they were loaded from: that is ForeColour
  // unless a click during the wait picked another colour, and a click (its key is Tab) must
  // not copy the old colour onto the clicked entry when Shift happens to be held.
  SetPaletteEntry(e, call.stepStart, static_cast<uint8_t>(c[0] & 63),
                  static_cast<uint8_t>(c[1] & 63), static_cast<uint8_t>(c[2] & 63));
}

void ApplyCommandKeys(Editor& e, PaletteEditorCall& call) {
  uint8_t* row = e.Palette.data() + 3 * RowStart(e.ForeColour);
  const int mark = e.ForeColour / 8;
  switch (e.KeyScan) {
    case scan::F1:
      e.ColourMarks.fill(0);
      return;
    case scan::F3:
      e.ColourMarks[mark] = 0;
      return;
    case scan::F4:
      e.ColourMarks[mark] = 1;
      return;
    case scan::F5:
      e.ColourMarks[mark] = e.ColourMarks[mark] == 0 ? 1 : 0;
      return;
    case scan::F6:
      call.drag = !call.drag;
      return;
    case scan::Ins:
      // Before any Del of this call there is no copied row: the row stays as it is.
      if (!call.rowBuffer) return;
      std::copy(call.rowBuffer->begin(), call.rowBuffer->end(), row);
      e.vga.SetAllColours(e.Palette);
      return;
    case scan::Del:
      call.rowBuffer.emplace();
      std::copy(row, row + call.rowBuffer->size(), call.rowBuffer->begin());
      return;
    default:
      break;
  }
  for (const Move& m : Moves)
    if (m.scan == e.KeyScan) e.ForeColour = static_cast<uint8_t>(e.ForeColour + m.change);
}

}  // namespace zorva
