/*
 * Reads the file a palette save would replace and compares its recognised format with the one
 * about to be written.
 */
#include "editor/files/palette_save_guard.h"

#include <memory>
#include <optional>
#include <vector>

#include "dosfs/file_service.h"
#include "editor/files/read_padded.h"
#include "palette_files/palette_reading.h"

namespace zorva {

bool WouldReplaceOtherPalette(dosfs::FileService& files, std::string_view name,
                              PaletteFormat writing) {
  int error = dosfs::error::None;
  std::unique_ptr<dosfs::InputFile> file = files.OpenRead(name, &error);
  if (!file) return false;
  // The extra byte tells a file over the limit from one of exactly the largest size.
  const std::optional<std::vector<uint8_t>> start = ReadAtMost(*file, LargestPaletteFile + 1);
  if (!start) return false;
  const PaletteFormat there = RecognisePalette(*start, name);
  return there != PaletteFormat::Raw && there != writing;
}

}  // namespace zorva
