// Any stream of keys, shift states and mouse passes through the whole editor, with a picture
// and palette files to load: no crash, and between turns the size stays in 1..161, the cursor
// and the view's corner on the picture, the mark and the block in the buffer (paste reads the
// snapshot there), the spare buffer present, never both row/column modes, and the drawing
// colour's swatch framed in the panel. At every key read the palette holds only 6-bit
// components, unless a file with larger bytes has been read (a palette file may bring them,
// and the palette editor's blends, drags and row copies carry them on).
// Input: records of four bytes — kind, character, scan code, shift flags — where a mouse
// record uses the bytes as x, y and buttons.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

#include "editor/core/editor.h"
#include "editor/session/command_line.h"
#include "editor/session/editor_loop.h"
#include "editor/session/startup.h"
#include "fuzz_check.h"
#include "support/memory_files.h"
#include "support/test_host.h"

using fuzz::Check;
using zorva::testing::MemoryFiles;

namespace {

// The test host, with a check run before every key the editor reads.
class CheckingHost : public zorva::testing::TestHost {
 public:
  std::function<void()> beforeKey;
  zorva::KeyPair ReadKey() override {
    if (beforeKey) beforeKey();
    return TestHost::ReadKey();
  }
};

// Whether a component above 63 can be there: only once a file holding such a byte was read.
class PaletteRange {
 public:
  explicit PaletteRange(const MemoryFiles& files) : files_(files) {}
  void Check(const zorva::Editor& e) {
    for (; seen_ < files_.opened.size(); ++seen_) {
      const MemoryFiles::Bytes bytes = files_.Get(files_.opened[seen_]);
      if (std::any_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b > 63; })) wide_ = true;
    }
    if (!wide_)
      fuzz::Check(
          std::all_of(e.Palette.begin(), e.Palette.end(), [](uint8_t c) { return c <= 63; }));
  }

 private:
  const MemoryFiles& files_;
  size_t seen_ = 0;
  bool wide_ = false;
};

// The 8x8 outline round the drawing colour's swatch, in the text colour, and the swatch itself.
bool ForeColourFramed(const zorva::Editor& e) {
  const int x = 271 + 6 * (e.ForeColour % 8), y = 5 + 6 * (e.ForeColour / 8);
  for (int j = y - 1; j <= y + 6; ++j)
    for (int i = x - 1; i <= x + 6; ++i) {
      const bool outline = i == x - 1 || i == x + 6 || j == y - 1 || j == y + 6;
      if (e.vga.GetPixel(i, j) != (outline ? e.TextColour : e.ForeColour)) return false;
    }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckingHost host;
  MemoryFiles files;
  host.mouse_present = true;
  files.Put("A", MemoryFiles::Bytes{3, 2, 1, 2, 3, 4, 5, 6});
  files.Put("P.PAL", MemoryFiles::Bytes(700, 77));
  MemoryFiles::Bytes sixBits(768);
  for (size_t i = 0; i < sixBits.size(); ++i) sixBits[i] = static_cast<uint8_t>(i % 64);
  files.Put("Q.PAL", sixBits);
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
  PaletteRange range(files);
  host.beforeKey = [&] { range.Check(*e); };
  try {
    zorva::StartEditor(*e, zorva::ParseCommandLine({"A"}));
    e->quitRequested = false;
    while (!e->quitRequested) {
      zorva::EditorTurn(*e);
      Check(e->ImageWidth >= 1 && e->ImageWidth <= zorva::MaxSide);
      Check(e->ImageHeight >= 1 && e->ImageHeight <= zorva::MaxSide);
      Check(e->CursorX >= 0 && e->CursorX < e->ImageWidth);
      Check(e->CursorY >= 0 && e->CursorY < e->ImageHeight);
      Check(e->ViewX >= 0 && e->ViewX < e->ImageWidth);
      Check(e->ViewY >= 0 && e->ViewY < e->ImageHeight);
      Check(zorva::InBuffer(e->MarkX, e->MarkY));
      Check(zorva::InBuffer(e->Block.Left, e->Block.Top));
      Check(zorva::InBuffer(e->Block.Right, e->Block.Bottom));
      Check(e->SpareImage != nullptr);
      Check(!(e->InsertMode && e->DeleteMode));
      range.Check(*e);
      Check(ForeColourFramed(*e));
      Check(e->CircleStep >= 0);  // the disc series count
    }
  } catch (const zorva::HostInputEnded&) {
  }
  return 0;
}
