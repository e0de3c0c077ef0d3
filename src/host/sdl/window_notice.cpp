/*
 * Paints one line of text straight into 32-bit pixels: a band of paper first, then the set bits of
 * each glyph as squares of ink.
 */
#include "host/sdl/window_notice.h"

#include <algorithm>

#include "editor/core/vga.h"
#include "editor/device/font.h"

namespace zorva::sdl {

int NoticeScale(int pictureHeight) { return std::max(1, pictureHeight / VisibleHeight); }

NoticeBox DrawNotice(std::string_view text, int scale, uint32_t ink, uint32_t paper,
                     const PixelArea& area) {
  scale = std::max(1, scale);
  // Half a character of paper around the line, so it reads over any picture.
  const int margin = 4 * scale;
  const int lineHeight = GlyphBytes * scale;
  NoticeBox box;
  box.height = lineHeight + 2 * margin;
  if (area.width <= 0 || area.height < box.height || text.empty()) return NoticeBox{};
  // Ten characters at scale 2 make 160 pixels plus two margins of 8, so 176 unless the area is
  // narrower.
  box.width = std::min(area.width, static_cast<int>(text.size()) * 8 * scale + 2 * margin);
  box.x = 0;
  box.y = area.height - box.height;
  auto row = [&](int y) { return reinterpret_cast<uint32_t*>(area.pixels + y * area.pitch); };
  for (int y = box.y; y < box.y + box.height; ++y) std::fill_n(row(y), box.width, paper);
  const int right = box.width - margin;
  for (size_t c = 0; c < text.size(); ++c) {
    const int left = margin + static_cast<int>(c) * 8 * scale;
    if (left >= right) break;
    const auto glyph = Glyph(static_cast<uint8_t>(text[c]));
    for (int r = 0; r < GlyphBytes; ++r) {
      for (int col = 0; col < 8; ++col) {
        // The high bit is the leftmost column.
        if ((glyph[r] & (0x80 >> col)) == 0) continue;
        const int x0 = left + col * scale;
        // The cut can fall inside a glyph: a column crossing the right margin is narrowed, and one
        // wholly past it gets an empty range.
        const int x1 = std::min(x0 + scale, right);
        for (int y = box.y + margin + r * scale; y < box.y + margin + (r + 1) * scale; ++y)
          for (int x = x0; x < x1; ++x) row(y)[x] = ink;
      }
    }
  }
  return box;
}

}  // namespace zorva::sdl
