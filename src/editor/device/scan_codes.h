// The key pairs the editor reads, by name: the scan codes BIOS keyboard function 00h returns in
// KeyScan, and the control characters it returns in KeyChar. This is the one place where
// their numbers are written; the key table, the loop, the commands, the hosts and the tests
// all use these names.
#pragma once

#include <cstdint>

namespace zorva {

// KeyScan. For keys with a character it is the key's own position on a US keyboard; for keys
// without one (KeyChar 0) the BIOS gives codes of their own to Shift, Ctrl and Alt
// combinations, which share the numbers of other keys' positions (Alt-X is 2Dh, as is X).
namespace scan {
// clang-format off
inline constexpr uint8_t Esc = 0x01;
inline constexpr uint8_t Digit1 = 0x02, Digit2 = 0x03, Digit3 = 0x04, Digit4 = 0x05, Digit5 = 0x06,
                         Digit6 = 0x07, Digit7 = 0x08, Digit8 = 0x09, Digit9 = 0x0A, Digit0 = 0x0B;
inline constexpr uint8_t Minus = 0x0C, Equals = 0x0D, Backspace = 0x0E, Tab = 0x0F;
inline constexpr uint8_t Q = 0x10, W = 0x11, E = 0x12, R = 0x13, T = 0x14, Y = 0x15, U = 0x16,
                         I = 0x17, O = 0x18, P = 0x19;
inline constexpr uint8_t LeftBracket = 0x1A, RightBracket = 0x1B, Enter = 0x1C;
inline constexpr uint8_t A = 0x1E, S = 0x1F, D = 0x20, F = 0x21, G = 0x22, H = 0x23, J = 0x24,
                         K = 0x25, L = 0x26;
inline constexpr uint8_t Semicolon = 0x27, Quote = 0x28, Backquote = 0x29, Backslash = 0x2B;
inline constexpr uint8_t Z = 0x2C, X = 0x2D, C = 0x2E, V = 0x2F, B = 0x30, N = 0x31, M = 0x32;
inline constexpr uint8_t Comma = 0x33, Period = 0x34, Slash = 0x35, KeypadMultiply = 0x37;
inline constexpr uint8_t Space = 0x39;
inline constexpr uint8_t F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F, F6 = 0x40,
                         F7 = 0x41, F8 = 0x42, F9 = 0x43, F10 = 0x44;
// The grey cursor block and the keypad share these (keypad 7 is Home, keypad 0 is Ins).
inline constexpr uint8_t Home = 0x47, Up = 0x48, PgUp = 0x49, KeypadMinus = 0x4A, Left = 0x4B,
                         Keypad5 = 0x4C, Right = 0x4D, KeypadPlus = 0x4E, End = 0x4F,
                         Down = 0x50, PgDn = 0x51, Ins = 0x52, Del = 0x53;

// Extended codes, KeyChar 0.
inline constexpr uint8_t ShiftF1 = 0x54, ShiftF2 = 0x55, ShiftF3 = 0x56, ShiftF4 = 0x57,
                         ShiftF5 = 0x58, ShiftF6 = 0x59, ShiftF7 = 0x5A, ShiftF8 = 0x5B,
                         ShiftF9 = 0x5C, ShiftF10 = 0x5D;
inline constexpr uint8_t CtrlF1 = 0x5E, CtrlF2 = 0x5F, CtrlF3 = 0x60, CtrlF4 = 0x61,
                         CtrlF5 = 0x62, CtrlF6 = 0x63, CtrlF7 = 0x64, CtrlF8 = 0x65,
                         CtrlF9 = 0x66, CtrlF10 = 0x67;
inline constexpr uint8_t AltF1 = 0x68, AltF2 = 0x69, AltF3 = 0x6A, AltF4 = 0x6B, AltF5 = 0x6C,
                         AltF6 = 0x6D, AltF7 = 0x6E, AltF8 = 0x6F, AltF9 = 0x70, AltF10 = 0x71;
inline constexpr uint8_t CtrlLeft = 0x73, CtrlRight = 0x74, CtrlEnd = 0x75, CtrlPgDn = 0x76,
                         CtrlHome = 0x77, CtrlPgUp = 0x84;
inline constexpr uint8_t Alt1 = 0x78, Alt2 = 0x79, Alt3 = 0x7A, Alt4 = 0x7B, Alt5 = 0x7C,
                         Alt6 = 0x7D, Alt7 = 0x7E, Alt8 = 0x7F, Alt9 = 0x80, Alt0 = 0x81,
                         AltMinus = 0x82, AltEquals = 0x83;
// Alt with a letter gives that letter's position.
inline constexpr uint8_t AltP = P, AltH = H, AltV = V, AltC = C, AltX = X;
// clang-format on
}  // namespace scan

// KeyChar: the control characters the editor compares (letters are compared upper-cased).
namespace ch {
inline constexpr uint8_t CtrlD = 0x04, Backspace = 0x08, CtrlH = 0x08, Tab = 0x09, CtrlI = 0x09;
inline constexpr uint8_t CtrlL = 0x0C, Enter = 0x0D, CtrlR = 0x12, CtrlU = 0x15, CtrlV = 0x16;
inline constexpr uint8_t CtrlY = 0x19, CtrlZ = 0x1A;
inline constexpr uint8_t Esc = 0x1B, Space = 0x20;
}  // namespace ch

}  // namespace zorva
