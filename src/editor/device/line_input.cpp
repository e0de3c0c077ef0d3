#include "editor/device/line_input.h"

#include "editor/core/utf8_text.h"
#include "editor/device/cp437.h"
#include "editor/device/keyboard.h"
#include "editor/device/scan_codes.h"
#include "editor/device/text.h"

namespace zorva {

namespace {
using ch::Backspace, ch::Enter, ch::Esc;
// The cursor, and enough blanks to erase what a longer earlier display left.
constexpr std::string_view CursorAndErase = "_                  ";
}  // namespace

std::string ReadLine(Editor& e, int x, int y, int fieldLength, std::string_view initial,
                     size_t capacity) {
  std::string s(Utf8Prefix(initial, capacity));
  for (;;) {
    std::string shown = Cp437FromUtf8(Utf8Suffix(s, fieldLength)) + std::string(CursorAndErase);
    shown.resize(std::min<size_t>(shown.size(), fieldLength + 1));
    DrawText(e, x, y, shown, e.TextColour, 0);
    GetCommandKey(e, false);
    const uint8_t c = e.KeyChar;
    const size_t length = Utf8Length(s);
    if (c == Backspace) {
      if (length > 0) s = Utf8Prefix(s, length - 1);
    } else if (c >= 32 && length < capacity) {
      s += Utf8FromCp437(c >= 'a' && c <= 'z' ? c - 32 : c);
    }
    if (c == Enter || c == Esc) break;
  }
  return e.KeyChar == Esc ? std::string() : s;
}

}  // namespace zorva
