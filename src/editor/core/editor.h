// The editor state: one aggregate, made once at start-up and passed by reference to every
// command. It holds the picture buffers, the shared values every command reads, the palette
// model, the device state (emulated VGA, key pairs, mouse) and the services of the host.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "editor/core/picture.h"
#include "editor/device/vga.h"

namespace dosfs {
class FileService;
}

namespace zorva {

class Host;

struct BlockRect {
  int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

inline constexpr size_t MaxFileName = 79;
inline constexpr size_t MaxPendingKeys = 255;

// The pointer the wait draws: what it covers, saved so it can be put back.
struct MouseCross {
  bool drawn = false;
  int x = 0, y = 0;
  std::array<uint8_t, 8> saved{};
};

struct Editor {
  Editor(Host& host, dosfs::FileService& files);

  Host& host;
  dosfs::FileService& files;
  Vga vga;

  // Picture buffers.
  Picture Image;
  Picture UndoImage;
  std::unique_ptr<Picture> SpareImage;

  // Shared values.
  int16_t ImageWidth = 32;
  int16_t ImageHeight = 24;
  int16_t CursorX = 0, CursorY = 0;
  int16_t ViewX = 0, ViewY = 0;
  int16_t Zoom = 5;
  uint8_t ForeColour = 15;
  uint8_t BackColour = 0;
  int16_t MarkX = 0, MarkY = 0;
  BlockRect Block;
  bool InsertMode = false;
  bool DeleteMode = false;
  int16_t CircleStep = 0;
  bool RedrawPending = false;
  std::string FileName;
  std::string PaletteFileName;
  bool MousePresent = false;

  // Palette model.
  ColourTable Palette{};
  ColourTable SavedPalette{};
  bool DefaultPaletteShown = false;
  uint8_t FrameColour = 7;
  uint8_t TextColour = 15;
  std::array<uint8_t, 32> ColourMarks{};
  int16_t ColourRangeLow = 16;
  int16_t ColourRangeHigh = 255;
  bool PaletteFileError = false;

  // Keyboard and mouse.
  uint8_t KeyChar = 0;
  uint8_t KeyScan = 0;
  std::string PendingKeys;  // bytes, read as (character, scan) pairs
  int MouseX = 0, MouseY = 0;
  bool LeftButton = false, RightButton = false;
  MouseCross Cross;

  // Text.
  int16_t CharAdvance = 8;
  int16_t HelpX = 0, HelpY = 0;

  // Edit grid geometry, as last computed.
  int16_t MaxViewColumns = 53, MaxViewRows = 33;
  int16_t LastViewColumn = 0, LastViewRow = 0;
  std::array<uint8_t, 255> CursorBoxSave{};
  int CursorBoxSaveLength = 0;

  // The editor loop's turn: set by commands, read at the end of the turn.
  bool QuitRequested = false;  // Esc answered Y, or Alt-X saved
  bool CursorMoved = false;    // a direction key moved the cursor this turn

  // The editor's one random generator, seeded from the clock at start-up.
  std::mt19937 Random;
};

// random(n): uniform in 0..n-1, 0 for n <= 0.
int RandomBelow(Editor& e, int n);

}  // namespace zorva
