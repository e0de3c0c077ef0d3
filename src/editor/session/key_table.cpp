#include "editor/session/key_table.h"

#include <array>
#include <span>

#include "editor/commands/blocks.h"
#include "editor/commands/clear.h"
#include "editor/commands/colour_filters.h"
#include "editor/commands/flood_fill.h"
#include "editor/commands/index_filters.h"
#include "editor/commands/mark.h"
#include "editor/commands/mirror_rotate.h"
#include "editor/commands/move_picture.h"
#include "editor/commands/picture_size.h"
#include "editor/commands/pixels.h"
#include "editor/commands/remaps.h"
#include "editor/commands/rows_columns.h"
#include "editor/commands/scale_picture.h"
#include "editor/commands/shaded_discs.h"
#include "editor/commands/shades.h"
#include "editor/commands/shapes.h"
#include "editor/commands/shift_letters.h"
#include "editor/commands/spare_picture.h"
#include "editor/device/scan_codes.h"
#include "editor/files/palette_commands.h"
#include "editor/files/picture_commands.h"
#include "editor/palette/palette_editor_commands.h"
#include "editor/palette/palette_model.h"
#include "editor/screen/help_screen.h"
#include "editor/screen/previews.h"
#include "editor/session/history_keys.h"
#include "editor/session/loop_commands.h"

