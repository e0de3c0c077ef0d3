#include "editor/screen/help_screen.h"

#include "editor/device/keyboard.h"
#include "editor/device/text.h"
#include "editor/screen/help_text.h"
#include "editor/screen/redraw.h"

namespace zorva {

void ShowHelp(Editor& e) {
  ClearAndHome(e);
  SetTextPosition(e, 1, 1);
  for (const std::string& line : HelpText()) DrawHelpText(e, line);
  // One read takes one whole key: the BIOS gives an extended key as a single pair, and a queued
  // pair goes with both its bytes, so nothing of the key is left for the loop's next wait.
  const uint8_t keyChar = e.KeyChar, keyScan = e.KeyScan;
  GetCommandKey(e, false);
  e.KeyChar = keyChar;
  e.KeyScan = keyScan;
  RedrawScreen(e);
}

}  // namespace zorva
