#include "editor/core/key_table.h"

#include "editor/commands/mark.h"
#include "editor/commands/pixels.h"
#include "editor/commands/shades.h"
#include "editor/core/loop_commands.h"
#include "editor/files/palette_commands.h"
#include "editor/files/picture_commands.h"
#include "editor/palette/palette_model.h"

namespace zorva {

namespace {

using enum Refresh;

// Character keys, by KeyChar upper-cased (a..z become A..Z; other codes as they are).
// clang-format off
constexpr KeyRow Characters[] = {
    // key                 KeyChar  command               refresh
    /* Ctrl-H, Backspace */ {0x08,  RowLine,              Grid},
    /* Ctrl-V            */ {0x16,  ColumnLine,           Grid},
    /* Esc               */ {0x1B,  AskQuit,              None},    // redraws itself on "no"
    /* Space             */ {0x20,  RemoveDot,            None},
    /* B                 */ {'B',   PickBackground,       Status},
    /* K                 */ {'K',   ShadeDown,            None},
    /* L                 */ {'L',   ShadeUp,              None},
    /* W                 */ {'W',   ToggleDefaultPalette, Screen},
    /* X                 */ {'X',   PutDot,               None},
};

// Extended keys (KeyChar 0), by KeyScan.
constexpr KeyRow Extended[] = {
    // key                 KeyScan  command               refresh
    /* Alt-P             */ {0x19,  MarkUsedColourGroups, Screen},
    /* Alt-X             */ {0x2D,  SaveAndExit,          Screen},
    /* F2                */ {0x3C,  Undo,                 Screen},
    /* F3                */ {0x3D,  LoadPictureReplace,   Screen},
    /* F4                */ {0x3E,  SavePlanes,           Screen},
    /* F5                */ {0x3F,  SetMark,              None},
    /* F7                */ {0x41,  LighterBlock,         Screen},
    /* Home              */ {0x47,  MoveCursor,           None},
    /* Up                */ {0x48,  MoveCursor,           None},
    /* PgUp              */ {0x49,  MoveCursor,           None},
    /* Left              */ {0x4B,  MoveCursor,           None},
    /* Right             */ {0x4D,  MoveCursor,           None},
    /* End               */ {0x4F,  MoveCursor,           None},
    /* Down              */ {0x50,  MoveCursor,           None},
    /* PgDn              */ {0x51,  MoveCursor,           None},
    /* Shift-F4          */ {0x57,  SaveC,                Screen},
    /* Shift-F7          */ {0x5A,  DarkerBlock,          Screen},
    /* Shift-F9          */ {0x5C,  LoadPaletteFile,      Screen},
    /* Shift-F10         */ {0x5D,  SavePaletteFile,      Screen},
    /* Ctrl-F3           */ {0x60,  LoadPictureAdd,       Screen},
    /* Ctrl-F4           */ {0x61,  SavePascal,           Screen},
    /* Alt-F3            */ {0x6A,  LoadPictureSkipZero,  Screen},
    /* Alt-F4            */ {0x6B,  SaveInline,           Screen},
    /* Ctrl-PgDn         */ {0x76,  PreviousNumberedFile, None},    // redraws itself when it acts
    /* Alt-1 .. Alt-9    */ {0x78,  SetZoom,              Screen},
                            {0x79,  SetZoom,              Screen},
                            {0x7A,  SetZoom,              Screen},
                            {0x7B,  SetZoom,              Screen},
                            {0x7C,  SetZoom,              Screen},
                            {0x7D,  SetZoom,              Screen},
                            {0x7E,  SetZoom,              Screen},
                            {0x7F,  SetZoom,              Screen},
                            {0x80,  SetZoom,              Screen},
    /* Ctrl-PgUp         */ {0x84,  NextNumberedFile,     None},    // redraws itself when it acts
};
// clang-format on

// Ctrl-Left, Ctrl-Right, Ctrl-End and Ctrl-Home need no row: FollowCursor carries them out at
// the end of every turn. Shift-Tab is not a row either: the loop runs it for Tab's scan code
// with Shift held, whatever the character.

const KeyRow* Find(std::span<const KeyRow> rows, uint8_t code) {
  for (const KeyRow& row : rows)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace

std::span<const KeyRow> CharacterKeys() { return Characters; }
std::span<const KeyRow> ExtendedKeys() { return Extended; }

const KeyRow* FindKeyRow(uint8_t keyChar, uint8_t keyScan) {
  if (keyChar != 0)
    return Find(Characters, keyChar >= 'a' && keyChar <= 'z' ? keyChar - 32 : keyChar);
  return Find(Extended, keyScan);
}

}  // namespace zorva
