// Any bytes as a picture file, loaded at any cursor in any mode: the load must stay inside
// Image, keep the size in 1..161, and put exactly the file's pixels (26 past its end) where
// they belong, unless the file is plainly another format (with no PNG reader, a PNG is one
// too): then nothing changes and the refusal says why. Input: cursor x, cursor y, mode, start
// width, start height, then the file.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "editor/core/editor.h"
#include "editor/files/foreign_formats.h"
#include "editor/files/picture_file.h"
#include "fuzz_check.h"
#include "support/memory_files.h"
#include "support/test_host.h"

namespace {

using fuzz::Check;
using zorva::MaxSide;

uint8_t FileByte(const uint8_t* file, size_t size, size_t offset) {
  return offset < size ? file[offset] : 26;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  zorva::testing::TestHost host;
  zorva::testing::MemoryFiles files;
  auto e = std::make_unique<zorva::Editor>(host, files);
  e->CursorX = static_cast<int16_t>(data[0] % MaxSide);
  e->CursorY = static_cast<int16_t>(data[1] % MaxSide);
  const int mode = data[2] % 3;
  const bool round_trip = data[2] & 0x80;
  e->ImageWidth = static_cast<int16_t>(1 + data[3] % MaxSide);
  e->ImageHeight = static_cast<int16_t>(1 + data[4] % MaxSide);
  for (int i = 0; i < zorva::ImageBytes; ++i) e->Image.bytes[i] = static_cast<uint8_t>(i * 13);
  e->UndoImage.Fill(0x5A);
  const uint8_t* file = data + 5;
  const size_t file_size = size - 5;
  files.Put("FUZZ.SPR", zorva::testing::MemoryFiles::Bytes(file, file + file_size));

  const zorva::Picture before = e->Image;
  const zorva::Picture undo_before = e->UndoImage;
  const int16_t old_width = e->ImageWidth, old_height = e->ImageHeight;
  const int cx = e->CursorX, cy = e->CursorY;
  const uint64_t generation = e->vga.Generation();

  const bool loaded = LoadPicture(*e, "FUZZ.SPR", mode == 2, mode == 1);

  const int w = FileByte(file, file_size, 0), h = FileByte(file, file_size, 1);
  const bool foreign =
      zorva::ForeignFormat(std::span<const uint8_t>(file, file_size), file_size).has_value();
  Check(loaded == (w != 0 && h != 0 && !foreign));
  Check(e->loadRefusal.empty() == !foreign);
  Check(e->ImageWidth >= 1 && e->ImageWidth <= MaxSide);
  Check(e->ImageHeight >= 1 && e->ImageHeight <= MaxSide);
  if (!loaded) {
    Check(e->ImageWidth == old_width && e->ImageHeight == old_height);
  } else if (cx == 0 && cy == 0) {
    Check(e->ImageWidth == std::min(w, MaxSide) && e->ImageHeight == std::min(h, MaxSide));
  } else {
    Check(e->ImageWidth == std::max<int>(old_width, std::min(cx + w, MaxSide)));
    Check(e->ImageHeight == std::max<int>(old_height, std::min(cy + h, MaxSide)));
  }
  for (int y = 0; y < MaxSide; ++y) {
    for (int x = 0; x < MaxSide; ++x) {
      const int fx = x - cx, fy = y - cy;
      uint8_t expected = before.at(x, y);
      if (loaded && fx >= 0 && fx < w && fy >= 0 && fy < h) {
        const uint8_t v = FileByte(file, file_size, 2 + static_cast<size_t>(fy) * w + fx);
        if (mode == 2) {
          expected = static_cast<uint8_t>(expected + v);
        } else if (!(mode == 1 && v == 0)) {
          expected = v;
        }
      }
      Check(e->Image.at(x, y) == expected);
    }
  }
  // Nothing but Image (and its size) may change.
  Check(e->UndoImage == undo_before);
  Check(e->CursorX == cx && e->CursorY == cy);
  Check(e->vga.Generation() == generation);
  Check(e->FileName.empty());

  if (round_trip) {
    Check(SavePicture(*e, "OUT.SPR", zorva::FormAssemblerPlanes));
    const zorva::Picture saved = e->Image;
    const int sw = e->ImageWidth, sh = e->ImageHeight;
    Check(files.Get("OUT.SPR").size() == static_cast<size_t>(2 + sw * sh));
    e->CursorX = e->CursorY = 0;
    e->Image.Fill(0);
    Check(LoadPicture(*e, "OUT.SPR", false, false));
    Check(e->ImageWidth == sw && e->ImageHeight == sh);
    for (int y = 0; y < sh; ++y) {
      for (int x = 0; x < sw; ++x) Check(e->Image.at(x, y) == saved.at(x, y));
    }
  }
  return 0;
}
