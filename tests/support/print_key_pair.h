// How GoogleTest prints a key in a failed expectation: its character and scan code in hex, as
// the BIOS tables write them.
#pragma once

#include <cstdio>
#include <ostream>

#include "editor/device/host.h"

namespace zorva {

inline void PrintTo(const KeyPair& k, std::ostream* os) {
  char text[16];
  std::snprintf(text, sizeof text, "(%02Xh, %02Xh)", k.ch, k.scan);
  *os << text;
}

}  // namespace zorva
