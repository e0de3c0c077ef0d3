#include "editor/device/line_input.h"

#include "editor/core/dos_number.h"
#include "editor/core/utf8_text.h"
#include "editor/device/cp437.h"
#include "editor/device/host.h"
#include "editor/device/keyboard.h"
#include "editor/device/text.h"
#include "editor/screen/layout.h"
#include "editor/screen/redraw.h"

namespace zorva {

namespace {
constexpr uint8_t Backspace = 8, Enter = 13, Esc = 27;
// The cursor, and enough blanks to erase what a longer earlier display left.
constexpr std::string_view CursorAndErase = "_                  ";
}  // namespace

void ClearInfoLine(Editor& e) { e.vga.FillBox(layout::InfoX, layout::InfoY, 208, 8, 0); }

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

void AskNumber(Editor& e, std::string_view prompt, int16_t& variable, int16_t lowest,
               int16_t highest) {
  int16_t n;
  for (;;) {
    DrawText(e, layout::InfoX, layout::InfoY, prompt, e.TextColour, 0);
    const std::string answer =
        ReadLine(e, layout::InfoX + 8 * static_cast<int>(prompt.size()), layout::InfoY, 3, "", 3);
    n = ParseDosInteger(answer);
    if ((lowest <= n && n <= highest) || e.KeyChar == Esc) break;
  }
  if (e.KeyChar != Esc) variable = n;
  ClearInfoLine(e);
}

bool ConfirmQuit(Editor& e) {
  e.CharAdvance = 7;
  DrawText(e, layout::InfoX, layout::InfoY, "QUIT WITHOUT SAVING FILE (Y/N)?", e.TextColour, 0);
  e.CharAdvance = 8;
  e.host.QuitQuestionShown(true);
  GetCommandKey(e, false);
  e.host.QuitQuestionShown(false);
  if (e.KeyChar == 'Y' || e.KeyChar == 'y') return true;
  RedrawScreen(e);
  return false;
}

}  // namespace zorva
