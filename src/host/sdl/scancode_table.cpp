#include "host/sdl/scancode_table.h"

#include <array>

namespace zorva::sdl {
namespace {

struct ScancodeRow {
  SDL_Scancode sdl;
  uint8_t scan;  // set-1 scan code, without the E0 prefix
  bool grey;     // E0-prefixed on a PC
};

// clang-format off
constexpr std::array<ScancodeRow, 105> kScancodes = {{
  // SDL scancode                scan  grey
  {SDL_SCANCODE_ESCAPE,          0x01, false},  // Esc
  {SDL_SCANCODE_1,               0x02, false},  // 1 !
  {SDL_SCANCODE_2,               0x03, false},  // 2 @
  {SDL_SCANCODE_3,               0x04, false},  // 3 #
  {SDL_SCANCODE_4,               0x05, false},  // 4 $
  {SDL_SCANCODE_5,               0x06, false},  // 5 %
  {SDL_SCANCODE_6,               0x07, false},  // 6 ^
  {SDL_SCANCODE_7,               0x08, false},  // 7 &
  {SDL_SCANCODE_8,               0x09, false},  // 8 *
  {SDL_SCANCODE_9,               0x0A, false},  // 9 (
  {SDL_SCANCODE_0,               0x0B, false},  // 0 )
  {SDL_SCANCODE_MINUS,           0x0C, false},  // - _
  {SDL_SCANCODE_EQUALS,          0x0D, false},  // = +
  {SDL_SCANCODE_BACKSPACE,       0x0E, false},  // Backspace
  {SDL_SCANCODE_TAB,             0x0F, false},  // Tab
  {SDL_SCANCODE_Q,               0x10, false},  // Q
  {SDL_SCANCODE_W,               0x11, false},  // W
  {SDL_SCANCODE_E,               0x12, false},  // E
  {SDL_SCANCODE_R,               0x13, false},  // R
  {SDL_SCANCODE_T,               0x14, false},  // T
  {SDL_SCANCODE_Y,               0x15, false},  // Y
  {SDL_SCANCODE_U,               0x16, false},  // U
  {SDL_SCANCODE_I,               0x17, false},  // I
  {SDL_SCANCODE_O,               0x18, false},  // O
  {SDL_SCANCODE_P,               0x19, false},  // P
  {SDL_SCANCODE_LEFTBRACKET,     0x1A, false},  // [ {
  {SDL_SCANCODE_RIGHTBRACKET,    0x1B, false},  // ] }
  {SDL_SCANCODE_RETURN,          0x1C, false},  // Enter
  {SDL_SCANCODE_LCTRL,           0x1D, false},  // left Ctrl
  {SDL_SCANCODE_A,               0x1E, false},  // A
  {SDL_SCANCODE_S,               0x1F, false},  // S
  {SDL_SCANCODE_D,               0x20, false},  // D
  {SDL_SCANCODE_F,               0x21, false},  // F
  {SDL_SCANCODE_G,               0x22, false},  // G
  {SDL_SCANCODE_H,               0x23, false},  // H
  {SDL_SCANCODE_J,               0x24, false},  // J
  {SDL_SCANCODE_K,               0x25, false},  // K
  {SDL_SCANCODE_L,               0x26, false},  // L
  {SDL_SCANCODE_SEMICOLON,       0x27, false},  // ; :
  {SDL_SCANCODE_APOSTROPHE,      0x28, false},  // ' "
  {SDL_SCANCODE_GRAVE,           0x29, false},  // ` ~
  {SDL_SCANCODE_LSHIFT,          0x2A, false},  // left Shift
  {SDL_SCANCODE_BACKSLASH,       0x2B, false},  // \ |
  {SDL_SCANCODE_NONUSHASH,       0x2B, false},  // the ISO key left of Enter sends the same code
  {SDL_SCANCODE_Z,               0x2C, false},  // Z
  {SDL_SCANCODE_X,               0x2D, false},  // X
  {SDL_SCANCODE_C,               0x2E, false},  // C
  {SDL_SCANCODE_V,               0x2F, false},  // V
  {SDL_SCANCODE_B,               0x30, false},  // B
  {SDL_SCANCODE_N,               0x31, false},  // N
  {SDL_SCANCODE_M,               0x32, false},  // M
  {SDL_SCANCODE_COMMA,           0x33, false},  // , <
  {SDL_SCANCODE_PERIOD,          0x34, false},  // . >
  {SDL_SCANCODE_SLASH,           0x35, false},  // / ?
  {SDL_SCANCODE_RSHIFT,          0x36, false},  // right Shift
  {SDL_SCANCODE_KP_MULTIPLY,     0x37, false},  // keypad *
  {SDL_SCANCODE_LALT,            0x38, false},  // left Alt
  {SDL_SCANCODE_SPACE,           0x39, false},  // Space
  {SDL_SCANCODE_CAPSLOCK,        0x3A, false},  // Caps Lock
  {SDL_SCANCODE_F1,              0x3B, false},  // F1
  {SDL_SCANCODE_F2,              0x3C, false},  // F2
  {SDL_SCANCODE_F3,              0x3D, false},  // F3
  {SDL_SCANCODE_F4,              0x3E, false},  // F4
  {SDL_SCANCODE_F5,              0x3F, false},  // F5
  {SDL_SCANCODE_F6,              0x40, false},  // F6
  {SDL_SCANCODE_F7,              0x41, false},  // F7
  {SDL_SCANCODE_F8,              0x42, false},  // F8
  {SDL_SCANCODE_F9,              0x43, false},  // F9
  {SDL_SCANCODE_F10,             0x44, false},  // F10
  {SDL_SCANCODE_NUMLOCKCLEAR,    0x45, false},  // Num Lock
  {SDL_SCANCODE_SCROLLLOCK,      0x46, false},  // Scroll Lock
  {SDL_SCANCODE_KP_7,            0x47, false},  // keypad 7 Home
  {SDL_SCANCODE_KP_8,            0x48, false},  // keypad 8 Up
  {SDL_SCANCODE_KP_9,            0x49, false},  // keypad 9 PgUp
  {SDL_SCANCODE_KP_MINUS,        0x4A, false},  // keypad -
  {SDL_SCANCODE_KP_4,            0x4B, false},  // keypad 4 Left
  {SDL_SCANCODE_KP_5,            0x4C, false},  // keypad 5
  {SDL_SCANCODE_KP_6,            0x4D, false},  // keypad 6 Right
  {SDL_SCANCODE_KP_PLUS,         0x4E, false},  // keypad +
  {SDL_SCANCODE_KP_1,            0x4F, false},  // keypad 1 End
  {SDL_SCANCODE_KP_2,            0x50, false},  // keypad 2 Down
  {SDL_SCANCODE_KP_3,            0x51, false},  // keypad 3 PgDn
  {SDL_SCANCODE_KP_0,            0x52, false},  // keypad 0 Ins
  {SDL_SCANCODE_KP_PERIOD,       0x53, false},  // keypad . Del
  {SDL_SCANCODE_NONUSBACKSLASH,  0x56, false},  // the ISO 102nd key
  {SDL_SCANCODE_F11,             0x57, false},  // F11
  {SDL_SCANCODE_F12,             0x58, false},  // F12
  {SDL_SCANCODE_KP_ENTER,        0x1C, true },  // keypad Enter
  {SDL_SCANCODE_RCTRL,           0x1D, true },  // right Ctrl
  {SDL_SCANCODE_KP_DIVIDE,       0x35, true },  // keypad /
  {SDL_SCANCODE_PRINTSCREEN,     0x37, true },  // Print Screen
  {SDL_SCANCODE_RALT,            0x38, true },  // right Alt
  {SDL_SCANCODE_HOME,            0x47, true },  // grey Home
  {SDL_SCANCODE_UP,              0x48, true },  // grey Up
  {SDL_SCANCODE_PAGEUP,          0x49, true },  // grey PgUp
  {SDL_SCANCODE_LEFT,            0x4B, true },  // grey Left
  {SDL_SCANCODE_RIGHT,           0x4D, true },  // grey Right
  {SDL_SCANCODE_END,             0x4F, true },  // grey End
  {SDL_SCANCODE_DOWN,            0x50, true },  // grey Down
  {SDL_SCANCODE_PAGEDOWN,        0x51, true },  // grey PgDn
  {SDL_SCANCODE_INSERT,          0x52, true },  // grey Ins
  {SDL_SCANCODE_DELETE,          0x53, true },  // grey Del
  {SDL_SCANCODE_LGUI,            0x5B, true },  // left Windows key
  {SDL_SCANCODE_RGUI,            0x5C, true },  // right Windows key
  {SDL_SCANCODE_APPLICATION,     0x5D, true },  // Menu key
}};
// clang-format on

// The 101 keys of a US keyboard less Pause (which sends no scan code of its own), the three
// Windows keys and the two extra keys of ISO keyboards.
static_assert(kScancodes.size() == 100 + 3 + 2, "a key is missing from the table");

constexpr bool EveryRowFilled() {
  for (const ScancodeRow& row : kScancodes) {
    if (row.sdl == SDL_SCANCODE_UNKNOWN || row.scan == 0) return false;
  }
  return true;
}
static_assert(EveryRowFilled(), "an empty row in the table");

struct Slot {
  bool used = false;
  bioskeys::PcKey key;
};

constexpr std::array<Slot, SDL_NUM_SCANCODES> BuildIndex() {
  std::array<Slot, SDL_NUM_SCANCODES> index{};
  for (const ScancodeRow& row : kScancodes) index[row.sdl] = {true, {row.scan, row.grey}};
  return index;
}

constexpr std::array<Slot, SDL_NUM_SCANCODES> kIndex = BuildIndex();

}  // namespace

std::optional<bioskeys::PcKey> PcKeyForScancode(SDL_Scancode scancode) {
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES || !kIndex[scancode].used) return std::nullopt;
  return kIndex[scancode].key;
}

}  // namespace zorva::sdl
