#include "host/keyboard/dom_keyboard.h"

#include "host/keyboard/dom_codes.h"

namespace bioskeys {
namespace {

// The one code point of a UTF-8 string that holds exactly one, else nullopt.
std::optional<char32_t> OnlyCodePoint(std::string_view s) {
  if (s.empty()) return std::nullopt;
  const auto lead = static_cast<uint8_t>(s[0]);
  size_t length = 1;
  char32_t c = lead;
  if (lead >= 0xF0) {
    length = 4;
    c = lead & 0x07u;
  } else if (lead >= 0xE0) {
    length = 3;
    c = lead & 0x0Fu;
  } else if (lead >= 0xC0) {
    length = 2;
    c = lead & 0x1Fu;
  } else if (lead >= 0x80) {
    return std::nullopt;
  }
  if (s.size() != length) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(s[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3Fu);
  }
  return c;
}

Modifiers BiosModifiers(DomModifiers m) {
  // AltGr is a level of characters, never Alt (nor the Ctrl that Windows reports with it).
  Modifiers b;
  b.shift = m.shift;
  b.ctrl = m.ctrl && !m.altGraph;
  b.alt = m.alt && !m.altGraph;
  b.capsLock = m.capsLock;
  b.numLock = m.numLock;
  return b;
}

}  // namespace

LayoutSymbol SymbolForDomKey(std::string_view key) {
  if (key == "Dead") return LayoutSymbol{};
  if (const std::optional<char32_t> c = OnlyCodePoint(key)) return LayoutSymbol::Char(*c);
  return LayoutSymbol::UsKey();
}

std::optional<zorva::KeyPair> DomKeyboard::KeyDown(std::string_view code, std::string_view key,
                                                   DomModifiers m) {
  if (code == "ShiftLeft") leftShift_ = true;
  if (code == "ShiftRight") rightShift_ = true;
  Follow(m);
  const std::optional<PcKey> pc = PcKeyForDomCode(code);
  if (!pc) return std::nullopt;
  return layout_.Press(*pc, BiosModifiers(m), SymbolForDomKey(key));
}

void DomKeyboard::KeyUp(std::string_view code, DomModifiers m) {
  if (code == "ShiftLeft") leftShift_ = false;
  if (code == "ShiftRight") rightShift_ = false;
  Follow(m);
}

void DomKeyboard::Released() { leftShift_ = rightShift_ = false; }

void DomKeyboard::Follow(DomModifiers m) {
  capsLock_ = m.capsLock;
  if (!m.shift) {
    // A Shift let go while another page had the keyboard.
    leftShift_ = rightShift_ = false;
  } else if (!leftShift_ && !rightShift_) {
    // Held since before the page had the keyboard: which one is not told.
    leftShift_ = true;
  }
}

uint8_t DomKeyboard::ShiftFlags() const {
  uint8_t flags = 0;
  if (leftShift_) flags |= zorva::shift_flag::LeftShift;
  if (rightShift_) flags |= zorva::shift_flag::RightShift;
  if (capsLock_) flags |= zorva::shift_flag::CapsLock;
  return flags;
}

}  // namespace bioskeys
