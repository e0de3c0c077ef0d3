#include "editor/commands/shaded_discs.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "editor/core/rounded_mean.h"
#include "editor/core/undo.h"
#include "editor/device/keyboard.h"

namespace zorva {

namespace {

// The group of a shade value. Values below 0 lie below group 0 as values below any other
// group lie below theirs (floor division), so with ForeColour in group 0 they are never
// written as colours of their own (truncating division would make -1..-7 group 0 and write
// 255..249, colours of another group) and only the rim rule can reach them.
constexpr int GroupOf(int v) { return v >= 0 ? v / 8 : -((-v + 7) / 8); }

// The modifier keys as they are while one pixel is worked out.
struct Held {
  bool right;  // right Shift
  bool left;   // left Shift, and right Shift not
  bool caps;   // Caps Lock
};

// Both discs: the snapshot on a series' first press, one more step, then the square round the
// cursor, clipped to columns and rows 0..159 (the buffer's last row and column stay).
template <typename Shade>
void DrawDisc(Editor& e, Shade shade) {
  if (e.CircleStep == 0) SaveUndo(e);
  // Past the picture's size a disc no longer grows, so the count stops rather than wrap.
  if (e.CircleStep < std::numeric_limits<int16_t>::max()) ++e.CircleStep;
  const int r = e.CircleStep, cx = e.CursorX, cy = e.CursorY;
  for (int y = std::max(cy - r - 2, 0); y <= std::min(cy + r + 2, MaxSide - 2); ++y) {
    for (int x = std::max(cx - r - 2, 0); x <= std::min(cx + r + 2, MaxSide - 2); ++x) {
      const bool right = RightShiftPressed(e);
      const Held held{right, ShiftPressed(e) && !right, CapsLockOn(e)};
      shade(e.Image.at(x, y), DiscDistance(x - cx, y - cy), r, held);
    }
  }
}

}  // namespace

// (16 dx^2 + 25 dy^2) / 50 is the same fraction with no inexact 0.8 in it, so its rounding is
// exact; a test checks it against the extended-precision evaluation over the whole buffer.
int DiscDistance(int dx, int dy) { return MeanHalfEven(16 * dx * dx + 25 * dy * dy, 50); }

void BrightDisc(Editor& e) {
  const int f = e.ForeColour, fg = f / 8, darkest = f & ~7;
  DrawDisc(e, [&](uint8_t& p, int n, int r, Held held) {
    const int v = std::min(f - n + r - 1, f);
    const int g = p / 8, s = p % 8;
    const bool inGroup = GroupOf(v) == fg;
    if (held.right) {
      // Only where it makes the pixel no darker; Caps Lock spares other groups but 0.
      if (inGroup && v % 8 >= s && (!held.caps || g == fg || g == 0)) p = static_cast<uint8_t>(v);
    } else if (inGroup) {
      // Left Shift blends into the group's pixels without darkening them.
      if (!(held.left && g == fg) || p < v) p = static_cast<uint8_t>(v);
    } else if (GroupOf(r / 3 + v) == fg) {
      // Just below the group: the rim, in the group's darkest colour.
      if (!(held.left && g == fg)) p = static_cast<uint8_t>(darkest);
    }
  });
}

void DarkDisc(Editor& e) {
  const int f = e.ForeColour, fg = f / 8;
  DrawDisc(e, [&](uint8_t& p, int n, int r, Held held) {
    const int v = std::max(f + n - r + 1, f);
    const int g = p / 8, s = p % 8;
    const bool inGroup = GroupOf(v) == fg;
    if (held.right) {
      // Only where it makes the pixel no lighter; Caps Lock spares every other group.
      if (inGroup && v % 8 <= s && (!held.caps || g == fg)) p = static_cast<uint8_t>(v);
    } else if (inGroup) {
      // Left Shift blends into the group's pixels without lightening them.
      if (!(held.left && g == fg) || p > v) p = static_cast<uint8_t>(v);
    }
  });
}

}  // namespace zorva
