// Picks the column of the BIOS table the way the keyboard interrupt handler does: Alt first,
// then Ctrl, then Shift, with Caps Lock swapping only letters and Num Lock only the keypad.
#include "host/keyboard/bios_keyboard.h"

#include "host/keyboard/bios_key_table.h"

namespace bioskeys {
namespace {

using detail::BiosTable;

bool IsKeypad(uint8_t scan) { return scan >= scan::Home && scan <= scan::Del; }

// The E0-prefixed keys a US enhanced keyboard sends that function 00h passes on; right Ctrl and
// right Alt are modifiers, and the rest (Print Screen, the Windows keys) give no key.
bool IsGreyKey(uint8_t scan) {
  switch (scan) {
    case scan::Enter:
    case scan::Slash:
    case scan::Home:
    case scan::Up:
    case scan::PgUp:
    case scan::Left:
    case scan::Right:
    case scan::End:
    case scan::Down:
    case scan::PgDn:
    case scan::Ins:
    case scan::Del:
      return true;
    default:
      return false;
  }
}

bool IsLetterRow(const detail::BiosRow& row) {
  const auto ch = static_cast<uint8_t>(row.normal & 0xFF);
  return ch >= 'a' && ch <= 'z';
}

}  // namespace

std::optional<zorva::KeyPair> BiosPair(PcKey key, Modifiers m) {
  if (key.scan >= BiosTable.size()) return std::nullopt;
  if (key.grey && !IsGreyKey(key.scan)) return std::nullopt;
  const detail::BiosRow& row = BiosTable[key.scan];
  uint16_t ax;
  if (m.alt) {
    ax = row.alt;
  } else if (m.ctrl) {
    ax = row.ctrl;
  } else if (key.grey) {
    // The grey keys never type digits: the keyboard wraps them in fake Shift codes so Shift
    // and Num Lock leave them cursor keys (and keypad / stays /).
    ax = row.normal;
  } else {
    bool shifted = m.shift;
    if (IsKeypad(key.scan)) shifted = m.shift != m.numLock;
    if (IsLetterRow(row)) shifted = m.shift != m.capsLock;
    ax = shifted ? row.shift : row.normal;
  }
  if (ax == detail::None) return std::nullopt;
  return zorva::KeyPair{static_cast<uint8_t>(ax & 0xFF), static_cast<uint8_t>(ax >> 8)};
}

}  // namespace bioskeys
