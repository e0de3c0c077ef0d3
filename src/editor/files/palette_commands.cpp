/*
 * Asks for a palette file name on the info line, passes the completed name to LoadPalette or
 * SavePalette, and shows an error message when that sets PaletteFileError.
 */
#include "editor/files/palette_commands.h"

#include <string>
#include <string_view>

#include "editor/device/keyboard.h"
#include "editor/device/line_input.h"
#include "editor/device/text.h"
#include "editor/files/palette_file.h"
#include "editor/screen/layout.h"
#include "editor/screen/prompts.h"

namespace zorva {

namespace {

using layout::InfoX, layout::InfoY;

void PaletteFlow(Editor& e, bool load) {
  ShowPrompt(e, load ? "LOAD PAL: " : "SAVE PAL: ");
  const std::string answer =
      ReadLine(e, 124, InfoY, 17, load ? "" : e.PaletteFileName, MaxFileName);
  if (answer.empty()) return;
  const std::string name = PaletteAnswerName(answer);
  if (load)
    LoadPalette(e, name);
  else
    SavePalette(e, name);
  ClearInfoLine(e.vga);
  // Neither operation returns a result; both clear this flag as they start, so a set flag belongs
  // to the call just made.
  if (e.PaletteFileError) {
    ShowPrompt(e, load ? "ERROR: CANNOT LOAD FILE" : "ERROR: CANNOT WRITE FILE");
    GetCommandKey(e, false);  // consumed, not carried out
  }
}

}  // namespace

void LoadPaletteFile(Editor& e) { PaletteFlow(e, true); }
void SavePaletteFile(Editor& e) { PaletteFlow(e, false); }

}  // namespace zorva
