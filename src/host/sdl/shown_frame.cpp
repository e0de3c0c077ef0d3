/*
 * Compares the screen with a kept copy of the last frame shown, first by palette, then by row.
 * Shown refreshes that copy once the update is drawn; the screen must not change between the two
 * calls, or pixels never drawn would count as shown.
 */
#include "host/sdl/shown_frame.h"

#include <algorithm>
#include <cstring>

namespace zorva::sdl {

FrameUpdate ShownFrame::Changes(const Vga& screen) const {
  FrameUpdate update;
  update.full = !known_;
  // A colour of the palette may be on any row: everything is converted again.
  for (int i = 0; i < 256 && !update.full; ++i) update.full = screen.Dac(i) != dac_[i];
  if (update.full) return update;
  const uint8_t* surface = screen.Surface().data();
  for (int y = 0; y < VisibleHeight; ++y) {
    if (screen.RowGeneration(y) <= rowSeen_[y]) continue;  // not written since it matched
    const uint8_t* now = surface + y * SurfaceWidth;
    const uint8_t* was = &pixels_[y * VisibleWidth];
    if (std::memcmp(now, was, VisibleWidth) == 0) {
      rowSeen_[y] = screen.RowGeneration(y);
      continue;
    }
    // The rows are known to differ, so both scans stop without a bounds check; right is exclusive.
    int left = 0, right = VisibleWidth;
    while (now[left] == was[left]) ++left;
    while (now[right - 1] == was[right - 1]) --right;
    // With a band ending at 10 (exclusive), changed row 17 joins it (7 < 8), unchanged rows
    // between included; row 18 starts a new one.
    if (!update.bands.empty() && y - update.bands.back().end < JoinGap) {
      RowBand& band = update.bands.back();
      band.end = y + 1;
      band.left = std::min(band.left, left);
      band.right = std::max(band.right, right);
    } else {
      update.bands.push_back({y, y + 1, left, right});
    }
  }
  return update;
}

void ShownFrame::Shown(const Vga& screen, const FrameUpdate& update) {
  const uint8_t* surface = screen.Surface().data();
  auto take = [&](int begin, int end) {
    for (int y = begin; y < end; ++y) {
      std::memcpy(&pixels_[y * VisibleWidth], surface + y * SurfaceWidth, VisibleWidth);
      rowSeen_[y] = screen.RowGeneration(y);
    }
  };
  // A partial update means Changes found the palette equal, so dac_ needs no copying.
  if (!update.full) {
    for (const RowBand& band : update.bands) take(band.begin, band.end);
    return;
  }
  take(0, VisibleHeight);
  for (int i = 0; i < 256; ++i) dac_[i] = screen.Dac(i);
  known_ = true;
}

}  // namespace zorva::sdl
