// A line of text the window shows over the frame for two seconds, such as the name of the
// screenshot F12 wrote. It is drawn onto the window's scaled pixels after the frame, never onto
// the emulated screen, so the editor's screen and every screenshot stay as they are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zorva::sdl {

inline constexpr int64_t NoticeMicros = 2'000'000;

// The text and when it goes, on the caller's clock (microseconds), so a test can fake it.
class WindowNotice {
 public:
  void Show(std::string text, int64_t nowMicros) {
    text_ = std::move(text);
    until_ = nowMicros + NoticeMicros;
  }
  bool Visible(int64_t nowMicros) const { return !text_.empty() && nowMicros < until_; }
  const std::string& Text() const { return text_; }
  // Microseconds until it goes; 0 once it has gone.
  int64_t Remaining(int64_t nowMicros) const { return Visible(nowMicros) ? until_ - nowMicros : 0; }

 private:
  std::string text_;
  int64_t until_ = 0;
};

// 32-bit pixels: the first pixel's address, bytes from row to row, and the size.
struct PixelArea {
  uint8_t* pixels;
  int pitch;
  int width;
  int height;
};

struct NoticeBox {
  int x = 0, y = 0, width = 0, height = 0;
};

// Draws the text in the editor's 8x8 font, each font pixel as scale x scale pixels, in ink on a
// band of paper along the bottom of the area; text that does not fit is cut at the right
// edge. Returns the band drawn over (empty when the area is too small for one line).
NoticeBox DrawNotice(std::string_view text, int scale, uint32_t ink, uint32_t paper,
                     const PixelArea& area);

// The scale for a picture of this height: the font's pixels as large as the emulated
// screen's, so the notice reads like the editor's own text.
int NoticeScale(int pictureHeight);

}  // namespace zorva::sdl
