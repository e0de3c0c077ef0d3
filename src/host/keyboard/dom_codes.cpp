#include "host/keyboard/dom_codes.h"

#include <array>

namespace bioskeys {
namespace {

namespace sc = scan;

struct CodeRow {
  std::string_view code;
  uint8_t scan;  // set-1 scan code, without the E0 prefix
  bool grey;     // E0-prefixed on a PC
};

// clang-format off
constexpr std::array<CodeRow, 106> DomCodes = {{
  // KeyboardEvent.code   PC key               grey
  {"Escape",              sc::Esc,             false},  // Esc
  {"Digit1",              sc::Digit1,          false},  // 1 !
  {"Digit2",              sc::Digit2,          false},  // 2 @
  {"Digit3",              sc::Digit3,          false},  // 3 #
  {"Digit4",              sc::Digit4,          false},  // 4 $
  {"Digit5",              sc::Digit5,          false},  // 5 %
  {"Digit6",              sc::Digit6,          false},  // 6 ^
  {"Digit7",              sc::Digit7,          false},  // 7 &
  {"Digit8",              sc::Digit8,          false},  // 8 *
  {"Digit9",              sc::Digit9,          false},  // 9 (
  {"Digit0",              sc::Digit0,          false},  // 0 )
  {"Minus",               sc::Minus,           false},  // - _
  {"Equal",               sc::Equals,          false},  // = +
  {"Backspace",           sc::Backspace,       false},  // Backspace
  {"Tab",                 sc::Tab,             false},  // Tab
  {"KeyQ",                sc::Q,               false},  // Q
  {"KeyW",                sc::W,               false},  // W
  {"KeyE",                sc::E,               false},  // E
  {"KeyR",                sc::R,               false},  // R
  {"KeyT",                sc::T,               false},  // T
  {"KeyY",                sc::Y,               false},  // Y
  {"KeyU",                sc::U,               false},  // U
  {"KeyI",                sc::I,               false},  // I
  {"KeyO",                sc::O,               false},  // O
  {"KeyP",                sc::P,               false},  // P
  {"BracketLeft",         sc::LeftBracket,     false},  // [ {
  {"BracketRight",        sc::RightBracket,    false},  // ] }
  {"Enter",               sc::Enter,           false},  // Enter
  {"ControlLeft",         sc::LeftCtrl,        false},  // left Ctrl
  {"KeyA",                sc::A,               false},  // A
  {"KeyS",                sc::S,               false},  // S
  {"KeyD",                sc::D,               false},  // D
  {"KeyF",                sc::F,               false},  // F
  {"KeyG",                sc::G,               false},  // G
  {"KeyH",                sc::H,               false},  // H
  {"KeyJ",                sc::J,               false},  // J
  {"KeyK",                sc::K,               false},  // K
  {"KeyL",                sc::L,               false},  // L
  {"Semicolon",           sc::Semicolon,       false},  // ; :
  {"Quote",               sc::Quote,           false},  // ' "
  {"Backquote",           sc::Backquote,       false},  // ` ~
  {"ShiftLeft",           sc::LeftShift,       false},  // left Shift
  {"Backslash",           sc::Backslash,       false},  // \ |, also the ISO key left of Enter
  {"KeyZ",                sc::Z,               false},  // Z
  {"KeyX",                sc::X,               false},  // X
  {"KeyC",                sc::C,               false},  // C
  {"KeyV",                sc::V,               false},  // V
  {"KeyB",                sc::B,               false},  // B
  {"KeyN",                sc::N,               false},  // N
  {"KeyM",                sc::M,               false},  // M
  {"Comma",               sc::Comma,           false},  // , <
  {"Period",              sc::Period,          false},  // . >
  {"Slash",               sc::Slash,           false},  // / ?
  {"ShiftRight",          sc::RightShift,      false},  // right Shift
  {"NumpadMultiply",      sc::KeypadMultiply,  false},  // keypad *
  {"AltLeft",             sc::LeftAlt,         false},  // left Alt
  {"Space",               sc::Space,           false},  // Space
  {"CapsLock",            sc::CapsLock,        false},  // Caps Lock
  {"F1",                  sc::F1,              false},  // F1
  {"F2",                  sc::F2,              false},  // F2
  {"F3",                  sc::F3,              false},  // F3
  {"F4",                  sc::F4,              false},  // F4
  {"F5",                  sc::F5,              false},  // F5
  {"F6",                  sc::F6,              false},  // F6
  {"F7",                  sc::F7,              false},  // F7
  {"F8",                  sc::F8,              false},  // F8
  {"F9",                  sc::F9,              false},  // F9
  {"F10",                 sc::F10,             false},  // F10
  {"NumLock",             sc::NumLock,         false},  // Num Lock
  {"ScrollLock",          sc::ScrollLock,      false},  // Scroll Lock
  {"Numpad7",             sc::Home,            false},  // keypad 7 Home
  {"Numpad8",             sc::Up,              false},  // keypad 8 Up
  {"Numpad9",             sc::PgUp,            false},  // keypad 9 PgUp
  {"NumpadSubtract",      sc::KeypadMinus,     false},  // keypad -
  {"Numpad4",             sc::Left,            false},  // keypad 4 Left
  {"Numpad5",             sc::Keypad5,         false},  // keypad 5
  {"Numpad6",             sc::Right,           false},  // keypad 6 Right
  {"NumpadAdd",           sc::KeypadPlus,      false},  // keypad +
  {"Numpad1",             sc::End,             false},  // keypad 1 End
  {"Numpad2",             sc::Down,            false},  // keypad 2 Down
  {"Numpad3",             sc::PgDn,            false},  // keypad 3 PgDn
  {"Numpad0",             sc::Ins,             false},  // keypad 0 Ins
  {"NumpadDecimal",       sc::Del,             false},  // keypad . Del
  {"IntlBackslash",       sc::Iso102nd,        false},  // the ISO 102nd key
  {"F11",                 sc::F11,             false},  // F11
  {"F12",                 sc::F12,             false},  // F12
  {"NumpadEnter",         sc::Enter,           true },  // keypad Enter
  {"ControlRight",        sc::LeftCtrl,        true },  // right Ctrl
  {"NumpadDivide",        sc::Slash,           true },  // keypad /
  {"PrintScreen",         sc::PrintScreen,     true },  // Print Screen
  {"AltRight",            sc::LeftAlt,         true },  // right Alt
  {"Home",                sc::Home,            true },  // grey Home
  {"ArrowUp",             sc::Up,              true },  // grey Up
  {"PageUp",              sc::PgUp,            true },  // grey PgUp
  {"ArrowLeft",           sc::Left,            true },  // grey Left
  {"ArrowRight",          sc::Right,           true },  // grey Right
  {"End",                 sc::End,             true },  // grey End
  {"ArrowDown",           sc::Down,            true },  // grey Down
  {"PageDown",            sc::PgDn,            true },  // grey PgDn
  {"Insert",              sc::Ins,             true },  // grey Ins
  {"Delete",              sc::Del,             true },  // grey Del
  {"MetaLeft",            sc::LeftWindows,     true },  // left Windows key
  {"MetaRight",           sc::RightWindows,    true },  // right Windows key
  {"OSLeft",              sc::LeftWindows,     true },  // the same, as older browsers name it
  {"OSRight",             sc::RightWindows,    true },  // (Firefox before version 118)
  {"ContextMenu",         sc::Menu,            true },  // Menu key
}};
// clang-format on

// The 101 keys of a US keyboard less Pause (which sends no scan code of its own), the three
// Windows keys under both of their names, and the ISO 102nd key (the ISO key left of Enter is
// "Backslash" to a browser).
static_assert(DomCodes.size() == 100 + 3 + 2 + 1, "a key is missing from the table");

constexpr bool EveryRowFilled() {
  for (const CodeRow& row : DomCodes) {
    if (row.code.empty() || row.scan == 0) return false;
  }
  return true;
}
static_assert(EveryRowFilled(), "an empty row in the table");

}  // namespace

std::optional<PcKey> PcKeyForDomCode(std::string_view code) {
  for (const CodeRow& row : DomCodes) {
    if (row.code == code) return PcKey{row.scan, row.grey};
  }
  return std::nullopt;
}

}  // namespace bioskeys
