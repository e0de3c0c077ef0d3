#include "host/keyboard/x_keysyms.h"

namespace bioskeys {
namespace {

// The first and last keysym of the dead keys (dead_grave .. dead_longsolidusoverlay).
constexpr uint32_t FirstDead = 0xFE50, LastDead = 0xFE93;
// Keysyms 0x01000000 + U stand for Unicode character U.
constexpr uint32_t UnicodeBase = 0x01000000, UnicodeLast = 0x0110FFFF;

Accent DeadAccent(uint32_t keysym) {
  switch (keysym) {
    case 0xFE50:
      return Accent::Grave;
    case 0xFE51:
      return Accent::Acute;
    case 0xFE52:
      return Accent::Circumflex;
    case 0xFE53:
      return Accent::Tilde;
    case 0xFE57:
      return Accent::Diaeresis;
    case 0xFE58:
      return Accent::Ring;
    case 0xFE5B:
      return Accent::Cedilla;
    default:
      return Accent::Other;
  }
}

}  // namespace

LayoutSymbol SymbolForKeysym(uint32_t keysym) {
  // Latin-1 keysyms are their characters.
  if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF))
    return LayoutSymbol::Char(keysym);
  if (keysym >= UnicodeBase + 0x20 && keysym <= UnicodeLast)
    return LayoutSymbol::Char(keysym - UnicodeBase);
  if (keysym >= FirstDead && keysym <= LastDead) return LayoutSymbol::DeadKey(DeadAccent(keysym));
  return {};
}

}  // namespace bioskeys
