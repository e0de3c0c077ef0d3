#include "editor/device/line_input.h"

#include "editor/device/cp437.h"
#include "editor/device/keyboard.h"
#include "editor/device/scan_codes.h"
#include "editor/device/text.h"
#include "editor/text/utf8_text.h"

namespace zorva {

namespace {
using ch::Backspace, ch::Enter, ch::Esc;
// The cursor, and enough blanks to erase what a longer earlier display left.
constexpr std::string_view CursorAndErase = "_                  ";
}  // namespace

std::string ReadLine(Editor& e, int x, int y, int fieldLength, std::string_view initial,
                     size_t capacity) {
  std::string s(Utf8PrefixBytes(initial, capacity));
  for (;;) {
    std::string shown = Cp437FromUtf8(Utf8Suffix(s, fieldLength)) + std::string(CursorAndErase);
    shown.resize(std::min<size_t>(shown.size(), fieldLength + 1));
    DrawText(e.vga, x, y, shown, e.TextColour, 0);
    GetCommandKey(e, false);
    const uint8_t c = e.KeyChar;
    if (c == Backspace) {
      if (!s.empty()) s = Utf8Prefix(s, Utf8Length(s) - 1);
    } else if (c >= 32) {
      // A character that would not fit whole is not taken: the field stops at its capacity.
      const std::string typed = Utf8FromCp437(c >= 'a' && c <= 'z' ? c - 32 : c);
      if (s.size() + typed.size() <= capacity) s += typed;
    }
    if (c == Enter || c == Esc) break;
  }
  return e.KeyChar == Esc ? std::string() : s;
}

}  // namespace zorva
