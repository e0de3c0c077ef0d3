/*
 * Asks questions on the info line and reads the replies from the keyboard. AskNumber repeats until
 * the number is in range or Esc is pressed, while ConfirmQuit settles on a single key. Both judge
 * the reply by KeyChar after the read.
 */
#include "editor/screen/prompts.h"

#include "editor/device/host.h"
#include "editor/device/keyboard.h"
#include "editor/device/line_input.h"
#include "editor/device/scan_codes.h"
#include "editor/device/text.h"
#include "editor/screen/layout.h"
#include "editor/screen/redraw.h"
#include "editor/text/dos_number.h"

namespace zorva {

using ch::Esc;

namespace {
// 31 characters at 7 pixels take 217, from x 44 to about 261; at 8 they would run to 292, over the
// panel.
constexpr int QuitQuestionAdvance = 7;
}  // namespace

void ClearInfoLine(Vga& vga) {
  vga.FillBox(layout::InfoX, layout::InfoY, layout::PromptWidth, layout::TextHeight, 0);
}

void ShowPrompt(Editor& e, std::string_view text) {
  ClearInfoLine(e.vga);
  DrawText(e.vga, layout::InfoX, layout::InfoY, text, e.TextColour, 0);
}

void AskNumber(Editor& e, std::string_view prompt, int16_t& variable, int16_t lowest,
               int16_t highest) {
  int16_t n;
  for (;;) {
    DrawText(e.vga, layout::InfoX, layout::InfoY, prompt, e.TextColour, 0);
    const std::string answer =
        ReadLine(e, layout::InfoX + 8 * static_cast<int>(prompt.size()), layout::InfoY, 3, "", 3);
    n = ParseDosInteger(answer);
    if ((lowest <= n && n <= highest) || e.KeyChar == Esc) break;
  }
  // After Esc the caller's variable keeps its old value, even if the digits typed were in range.
  if (e.KeyChar != Esc) variable = n;
  ClearInfoLine(e.vga);
}

bool ConfirmQuit(Editor& e) {
  // Narrower than other text, so that the question ends before the palette panel.
  DrawText(e.vga, layout::InfoX, layout::InfoY, "QUIT WITHOUT SAVING FILE (Y/N)?", e.TextColour, 0,
           QuitQuestionAdvance);
  e.host.QuitQuestionShown(true);
  GetCommandKey(e, false);
  e.host.QuitQuestionShown(false);
  if (e.KeyChar == 'Y' || e.KeyChar == 'y') return true;
  // Any key but Y or y means no; the full redraw removes the question, which is wider than the 208
  // pixels ClearInfoLine covers.
  RedrawScreen(e);
  return false;
}

}  // namespace zorva
