// The BIOS keyboard of a US-layout PC: which key pair keyboard function 00h returns for a physical
// key and the modifiers held with it, and which key types a printable character. Both window and
// script hosts turn their input into key pairs here, so a key means the same in either.
#pragma once

#include <cstdint>
#include <optional>

#include "editor/device/host.h"

namespace bioskeys {

struct Modifiers {
  bool shift = false, ctrl = false, alt = false, caps_lock = false, num_lock = false;
};

// A physical key of a US PC keyboard: its set-1 scan code, and whether it is one of the grey
// (E0-prefixed) keys: the grey cursor/Ins/Del/Home/End/PgUp/PgDn block, keypad Enter and keypad /.
struct PcKey {
  uint8_t scan = 0;
  bool grey = false;
};

// The pair BIOS keyboard function 00h returns for this key and these modifiers, or nullopt when
// that function returns nothing for the combination (e.g. F11, Alt+Tab, Ctrl+Up, lone modifiers).
std::optional<zorva::KeyPair> BiosPair(PcKey key, Modifiers m);

// The US-layout key that types this printable character (0x20..0x7E), and whether Shift is
// needed for it on that layout (letters: capitals need Shift).
struct TypedKey {
  uint8_t scan;
  bool shift;
};
std::optional<TypedKey> UsLayoutKey(char c);

// Set-1 scan codes of the keys hosts name directly. The keypad keys share their codes with the
// grey block (grey Up is Up with PcKey::grey set).
namespace scan {
inline constexpr uint8_t Esc = 0x01;
inline constexpr uint8_t Digit1 = 0x02;  // 1..9 are 02h..0Ah, 0 is 0Bh
inline constexpr uint8_t Digit0 = 0x0B;
inline constexpr uint8_t Minus = 0x0C;
inline constexpr uint8_t Equals = 0x0D;
inline constexpr uint8_t Backspace = 0x0E;
inline constexpr uint8_t Tab = 0x0F;
inline constexpr uint8_t Enter = 0x1C;
inline constexpr uint8_t LeftCtrl = 0x1D;
inline constexpr uint8_t LeftShift = 0x2A;
inline constexpr uint8_t RightShift = 0x36;
inline constexpr uint8_t KeypadMultiply = 0x37;
inline constexpr uint8_t LeftAlt = 0x38;
inline constexpr uint8_t Space = 0x39;
inline constexpr uint8_t CapsLock = 0x3A;
inline constexpr uint8_t F1 = 0x3B;  // F1..F10 are 3Bh..44h
inline constexpr uint8_t F10 = 0x44;
inline constexpr uint8_t NumLock = 0x45;
inline constexpr uint8_t ScrollLock = 0x46;
inline constexpr uint8_t Home = 0x47;  // keypad 7
inline constexpr uint8_t Up = 0x48;    // keypad 8
inline constexpr uint8_t PgUp = 0x49;  // keypad 9
inline constexpr uint8_t KeypadMinus = 0x4A;
inline constexpr uint8_t Left = 0x4B;     // keypad 4
inline constexpr uint8_t Keypad5 = 0x4C;  // keypad 5
inline constexpr uint8_t Right = 0x4D;    // keypad 6
inline constexpr uint8_t KeypadPlus = 0x4E;
inline constexpr uint8_t End = 0x4F;   // keypad 1
inline constexpr uint8_t Down = 0x50;  // keypad 2
inline constexpr uint8_t PgDn = 0x51;  // keypad 3
inline constexpr uint8_t Ins = 0x52;   // keypad 0
inline constexpr uint8_t Del = 0x53;   // keypad .
inline constexpr uint8_t F11 = 0x57;
inline constexpr uint8_t F12 = 0x58;
// Grey keys only: keypad Enter is Enter and keypad / is Slash with PcKey::grey set.
inline constexpr uint8_t Slash = 0x35;

// The keypad key that carries this digit (0..9) when Num Lock is on.
constexpr uint8_t KeypadDigit(int digit) {
  constexpr uint8_t kCodes[10] = {Ins, End, Down, PgDn, Left, Keypad5, Right, Home, Up, PgUp};
  return kCodes[digit];
}
}  // namespace scan

}  // namespace bioskeys
