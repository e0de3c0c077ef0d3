#include "editor/screen/help_text.h"

#include "editor/device/text.h"
#include "editor/version.h"

namespace zorva {

const std::array<std::string, HelpTextLines>& HelpText() {
  static const std::array<std::string, HelpTextLines> Lines = [] {
    // A tab moves the text to 6 pixels times its own byte position in the line, so the length
    // of the pieces before a tab is what places the next column. The Ctrl pieces of F2 and F4
    // are one byte longer: the column after them starts 6 pixels further right and has no
    // leading space, so its text still lines up with the lines around it.
    const std::string tab(1, static_cast<char>(HelpColumnTab));
    const std::string end(1, static_cast<char>(HelpLineEnd));
    // clang-format off
    return std::array<std::string, HelpTextLines>{
        "ZORVA " + std::string(ZorvaVersion) + " - VGA 256-color sprite editor" + end + end,
        "X/Space   Put/Remove dot      " + tab + "Esc     " + tab + "Quit         " + end,
        "C/Tab     Change/Select color " + tab + "F       " + tab + "Fill area    " + end,
        "Alt-H/V " + tab + " Hor/Vert size       " + tab + "Alt 0-9 " + tab + "Size" + end,
        "Alt-C   " + tab + " Change color        " + tab + "Alt -   " + tab + "Pattern" + end,
        "^U^D^L^R" + tab + " Move Up/Dwn/Lft/Rt  " + tab + "^Home   " + tab + "Top" + end,
        "Ins,H/V " + tab + " Insert Hor/Vert     " + tab + "^End    " + tab + "Bottom" + end,
        "Del,H/V " + tab + " Delete Hor/Vert     " + tab + "Alt-X   " + tab + "Save&Exit" + end,
        "^H/^V   " + tab + " Hor/Vert line       " + tab + end + end,
        // The function keys: plain and Shift, then Alt and Ctrl.
        "F1 Help  " + tab + " F6 -       " + tab + " F1 Hor Mir" + tab + " F6 Smooth" + end,
        "F2 Undo  " + tab + " F7 Lighter " + tab + " F2 Clear  " + tab + " F7 Darker" + end,
        "F3 Load  " + tab + " F8 Scale   " + tab + " F3 -      " + tab + " F8 Smooth" + end,
        "F4 Save 4" + tab + " F9 -       " + tab + " F4 Save C " + tab + " F9 Load pal" + end,
        "F5 Mark  " + tab + "F10 -       " + tab + " F5 Fill   " + tab + "F10 Save pal" + end + end,
        "Alt      " + tab + "            " + tab + " Ctrl" + end,
        "F1 Rotate" + tab + " F6 Smth Rnd" + tab + " F1 Ver Mir" + tab + " F6 Smooth" + end,
        "F2 -     " + tab + " F7 Circle  " + tab + " F2 Fill Bck" + tab + "F7 Rough" + end,
        "F3 Load/0" + tab + " F8 Smooth  " + tab + " F3 LoadAdd" + tab + " F8 Resize" + end,
        "F4 Save 5" + tab + " F9 Circle 1" + tab + " F4 Save PAS" + tab + "F9 -" + end,
        "F5 Random" + tab + "F10 Circle 2" + tab + " F5 Rect   " + tab + "F10 -" + end + end,
        "See README.TXT for more info, press any key...",
    };
    // clang-format on
  }();
  return Lines;
}

}  // namespace zorva
