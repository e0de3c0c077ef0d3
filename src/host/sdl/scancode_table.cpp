#include "host/sdl/scancode_table.h"

#include <array>

namespace zorva::sdl {
namespace {

namespace sc = bioskeys::scan;

struct ScancodeRow {
  SDL_Scancode sdl;
  uint8_t scan;  // set-1 scan code, without the E0 prefix
  bool grey;     // E0-prefixed on a PC
};

// clang-format off
constexpr std::array<ScancodeRow, 105> Scancodes = {{
  // SDL scancode                PC key               grey
  {SDL_SCANCODE_ESCAPE,          sc::Esc,             false},  // Esc
  {SDL_SCANCODE_1,               sc::Digit1,          false},  // 1 !
  {SDL_SCANCODE_2,               sc::Digit2,          false},  // 2 @
  {SDL_SCANCODE_3,               sc::Digit3,          false},  // 3 #
  {SDL_SCANCODE_4,               sc::Digit4,          false},  // 4 $
  {SDL_SCANCODE_5,               sc::Digit5,          false},  // 5 %
  {SDL_SCANCODE_6,               sc::Digit6,          false},  // 6 ^
  {SDL_SCANCODE_7,               sc::Digit7,          false},  // 7 &
  {SDL_SCANCODE_8,               sc::Digit8,          false},  // 8 *
  {SDL_SCANCODE_9,               sc::Digit9,          false},  // 9 (
  {SDL_SCANCODE_0,               sc::Digit0,          false},  // 0 )
  {SDL_SCANCODE_MINUS,           sc::Minus,           false},  // - _
  {SDL_SCANCODE_EQUALS,          sc::Equals,          false},  // = +
  {SDL_SCANCODE_BACKSPACE,       sc::Backspace,       false},  // Backspace
  {SDL_SCANCODE_TAB,             sc::Tab,             false},  // Tab
  {SDL_SCANCODE_Q,               sc::Q,               false},  // Q
  {SDL_SCANCODE_W,               sc::W,               false},  // W
  {SDL_SCANCODE_E,               sc::E,               false},  // E
  {SDL_SCANCODE_R,               sc::R,               false},  // R
  {SDL_SCANCODE_T,               sc::T,               false},  // T
  {SDL_SCANCODE_Y,               sc::Y,               false},  // Y
  {SDL_SCANCODE_U,               sc::U,               false},  // U
  {SDL_SCANCODE_I,               sc::I,               false},  // I
  {SDL_SCANCODE_O,               sc::O,               false},  // O
  {SDL_SCANCODE_P,               sc::P,               false},  // P
  {SDL_SCANCODE_LEFTBRACKET,     sc::LeftBracket,     false},  // [ {
  {SDL_SCANCODE_RIGHTBRACKET,    sc::RightBracket,    false},  // ] }
  {SDL_SCANCODE_RETURN,          sc::Enter,           false},  // Enter
  {SDL_SCANCODE_LCTRL,           sc::LeftCtrl,        false},  // left Ctrl
  {SDL_SCANCODE_A,               sc::A,               false},  // A
  {SDL_SCANCODE_S,               sc::S,               false},  // S
  {SDL_SCANCODE_D,               sc::D,               false},  // D
  {SDL_SCANCODE_F,               sc::F,               false},  // F
  {SDL_SCANCODE_G,               sc::G,               false},  // G
  {SDL_SCANCODE_H,               sc::H,               false},  // H
  {SDL_SCANCODE_J,               sc::J,               false},  // J
  {SDL_SCANCODE_K,               sc::K,               false},  // K
  {SDL_SCANCODE_L,               sc::L,               false},  // L
  {SDL_SCANCODE_SEMICOLON,       sc::Semicolon,       false},  // ; :
  {SDL_SCANCODE_APOSTROPHE,      sc::Quote,           false},  // ' "
  {SDL_SCANCODE_GRAVE,           sc::Backquote,       false},  // ` ~
  {SDL_SCANCODE_LSHIFT,          sc::LeftShift,       false},  // left Shift
  {SDL_SCANCODE_BACKSLASH,       sc::Backslash,       false},  // \ |
  {SDL_SCANCODE_NONUSHASH,       sc::Backslash,       false},  // the ISO key left of Enter sends the same code
  {SDL_SCANCODE_Z,               sc::Z,               false},  // Z
  {SDL_SCANCODE_X,               sc::X,               false},  // X
  {SDL_SCANCODE_C,               sc::C,               false},  // C
  {SDL_SCANCODE_V,               sc::V,               false},  // V
  {SDL_SCANCODE_B,               sc::B,               false},  // B
  {SDL_SCANCODE_N,               sc::N,               false},  // N
  {SDL_SCANCODE_M,               sc::M,               false},  // M
  {SDL_SCANCODE_COMMA,           sc::Comma,           false},  // , <
  {SDL_SCANCODE_PERIOD,          sc::Period,          false},  // . >
  {SDL_SCANCODE_SLASH,           sc::Slash,           false},  // / ?
  {SDL_SCANCODE_RSHIFT,          sc::RightShift,      false},  // right Shift
  {SDL_SCANCODE_KP_MULTIPLY,     sc::KeypadMultiply,  false},  // keypad *
  {SDL_SCANCODE_LALT,            sc::LeftAlt,         false},  // left Alt
  {SDL_SCANCODE_SPACE,           sc::Space,           false},  // Space
  {SDL_SCANCODE_CAPSLOCK,        sc::CapsLock,        false},  // Caps Lock
  {SDL_SCANCODE_F1,              sc::F1,              false},  // F1
  {SDL_SCANCODE_F2,              sc::F2,              false},  // F2
  {SDL_SCANCODE_F3,              sc::F3,              false},  // F3
  {SDL_SCANCODE_F4,              sc::F4,              false},  // F4
  {SDL_SCANCODE_F5,              sc::F5,              false},  // F5
  {SDL_SCANCODE_F6,              sc::F6,              false},  // F6
  {SDL_SCANCODE_F7,              sc::F7,              false},  // F7
  {SDL_SCANCODE_F8,              sc::F8,              false},  // F8
  {SDL_SCANCODE_F9,              sc::F9,              false},  // F9
  {SDL_SCANCODE_F10,             sc::F10,             false},  // F10
  {SDL_SCANCODE_NUMLOCKCLEAR,    sc::NumLock,         false},  // Num Lock
  {SDL_SCANCODE_SCROLLLOCK,      sc::ScrollLock,      false},  // Scroll Lock
  {SDL_SCANCODE_KP_7,            sc::Home,            false},  // keypad 7 Home
  {SDL_SCANCODE_KP_8,            sc::Up,              false},  // keypad 8 Up
  {SDL_SCANCODE_KP_9,            sc::PgUp,            false},  // keypad 9 PgUp
  {SDL_SCANCODE_KP_MINUS,        sc::KeypadMinus,     false},  // keypad -
  {SDL_SCANCODE_KP_4,            sc::Left,            false},  // keypad 4 Left
  {SDL_SCANCODE_KP_5,            sc::Keypad5,         false},  // keypad 5
  {SDL_SCANCODE_KP_6,            sc::Right,           false},  // keypad 6 Right
  {SDL_SCANCODE_KP_PLUS,         sc::KeypadPlus,      false},  // keypad +
  {SDL_SCANCODE_KP_1,            sc::End,             false},  // keypad 1 End
  {SDL_SCANCODE_KP_2,            sc::Down,            false},  // keypad 2 Down
  {SDL_SCANCODE_KP_3,            sc::PgDn,            false},  // keypad 3 PgDn
  {SDL_SCANCODE_KP_0,            sc::Ins,             false},  // keypad 0 Ins
  {SDL_SCANCODE_KP_PERIOD,       sc::Del,             false},  // keypad . Del
  {SDL_SCANCODE_NONUSBACKSLASH,  sc::Iso102nd,        false},  // the ISO 102nd key
  {SDL_SCANCODE_F11,             sc::F11,             false},  // F11
  {SDL_SCANCODE_F12,             sc::F12,             false},  // F12
  {SDL_SCANCODE_KP_ENTER,        sc::Enter,           true },  // keypad Enter
  {SDL_SCANCODE_RCTRL,           sc::LeftCtrl,        true },  // right Ctrl
  {SDL_SCANCODE_KP_DIVIDE,       sc::Slash,           true },  // keypad /
  {SDL_SCANCODE_PRINTSCREEN,     sc::PrintScreen,     true },  // Print Screen
  {SDL_SCANCODE_RALT,            sc::LeftAlt,         true },  // right Alt
  {SDL_SCANCODE_HOME,            sc::Home,            true },  // grey Home
  {SDL_SCANCODE_UP,              sc::Up,              true },  // grey Up
  {SDL_SCANCODE_PAGEUP,          sc::PgUp,            true },  // grey PgUp
  {SDL_SCANCODE_LEFT,            sc::Left,            true },  // grey Left
  {SDL_SCANCODE_RIGHT,           sc::Right,           true },  // grey Right
  {SDL_SCANCODE_END,             sc::End,             true },  // grey End
  {SDL_SCANCODE_DOWN,            sc::Down,            true },  // grey Down
  {SDL_SCANCODE_PAGEDOWN,        sc::PgDn,            true },  // grey PgDn
  {SDL_SCANCODE_INSERT,          sc::Ins,             true },  // grey Ins
  {SDL_SCANCODE_DELETE,          sc::Del,             true },  // grey Del
  {SDL_SCANCODE_LGUI,            sc::LeftWindows,     true },  // left Windows key
  {SDL_SCANCODE_RGUI,            sc::RightWindows,    true },  // right Windows key
  {SDL_SCANCODE_APPLICATION,     sc::Menu,            true },  // Menu key
}};
// clang-format on

// The 101 keys of a US keyboard less Pause (which sends no scan code of its own), the three
// Windows keys and the two extra keys of ISO keyboards.
static_assert(Scancodes.size() == 100 + 3 + 2, "a key is missing from the table");

constexpr bool EveryRowFilled() {
  for (const ScancodeRow& row : Scancodes) {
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
  for (const ScancodeRow& row : Scancodes) index[row.sdl] = {true, {row.scan, row.grey}};
  return index;
}

constexpr std::array<Slot, SDL_NUM_SCANCODES> IndexOfScancode = BuildIndex();

}  // namespace

std::optional<bioskeys::PcKey> PcKeyForScancode(SDL_Scancode scancode) {
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES || !IndexOfScancode[scancode].used)
    return std::nullopt;
  return IndexOfScancode[scancode].key;
}

}  // namespace zorva::sdl
