#include "editor/core/editor.h"

namespace zorva {

Editor::Editor(Host& h, dosfs::FileService& f) : DeviceState(h, f) {}

// The generator's 32 bits scaled onto 0..n-1 by hand rather than by a standard distribution,
// whose algorithm each standard library picks for itself: a --seed run then draws the same
// pictures whatever library the program was built with. For the n the commands use (at most a
// few hundred) the bias is below one in ten million.
int RandomBelow(Editor& e, int n) {
  if (n <= 0) return 0;
  return static_cast<int>((uint64_t{e.random()} * static_cast<uint64_t>(n)) >> 32);
}

}  // namespace zorva
