#include "editor/core/editor.h"

namespace zorva {

Editor::Editor(Host& h, dosfs::FileService& f) : DeviceState(h, f) {}

int RandomBelow(Editor& e, int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(e.Random);
}

}  // namespace zorva
