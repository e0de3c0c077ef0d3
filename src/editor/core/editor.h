// The editor state: one aggregate, made once at start-up and passed by reference to every
// command, in six parts: the document, the view, the commands' own state, the colours and
// palette, the input, and the device.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "editor/core/history.h"
#include "editor/core/picture.h"
#include "editor/core/vga.h"

namespace dosfs {
class FileService;
}

namespace zorva {

class Host;
struct PaletteEditorCall;
class ImageFormats;
struct Editor;

// What the mouse means to the editor: the input wait calls it with each reading of the mouse,
// telling whether the buttons were let go since the wait began.
using MouseHandler = void (*)(Editor& e, bool releasedInWait);

struct BlockRect {
  int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// In bytes: the longest path Linux takes (PATH_MAX less its NUL). The original cut names to
// 79 characters, the DOS limit, which here would open or save another file than the one named.
inline constexpr size_t MaxFileName = 4095;
inline constexpr size_t MaxPendingKeys = 255;

// Where the left button's stroke was last seen, in picture cells (also beside the picture), so
// that the next reading fills the cells between the two. Not held while the button is up.
struct StrokeEnd {
  bool held = false;
  int x = 0, y = 0;
  uint32_t number = 0;  // counts the strokes begun, so the history keeps each as one step
};

// The pointer the wait draws: what it covers, saved so it can be put back.
struct MouseCross {
  bool drawn = false;
  int x = 0, y = 0;
  std::array<uint8_t, 8> saved{};
};

// The picture and palette as they were last saved or loaded, so that the editor can tell
// whether anything would be lost if the program ended now.
struct SavedContent {
  int16_t width = 0, height = 0;
  Picture image;
  ColourTable palette{};
};

// The picture being edited: the three buffers, the picture's size and its file names.
struct Document {
  Picture Image;
  Picture UndoImage;  // the undo snapshot, also the clipboard and the filters' source
  std::unique_ptr<Picture> SpareImage;
  int16_t ImageWidth = 32;
  int16_t ImageHeight = 24;
  std::string FileName;
  std::string PaletteFileName;
  SavedContent lastSaved;
  // Why the last picture load left its file unread (another format, a PNG that cannot be
  // read); empty when it loaded or was not there. The screen never shows it.
  std::string loadRefusal;
  // Why the last palette load changed no colour (a file that cannot be read, another program's
  // palette that does not keep to its format); empty when it loaded. The screen shows only the
  // load key's error message.
  std::string paletteRefusal;
  // Every change of the picture, its size and its palette, step by step (Ctrl-Z, Ctrl-Y).
  ChangeHistory history;
};

// What the edit grid shows and where the cursor is.
struct ViewState {
  int16_t CursorX = 0, CursorY = 0;
  int16_t ViewX = 0, ViewY = 0;
  int16_t Zoom = 5;
  bool RedrawPending = false;  // the grid's cells wait for a full redraw
  // The grid's geometry as last computed.
  int16_t MaxViewColumns = 53, MaxViewRows = 33;
  int16_t LastViewColumn = 0, LastViewRow = 0;
  std::array<uint8_t, 255> CursorBoxSave{};
  int cursorBoxSaveLength = 0;
};

// The state the commands keep between keys: the block, the row and column modes, the disc
// series, and what a command asks of the loop's turn.
struct EditState {
  int16_t MarkX = 0, MarkY = 0;
  BlockRect Block;
  bool InsertMode = false;
  bool DeleteMode = false;
  int16_t CircleStep = 0;
  bool quitRequested = false;  // Esc answered Y, or Alt-X saved
  bool quitConfirmed = false;  // the user said yes to quitting without saving
  bool cursorMoved = false;    // a direction key moved the cursor this turn
  // A notice is in the host's title (device/notice.h) until the next command key; a file a
  // drop left unopened for unsaved work opens when dropped again before that key.
  bool noticeShown = false;
  std::string refusedDrop;
  // The editor's one random generator, seeded from the clock at start-up.
  std::mt19937 random;
};

// The drawing colours and the palette model.
struct ColourState {
  uint8_t ForeColour = 15;
  uint8_t BackColour = 0;
  ColourTable Palette{};
  ColourTable SavedPalette{};
  bool DefaultPaletteShown = false;
  uint8_t FrameColour = 7;
  uint8_t TextColour = 15;
  std::array<uint8_t, 32> ColourMarks{};
  int16_t ColourRangeLow = 16;
  int16_t ColourRangeHigh = 255;
  bool PaletteFileError = false;
  // The palette editor's visit under way (its row buffer, drag mode...), null outside one.
  PaletteEditorCall* openPaletteCall = nullptr;
};

// The last key, the queue of pairs clicks make, and the mouse.
struct InputState {
  uint8_t KeyChar = 0;
  uint8_t KeyScan = 0;
  std::string PendingKeys;  // bytes, read as (character, scan) pairs
  // Keys taken so far, so the loop can tell a command that read keys of its own (a prompt, the
  // palette editor) from one that ran on its key alone.
  uint32_t keysRead = 0;
  bool MousePresent = false;
  int MouseX = 0, MouseY = 0;
  bool LeftButton = false, RightButton = false;
  MouseCross cross;
  StrokeEnd stroke;
  // What a click means is the session's (session/mouse_clicks.h), which start-up puts here:
  // the device layer, which waits, knows nothing of cells and colours. Null: the wait shows
  // the pointer and nothing more.
  MouseHandler onMouse = nullptr;
};

// The PC the editor runs on: the host's services, the file service, the emulated VGA, and
// where the help screen's text goes next.
struct DeviceState {
  DeviceState(Host& h, dosfs::FileService& f) : host(h), files(f) {}
  Host& host;
  dosfs::FileService& files;
  const ImageFormats* imageFormats = nullptr;  // PNG reading and writing; none: no PNG at all
  Vga vga;
  int16_t HelpX = 0, HelpY = 0;
};

// The one editor: every command takes it by reference and reads its parts by their names.
struct Editor : Document, ViewState, EditState, ColourState, InputState, DeviceState {
  Editor(Host& host, dosfs::FileService& files);
};

// random(n): uniform in 0..n-1, 0 for n <= 0.
int RandomBelow(Editor& e, int n);

}  // namespace zorva
