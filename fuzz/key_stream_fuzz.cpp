// Any stream of keys, shift states and mouse passes through the whole editor, with a picture
// and a palette file to load: no crash, and between turns the size stays in 1..161 and the
// cursor and the view's corner on the picture.
// Input: records of four bytes — kind, character, scan code, shift flags — where a mouse
// record uses the bytes as x, y and buttons.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "../tests/support/memory_files.h"
#include "../tests/support/test_host.h"
#include "editor/core/command_line.h"
#include "editor/core/editor.h"
#include "editor/core/editor_loop.h"
#include "editor/core/startup.h"
#include "fuzz_check.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zorva::testing::TestHost host;
  zorva::testing::MemoryFiles files;
  host.mouse_present = true;
  files.Put("A", zorva::testing::MemoryFiles::Bytes{3, 2, 1, 2, 3, 4, 5, 6});
  files.Put("P.PAL", zorva::testing::MemoryFiles::Bytes(700, 77));
  for (size_t i = 0; i + 4 <= size; i += 4) {
    const uint8_t kind = data[i], a = data[i + 1], b = data[i + 2], c = data[i + 3];
    if (kind & 1) {
      host.mouse.push_back({(a % 160) * 4, b % 200, (c & 1) != 0, (c & 2) != 0});
    } else {
      using namespace zorva::shift_flag;
      host.Type(a, b, static_cast<uint8_t>(c & (LeftShift | RightShift | CapsLock)));
    }
  }
  auto e = std::make_unique<zorva::Editor>(host, files);
  try {
    zorva::StartEditor(*e, zorva::ParseCommandLine({"A"}));
    e->QuitRequested = false;
    while (!e->QuitRequested) {
      zorva::EditorTurn(*e);
      Check(e->ImageWidth >= 1 && e->ImageWidth <= zorva::MaxSide);
      Check(e->ImageHeight >= 1 && e->ImageHeight <= zorva::MaxSide);
      Check(e->CursorX >= 0 && e->CursorX < e->ImageWidth);
      Check(e->CursorY >= 0 && e->CursorY < e->ImageHeight);
      Check(e->ViewX >= 0 && e->ViewX < e->ImageWidth);
      Check(e->ViewY >= 0 && e->ViewY < e->ImageHeight);
      Check(e->CircleStep >= 0);  // the disc series count
    }
  } catch (const zorva::HostInputEnded&) {
  }
  return 0;
}
