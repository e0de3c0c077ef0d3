#include "editor/files/read_padded.h"

#include "dosfs/file_service.h"

namespace zorva {

std::optional<std::vector<uint8_t>> ReadPadded(dosfs::InputFile& file, size_t count) {
  std::vector<uint8_t> bytes(count, PastEndByte);
  size_t filled = 0;
  while (filled < count) {
    const long got = file.Read(bytes.data() + filled, count - filled);
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  return bytes;
}

}  // namespace zorva
