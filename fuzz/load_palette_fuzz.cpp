// Any bytes as a palette file: the load must take exactly the first 768 bytes (26 past the
// end), put each into Palette and the colour registers as read, and touch nothing else.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "../tests/support/memory_files.h"
#include "../tests/support/test_host.h"
#include "editor/core/editor.h"
#include "editor/files/palette_file.h"
#include "fuzz_check.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zorva::testing::TestHost host;
  zorva::testing::MemoryFiles files;
  auto e = std::make_unique<zorva::Editor>(host, files);
  e->SavedPalette.fill(0x11);
  e->Image.Fill(0x22);
  const zorva::Picture image_before = e->Image;
  files.Put("FUZZ.PAL", zorva::testing::MemoryFiles::Bytes(data, data + size));

  LoadPalette(*e, "FUZZ.PAL");

  Check(!e->PaletteFileError);
  Check(e->PaletteFileName == "FUZZ.PAL");
  for (int i = 0; i < zorva::PaletteBytes; ++i) {
    Check(e->Palette[i] == (static_cast<size_t>(i) < size ? data[i] : 26));
  }
  for (int i = 0; i < 256; ++i) {
    const zorva::DacEntry d = e->vga.Dac(i);
    Check(d.red == e->Palette[3 * i] && d.green == e->Palette[3 * i + 1] &&
          d.blue == e->Palette[3 * i + 2]);
  }
  Check(e->Image == image_before);
  for (uint8_t b : e->SavedPalette) Check(b == 0x11);
  Check(!e->DefaultPaletteShown);

  // What was loaded saves back as the same 768 bytes.
  SavePalette(*e, "OUT.PAL");
  Check(!e->PaletteFileError);
  const auto saved = files.Get("OUT.PAL");
  Check(saved.size() == 768);
  for (int i = 0; i < zorva::PaletteBytes; ++i) Check(saved[i] == e->Palette[i]);
  return 0;
}
