#include "host/sdl/key_mapping.h"

#include "host/sdl/scancode_table.h"

namespace zorva::sdl {

bioskeys::Modifiers ModifiersFromSdl(uint16_t mod, bool rightAltIsAltGr) {
  bioskeys::Modifiers m;
  m.shift = (mod & KMOD_SHIFT) != 0;
  m.ctrl = (mod & KMOD_CTRL) != 0;
  // Right Alt is Alt on a US keyboard; AltGr of other layouts (KMOD_MODE, or right Alt where
  // the layout makes it AltGr) is left alone, so such a layout's third-level characters do
  // not turn into Alt commands.
  m.alt = (mod & (rightAltIsAltGr ? KMOD_LALT : KMOD_ALT)) != 0;
  m.capsLock = (mod & KMOD_CAPS) != 0;
  m.numLock = (mod & KMOD_NUM) != 0;
  return m;
}

uint8_t ShiftFlagsFromSdl(uint16_t mod) {
  uint8_t flags = 0;
  if (mod & KMOD_RSHIFT) flags |= shift_flag::RightShift;
  if (mod & KMOD_LSHIFT) flags |= shift_flag::LeftShift;
  if (mod & KMOD_CAPS) flags |= shift_flag::CapsLock;
  return flags;
}

std::optional<KeyPair> PairForSdlKey(SDL_Scancode scancode, uint16_t mod) {
  const std::optional<bioskeys::PcKey> key = PcKeyForScancode(scancode);
  if (!key) return std::nullopt;
  return bioskeys::BiosPair(*key, ModifiersFromSdl(mod));
}

std::optional<KeyPair> PairForLayoutKey(SDL_Scancode scancode, uint16_t mod, bool rightAltIsAltGr,
                                        bioskeys::LayoutSymbol typed,
                                        bioskeys::LayoutKeyboard& keyboard) {
  const std::optional<bioskeys::PcKey> key = PcKeyForScancode(scancode);
  if (!key) return std::nullopt;
  return keyboard.Press(*key, ModifiersFromSdl(mod, rightAltIsAltGr), typed);
}

}  // namespace zorva::sdl
