#include "editor/commands/flood_fill.h"

#include <vector>

#include "editor/core/undo.h"

namespace zorva {

namespace {

// The last column and row a fill extends into; column and row 160 are reached only from a
// start on them.
constexpr int FillLast = MaxSide - 2;

struct Seed {
  int16_t x, y;
};

// Span filling with the pending seeds in a list of our own: a maze of one-pixel corridors
// has one span per pixel, and nesting a call per span would go over ten thousand deep.
class SpanFill {
 public:
  SpanFill(Picture& image, uint8_t target, uint8_t fill)
      : image_(image), target_(target), fill_(fill) {}

  void Run(int x, int y) {
    pending_.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    while (!pending_.empty()) {
      const Seed s = pending_.back();
      pending_.pop_back();
      // A seed may have been filled by another span since it was queued.
      if (image_.at(s.x, s.y) == target_) Span(s.x, s.y);
    }
  }

 private:
  bool IsTarget(int x, int y) const { return image_.at(x, y) == target_; }

  void Span(int x, int y) {
    // Each bound is tested before its pixel, so column -1 is never read; the right extension
    // stops at the working area's last column.
    int l = x, r = x;
    while (l > 0 && IsTarget(l - 1, y)) --l;
    while (r < FillLast && IsTarget(r + 1, y)) ++r;
    for (int c = l; c <= r; ++c) image_.at(c, y) = fill_;
    if (y > 0) QueueRow(l, r, y - 1);
    if (y < FillLast) QueueRow(l, r, y + 1);
  }

  // One seed per run of the target colour: the run's span fills the rest of it. A span that
  // reaches column 160 (only one that starts there) also seeds column 160 on its own, since a
  // span started left of it stops at column 159.
  void QueueRow(int l, int r, int y) {
    for (int c = l; c <= r; ++c) {
      if (!IsTarget(c, y)) continue;
      if (c == l || !IsTarget(c - 1, y) || c > FillLast)
        pending_.push_back({static_cast<int16_t>(c), static_cast<int16_t>(y)});
    }
  }

  Picture& image_;
  const uint8_t target_, fill_;
  std::vector<Seed> pending_;
};

}  // namespace

void FloodFill(Editor& e, int16_t x, int16_t y) {
  if (!InBuffer(x, y)) return;
  const uint8_t target = e.Image.at(x, y);
  if (target == e.ForeColour) return;
  SpanFill(e.Image, target, e.ForeColour).Run(x, y);
}

void FillFromCursor(Editor& e) {
  SaveUndo(e);  // also when the fill then changes nothing
  FloodFill(e, e.CursorX, e.CursorY);
}

}  // namespace zorva
