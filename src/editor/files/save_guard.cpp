/*
 * Judges the file a save would replace by its leading bytes, not its name; one that cannot be
 * opened or read gives false.
 */
#include "editor/files/save_guard.h"

#include <memory>
#include <optional>
#include <vector>

#include "dosfs/file_service.h"
#include "editor/files/foreign_formats.h"
#include "editor/files/read_padded.h"

namespace zorva {

bool WouldReplaceForeignFile(dosfs::FileService& files, std::string_view name, bool ownPng) {
  int error = dosfs::error::None;
  std::unique_ptr<dosfs::InputFile> file = files.OpenRead(name, &error);
  if (!file) return false;
  // One byte past the limit, so an oversized file still measures as too large.
  const std::optional<std::vector<uint8_t>> start = ReadAtMost(*file, LargestPictureFile + 1);
  if (!start) return false;
  if (ownPng && HasPngSignature(*start)) return false;
  return ForeignFormat(*start, start->size()).has_value();
}

}  // namespace zorva
