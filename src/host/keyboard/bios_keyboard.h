// The BIOS keyboard of a US-layout PC: which key pair keyboard function 00h returns for a physical
// key and the modifiers held with it, and which key types a printable character. Both window and
// script hosts turn their input into key pairs here, so a key means the same in either.
#pragma once

#include <cstdint>
#include <optional>

#include "editor/device/host.h"
#include "editor/device/scan_codes.h"

namespace bioskeys {

struct Modifiers {
  bool shift = false, ctrl = false, alt = false, capsLock = false, numLock = false;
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

// Set-1 scan codes of the physical keys. The keys the editor reads are named in the editor's
// own header (KeyScan of a key with a character is its position: Esc, Digit1, Q, A, Enter,
// F1, Home...); the keypad shares its codes with the grey block (grey Up is Up with
// PcKey::grey set, keypad Enter is Enter and keypad / is Slash with it set). Named here are
// the keys for which the BIOS gives no pair of their own.
namespace scan {
using namespace zorva::scan;
inline constexpr uint8_t LeftCtrl = 0x1D;  // grey: right Ctrl
inline constexpr uint8_t LeftShift = 0x2A;
inline constexpr uint8_t RightShift = 0x36;
inline constexpr uint8_t LeftAlt = 0x38;                // grey: right Alt
inline constexpr uint8_t PrintScreen = KeypadMultiply;  // grey
inline constexpr uint8_t CapsLock = 0x3A;
inline constexpr uint8_t NumLock = 0x45;
inline constexpr uint8_t ScrollLock = 0x46;
inline constexpr uint8_t Iso102nd = 0x56;  // the extra key of ISO keyboards, left of Z
inline constexpr uint8_t F11 = 0x57;
inline constexpr uint8_t F12 = 0x58;
inline constexpr uint8_t LeftWindows = 0x5B, RightWindows = 0x5C, Menu = 0x5D;  // grey

// The keypad key that carries this digit (0..9) when Num Lock is on.
constexpr uint8_t KeypadDigit(int digit) {
  constexpr uint8_t KeypadCodes[10] = {Ins, End, Down, PgDn, Left, Keypad5, Right, Home, Up, PgUp};
  return KeypadCodes[digit];
}
}  // namespace scan

}  // namespace bioskeys
