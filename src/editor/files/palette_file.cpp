#include "editor/files/palette_file.h"

#include "dosfs/file_service.h"
#include "editor/core/editor.h"
#include "editor/core/saved_content.h"
#include "editor/files/read_padded.h"
#include "editor/files/save_guard.h"
#include "editor/text/utf8_text.h"

namespace zorva {

namespace {

void RememberName(Editor& e, std::string_view name) {
  e.PaletteFileName = std::string(Utf8PrefixBytes(name, MaxFileName));
  e.PaletteFileError = false;
}

}  // namespace

void LoadPalette(Editor& e, std::string_view name) {
  RememberName(e, name);
  int error = dosfs::error::None;
  std::unique_ptr<dosfs::InputFile> file = e.files.OpenRead(name, &error);
  if (!file) {
    e.PaletteFileError = true;
    return;
  }
  // Read all of it first: a read error then leaves the colours as they were instead of a
  // palette that is half old, half new.
  const std::optional<std::vector<uint8_t>> bytes = ReadPadded(*file, PaletteBytes);
  if (!bytes) {
    e.PaletteFileError = true;
    return;
  }
  for (int i = 0; i < 256; ++i) {
    const uint8_t r = (*bytes)[3 * i], g = (*bytes)[3 * i + 1], b = (*bytes)[3 * i + 2];
    e.vga.SetColour(static_cast<uint8_t>(i), r, g, b);
    e.Palette[3 * i] = r;
    e.Palette[3 * i + 1] = g;
    e.Palette[3 * i + 2] = b;
  }
  MarkPaletteSaved(e);
}

void SavePalette(Editor& e, std::string_view name) {
  RememberName(e, name);
  // A palette file is raw bytes: it never replaces a picture of another program (a PNG the
  // picture was loaded from, say), as a picture save never does.
  if (WouldReplaceForeignFile(e.files, name, false)) {
    e.PaletteFileError = true;
    return;
  }
  int error = dosfs::error::None;
  std::unique_ptr<dosfs::OutputFile> out = e.files.Create(name, &error);
  // A full disk is a failed save too: the service keeps the old file unless Commit succeeds.
  if (!out || !out->Write(e.Palette.data(), e.Palette.size()) || !out->Commit()) {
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
