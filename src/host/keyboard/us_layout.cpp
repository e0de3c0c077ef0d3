// Which key types a character is read back from the BIOS table itself, so typing a character
// and reading its pair can never disagree. Rows are searched in scan order, so the main block
// wins over the keypad (the 8 key types *, not keypad *).
#include <array>
#include <initializer_list>
#include <utility>

#include "host/keyboard/bios_key_table.h"
#include "host/keyboard/bios_keyboard.h"

namespace bioskeys {
namespace {

struct UsKey {
  bool found = false;
  TypedKey key{0, false};
};

constexpr std::array<UsKey, 0x7F - 0x20> BuildLayout() {
  std::array<UsKey, 0x7F - 0x20> layout{};
  for (const detail::BiosRow& row : detail::BiosTable) {
    // The keypad's digit column needs Num Lock, which typing on a US layout does not assume.
    if (row.key >= scan::Home && row.key <= scan::Del) continue;
    for (const auto& [ax, shift] : {std::pair{row.normal, false}, std::pair{row.shift, true}}) {
      const int ch = ax & 0xFF;
      if (ax == detail::None || ch < 0x20 || ch > 0x7E) continue;
      UsKey& slot = layout[ch - 0x20];
      if (!slot.found) slot = {true, {row.key, shift}};
    }
  }
  return layout;
}

constexpr std::array<UsKey, 0x7F - 0x20> UsLayout = BuildLayout();

constexpr bool EveryCharacterTypable() {
  for (const UsKey& t : UsLayout) {
    if (!t.found) return false;
  }
  return true;
}
static_assert(EveryCharacterTypable(), "a US keyboard types every printable character");

}  // namespace

std::optional<TypedKey> UsLayoutKey(char c) {
  const int ch = static_cast<unsigned char>(c);
  if (ch < 0x20 || ch > 0x7E || !UsLayout[ch - 0x20].found) return std::nullopt;
  return UsLayout[ch - 0x20].key;
}

}  // namespace bioskeys
