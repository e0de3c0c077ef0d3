/*
 * Collects file bytes over repeated reads, since one read may give fewer than asked, and either
 * pads a short file to a fixed count or returns just what was there.
 */
#include "editor/files/read_padded.h"

#include <algorithm>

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

std::optional<std::vector<uint8_t>> ReadAtMost(dosfs::InputFile& file, size_t limit) {
  std::vector<uint8_t> bytes;
  // Grown as it fills: most files are far smaller than the limit.
  constexpr size_t Step = 65536;
  while (bytes.size() < limit) {
    const size_t at = bytes.size();
    const size_t want = std::min(Step, limit - at);
    bytes.resize(at + want);
    const long got = file.Read(bytes.data() + at, want);
    if (got < 0) return std::nullopt;
    // Drops the part the read left unfilled: 100 bytes read at 65536 leave a size of 65636, where
    // the next read continues.
    bytes.resize(at + static_cast<size_t>(got));
    if (got == 0) break;
  }
  return bytes;
}

}  // namespace zorva