namespace zorva {

namespace {

using enum Refresh;

// Character keys, by KeyChar upper-cased (a..z become A..Z; other codes as they are), so
// Backspace draws like Ctrl-H: only the character is looked at.
// clang-format off
constexpr std::array CharacterRows = {
    //     KeyChar     command               refresh
    KeyRow{ch::CtrlD,  MovePictureDown,      Grid},
    KeyRow{ch::CtrlH,  RowLine,              Grid},     // and Backspace
    KeyRow{ch::Tab,    OpenPaletteEditor,    Itself},   // and Ctrl-I; the editor draws its own
    KeyRow{ch::CtrlL,  MovePictureLeft,      Grid},
    KeyRow{ch::CtrlR,  MovePictureRight,     Grid},
    KeyRow{ch::CtrlU,  MovePictureUp,        Grid},
    KeyRow{ch::CtrlV,  ColumnLine,           Grid},
    KeyRow{ch::CtrlY,  StepForward,          Itself},   // redraws when there is a step
    KeyRow{ch::CtrlZ,  StepBackOrForward,    Itself},   // with Shift forward; as Ctrl-Y
    KeyRow{ch::Esc,    AskQuit,              Itself},   // redraws the screen on "no"
    KeyRow{ch::Space,  RemoveDot,            None},
    KeyRow{'#',        OverlaySparePicture,  Screen},
    KeyRow{'/',        RepeatPattern,        Screen},
    KeyRow{'@',        StoreSparePicture,    Screen},
    KeyRow{'B',        PickBackground,       Status},
    KeyRow{'C',        CopyBlockOrPickColour, Itself},  // Shift decides; the pick shows itself
    KeyRow{'F',        FillFromCursor,       Screen},
    KeyRow{'H',        InsertOrDeleteRow,    Itself},   // the grid, when a mode is set
    KeyRow{'K',        ShadeDown,            None},
    KeyRow{'L',        ShadeUp,              None},
    KeyRow{'M',        RemapToCube,          Itself},   // only while the cube is shown
    KeyRow{'S',        SmoothCursorPixel,    None},
    KeyRow{'U',        RemapToRamps,         Itself},   // only while the cube is shown
    KeyRow{'V',        PasteBlockOrColumn,   Itself},   // Shift decides
    KeyRow{'W',        ToggleDefaultPalette, Screen},
    KeyRow{'X',        PutDot,               None},
};

// Extended keys (KeyChar 0), by KeyScan.
constexpr std::array ExtendedRows = {
    //     KeyScan          command               refresh
    KeyRow{scan::AltP,      MarkUsedColourGroups, Screen},
    KeyRow{scan::AltH,      AskPictureWidth,      Screen},
    KeyRow{scan::AltX,      SaveAndExit,          Screen},
    KeyRow{scan::AltC,      ChangeColour,         Grid},
    KeyRow{scan::AltV,      AskPictureHeight,     Screen},
    KeyRow{scan::F1,        ShowHelp,             Itself},   // redraws the screen after its key
    KeyRow{scan::F2,        Undo,                 Screen},
    KeyRow{scan::F3,        LoadPictureReplace,   Screen},
    KeyRow{scan::F4,        SavePlanes,           Screen},
    KeyRow{scan::F5,        SetMark,              None},
    KeyRow{scan::F7,        LighterBlock,         Screen},
    KeyRow{scan::F8,        ScaleArea,            Screen},
    KeyRow{scan::Home,      MoveCursor,           None},
    KeyRow{scan::Up,        MoveCursor,           None},
    KeyRow{scan::PgUp,      MoveCursor,           None},
    KeyRow{scan::Left,      MoveCursor,           None},
    KeyRow{scan::Right,     MoveCursor,           None},
    KeyRow{scan::End,       MoveCursor,           None},
    KeyRow{scan::Down,      MoveCursor,           None},
    KeyRow{scan::PgDn,      MoveCursor,           None},
    KeyRow{scan::Ins,       SetInsertMode,        None},
    KeyRow{scan::Del,       SetDeleteMode,        None},
    KeyRow{scan::ShiftF1,   MirrorLeftRight,      Screen},
    KeyRow{scan::ShiftF2,   ClearToZero,          Screen},
    KeyRow{scan::ShiftF4,   SaveC,                Screen},
    KeyRow{scan::ShiftF5,   FillBlock,            Screen},
    KeyRow{scan::ShiftF6,   SmoothRandomWide,     Screen},
    KeyRow{scan::ShiftF7,   DarkerBlock,          Screen},
    KeyRow{scan::ShiftF8,   SmoothRandomInRange,  Screen},
    KeyRow{scan::ShiftF9,   LoadPaletteFile,      Screen},
    KeyRow{scan::ShiftF10,  SavePaletteFile,      Screen},
    KeyRow{scan::CtrlF1,    MirrorTopBottom,      Screen},
    KeyRow{scan::CtrlF2,    ClearToBackground,    Screen},
    KeyRow{scan::CtrlF3,    LoadPictureAdd,       Screen},
    KeyRow{scan::CtrlF4,    SavePascal,           Screen},
    KeyRow{scan::CtrlF5,    DrawRectangle,        Screen},
    KeyRow{scan::CtrlF6,    SmoothBlockIndices,   Screen},
    KeyRow{scan::CtrlF7,    RoughenBlock,         Screen},
    KeyRow{scan::CtrlF8,    ResizeArea,           Screen},
    KeyRow{scan::AltF1,     RotatePicture,        Itself},   // square pictures only
    KeyRow{scan::AltF3,     LoadPictureSkipZero,  Screen},
    KeyRow{scan::AltF4,     SaveInline,           Screen},
    KeyRow{scan::AltF5,     RandomColours,        Screen},
    KeyRow{scan::AltF6,     RandomTexture,        Screen},
    KeyRow{scan::AltF7,     DrawEllipse,          Screen},
    KeyRow{scan::AltF8,     SmoothBlock,          Screen},
    KeyRow{scan::AltF9,     BrightDisc,           Screen},
    KeyRow{scan::AltF10,    DarkDisc,             Screen},
    KeyRow{scan::CtrlPgDn,  PreviousNumberedFile, Itself},   // redraws only when it acts
    KeyRow{scan::Alt1,      SetZoom,              Screen},
    KeyRow{scan::Alt2,      SetZoom,              Screen},
    KeyRow{scan::Alt3,      SetZoom,              Screen},
    KeyRow{scan::Alt4,      SetZoom,              Screen},
    KeyRow{scan::Alt5,      SetZoom,              Screen},
    KeyRow{scan::Alt6,      SetZoom,              Screen},
    KeyRow{scan::Alt7,      SetZoom,              Screen},
    KeyRow{scan::Alt8,      SetZoom,              Screen},
    KeyRow{scan::Alt9,      SetZoom,              Screen},
    KeyRow{scan::Alt0,      PreviewCentred,       Itself},   // redraws the screen after its key
    KeyRow{scan::AltMinus,  PreviewTiled,         Itself},   // redraws the screen after its key
    KeyRow{scan::CtrlPgUp,  NextNumberedFile,     Itself},   // redraws only when it acts
};
// clang-format on

// Three kinds of key have no row, because the loop's turn handles them after the table
// whatever KeyChar is (editor_loop.cpp):
// - Shift-Tab (Tab's scan code with Shift held): the colour group move, then the screen;
// - Shift with any of the eight direction keys: drawing while moving;
// - Ctrl-Left, Ctrl-Right, Ctrl-Home, Ctrl-End: the jumps FollowCursor carries out.

template <size_t N>
constexpr bool EachKeyOnce(const std::array<KeyRow, N>& rows) {
  for (size_t i = 0; i < N; ++i)
    for (size_t j = i + 1; j < N; ++j)
      if (rows[i].code == rows[j].code) return false;
  return true;
}
static_assert(EachKeyOnce(CharacterRows), "a character key is listed twice");
static_assert(EachKeyOnce(ExtendedRows), "an extended key is listed twice");

constexpr const KeyRow* Find(std::span<const KeyRow> rows, uint8_t code) {
  for (const KeyRow& row : rows)
    if (row.code == code) return &row;
  return nullptr;
}

constexpr const KeyRow* RowFor(uint8_t keyChar, uint8_t keyScan) {
  if (keyChar != 0)
    return Find(CharacterRows, keyChar >= 'a' && keyChar <= 'z' ? keyChar - 32 : keyChar);
  return Find(ExtendedRows, keyScan);
}

constexpr bool Runs(KeyPair key, Command command) {
  const KeyRow* row = RowFor(key.ch, key.scan);
  return row && &row->command == command;
}
static_assert(Runs(click_key::PutDot, PutDot), "a click on a cell must put a dot");
static_assert(Runs(click_key::ShadeDown, ShadeDown), "a Shift right-drag must shade down");
static_assert(Runs(click_key::SmoothCursorPixel, SmoothCursorPixel),
              "a right-Shift right-drag must smooth the pixel");
static_assert(Runs(click_key::ShadeUp, ShadeUp), "a Shift left-drag must shade up");
static_assert(Runs(click_key::RemapToCube, RemapToCube),
              "a right-Shift left-drag must remap to the cube");
static_assert(Runs(click_key::OpenPaletteEditor, OpenPaletteEditor),
              "a colour pick must pass through the palette editor");
// A stroke carries these out on the cells it passes between two readings, outside a turn of
// the loop, and has the grid redrawn: a refresh of their own would be left out.
static_assert(RowFor(click_key::PutDot.ch, click_key::PutDot.scan)->refresh == Refresh::None &&
                  RowFor(click_key::ShadeUp.ch, click_key::ShadeUp.scan)->refresh == Refresh::None,
              "a stroke's keys must need no refresh beyond the grid");

}  // namespace

const KeyRow* FindKeyRow(uint8_t keyChar, uint8_t keyScan) { return RowFor(keyChar, keyScan); }

}  // namespace zorva
