#include "host/sdl/shown_frame.h"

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
    if (std::memcmp(surface + y * SurfaceWidth, &pixels_[y * VisibleWidth], VisibleWidth) == 0) {
      continue;
    }
    if (!update.bands.empty() && y - update.bands.back().end < JoinGap) {
      update.bands.back().end = y + 1;
    } else {
      update.bands.push_back({y, y + 1});
    }
  }
  return update;
}

void ShownFrame::Shown(const Vga& screen, const FrameUpdate& update) {
  const uint8_t* surface = screen.Surface().data();
  auto take = [&](int begin, int end) {
    for (int y = begin; y < end; ++y) {
      std::memcpy(&pixels_[y * VisibleWidth], surface + y * SurfaceWidth, VisibleWidth);
    }
  };
  if (!update.full) {
    for (const RowBand& band : update.bands) take(band.begin, band.end);
    return;
  }
  take(0, VisibleHeight);
  for (int i = 0; i < 256; ++i) dac_[i] = screen.Dac(i);
  known_ = true;
}

}  // namespace zorva::sdl
