// Any bytes as a palette file. As the raw file (what they are unless they are plainly another
// program's palette) the load must take exactly the first 768 bytes (26 past the end) and put
// each into Palette and the colour registers as read; as another program's palette it must
// set just the colours the file has, narrowed, or refuse it and change nothing. Either way it
// touches nothing else, and what was loaded saves back and loads again the same.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "editor/core/editor.h"
#include "editor/files/palette_file.h"
#include "fuzz_check.h"
#include "palette_files/palette_reading.h"
#include "support/memory_files.h"
#include "support/test_host.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zorva::testing::TestHost host;
  zorva::testing::MemoryFiles files;
  auto e = std::make_unique<zorva::Editor>(host, files);
  e->SavedPalette.fill(0x11);
  e->Palette.fill(0x33);
  e->vga.SetAllColours(e->Palette);
  e->Image.Fill(0x22);
  const zorva::Picture image_before = e->Image;
  const zorva::ColourTable palette_before = e->Palette;
  const std::span<const uint8_t> bytes(data, size);
  files.Put("FUZZ.PAL", zorva::testing::MemoryFiles::Bytes(data, data + size));

  LoadPalette(*e, "FUZZ.PAL");

  Check(e->PaletteFileName == "FUZZ.PAL");
  const zorva::PaletteParse parse = zorva::ParsePalette(bytes, "FUZZ.PAL");
  if (zorva::RecognisePalette(bytes, "FUZZ.PAL") == zorva::PaletteFormat::Raw) {
    Check(!e->PaletteFileError);
    for (int i = 0; i < zorva::PaletteBytes; ++i)
      Check(e->Palette[i] == (static_cast<size_t>(i) < size ? data[i] : 26));
  } else if (!parse.palette) {
    Check(e->PaletteFileError && !e->paletteRefusal.empty());
    Check(e->Palette == palette_before);
  } else {
    Check(!e->PaletteFileError);
    const std::vector<zorva::Rgb> colours = zorva::SixBitColours(*parse.palette);
    Check(!colours.empty() && colours.size() <= 256);
    for (size_t i = 0; i < 256; ++i) {
      const zorva::Rgb c = i < colours.size() ? colours[i] : zorva::Rgb{0x33, 0x33, 0x33};
      Check(e->Palette[3 * i] == c.red && e->Palette[3 * i + 1] == c.green &&
            e->Palette[3 * i + 2] == c.blue);
    }
  }
  // The registers hold the palette whatever happened: set colours changed both, the others
  // neither.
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
