#include "editor/files/palette_file.h"

#include "dosfs/file_service.h"
#include "editor/core/editor.h"
#include "editor/core/saved_content.h"
#include "editor/files/palette_save_guard.h"
#include "editor/files/save_guard.h"
#include "editor/text/utf8_text.h"
#include "palette_files/palette_file_io.h"
#include "palette_files/palette_writing.h"

namespace zorva {

namespace {

void RememberName(Editor& e, std::string_view name) {
  e.PaletteFileName = std::string(Utf8PrefixBytes(name, MaxFileName));
  e.PaletteFileError = false;
}

}  // namespace

void LoadPalette(Editor& e, std::string_view name) {
  RememberName(e, name);
  e.paletteRefusal.clear();
  // Read all of it first: a read error or a bad line then leaves the colours as they were
  // instead of a palette that is half old, half new.
  const PaletteFileRead read = ReadPaletteFile(e.files, name);
  if (!read.ok) {
    e.PaletteFileError = true;
    e.paletteRefusal = read.error;
    return;
  }
  for (size_t i = 0; i < read.colours.size(); ++i) {
    const Rgb c = read.colours[i];
    e.vga.SetColour(static_cast<uint8_t>(i), c.red, c.green, c.blue);
    e.Palette[3 * i] = c.red;
    e.Palette[3 * i + 1] = c.green;
    e.Palette[3 * i + 2] = c.blue;
  }
  // A palette of fewer colours leaves the rest as they were, so the palette as a whole is in
  // no file: what was unsaved stays unsaved.
  if (read.colours.size() == size_t(PaletteColourCount)) MarkPaletteSaved(e);
}

void SavePalette(Editor& e, std::string_view name) {
  RememberName(e, name);
  const PaletteFormat format = FormatForName(name);
  // A palette file never replaces a picture of another program (a PNG the picture was loaded
  // from, say), as a picture save never does, nor another program's palette in a format other
  // than the one it writes.
  if (WouldReplaceForeignFile(e.files, name, false) ||
      WouldReplaceOtherPalette(e.files, name, format)) {
    e.PaletteFileError = true;
    return;
  }
  std::vector<Rgb> colours;
  for (int i = 0; i < PaletteColourCount; ++i)
    colours.push_back({e.Palette[3 * i], e.Palette[3 * i + 1], e.Palette[3 * i + 2]});
  const std::vector<uint8_t> bytes = PaletteFileBytes(format, colours, name);
  int error = dosfs::error::None;
  std::unique_ptr<dosfs::OutputFile> out = e.files.Create(name, &error);
  // A full disk is a failed save too: the service keeps the old file unless Commit succeeds.
  if (!out || !out->Write(bytes.data(), bytes.size()) || !out->Commit()) {
    e.PaletteFileError = true;
    return;
  }
  MarkPaletteSaved(e);
}

std::string PaletteAnswerName(std::string_view answer) {
  std::string name(answer);
  if (name.find('.') == std::string::npos) name += ".PAL";
  return name;
}

}  // namespace zorva
