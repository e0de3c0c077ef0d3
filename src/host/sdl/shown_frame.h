// What the window shows, as the screen was when it was last presented, and what of the screen
// must be redrawn to bring it up to date: nothing, the runs of changed rows, or everything
// (the palette changed, or the window lost what it showed). Only changed rows are converted,
// scaled and sent, so a cursor step costs a few rows, not a frame of 2.7 MB.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "editor/core/vga.h"
#include "host/sdl/screen_layout.h"

namespace zorva::sdl {

struct FrameUpdate {
  bool full = false;
  std::vector<RowBand> bands;  // when not full; empty when nothing changed
  bool Empty() const { return !full && bands.empty(); }
};

class ShownFrame {
 public:
  // Rows closer than this go into one band, as each band costs a request to the display.
  static constexpr int JoinGap = 8;

  FrameUpdate Changes(const Vga& screen) const;
  // The screen is on the window now, brought up to date by update (the one Changes gave for
  // it): only its bands are taken.
  void Shown(const Vga& screen, const FrameUpdate& update);
  void Shown(const Vga& screen) { Shown(screen, FrameUpdate{true, {}}); }
  // The window lost its content: the next update is a full one.
  void Forget() { known_ = false; }

 private:
  std::array<uint8_t, VisibleWidth * VisibleHeight> pixels_{};
  // Per row, the screen's generation of that row when its pixels were last found equal to
  // these or taken: a row written no later needs no comparing. A cache of what Changes found,
  // so Changes may keep it.
  mutable std::array<uint64_t, VisibleHeight> rowSeen_{};
  std::array<DacEntry, 256> dac_{};
  bool known_ = false;
};

}  // namespace zorva::sdl
