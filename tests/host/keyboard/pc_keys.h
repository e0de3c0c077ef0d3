// How the keyboard tests write what is pressed and what comes out: PC keys by scan code (grey
// ones from the extended block), the shift states by name, and the BIOS pairs expected.
#pragma once

#include <cstdint>
#include <optional>

#include "host/keyboard/bios_keyboard.h"

namespace bioskeys {

inline constexpr Modifiers kPlain{};
inline constexpr Modifiers kShift{.shift = true};
inline constexpr Modifiers kCtrl{.ctrl = true};
inline constexpr Modifiers kAlt{.alt = true};
inline constexpr Modifiers kCaps{.capsLock = true};
inline constexpr Modifiers kCapsShift{.shift = true, .capsLock = true};
inline constexpr Modifiers kNum{.numLock = true};
inline constexpr Modifiers kNumShift{.shift = true, .numLock = true};

constexpr PcKey Key(uint8_t scan) { return {scan, false}; }
constexpr PcKey Grey(uint8_t scan) { return {scan, true}; }
constexpr std::optional<zorva::KeyPair> Pair(uint8_t ch, uint8_t scan) {
  return zorva::KeyPair{ch, scan};
}
inline constexpr std::optional<zorva::KeyPair> kNothing = std::nullopt;

}  // namespace bioskeys
