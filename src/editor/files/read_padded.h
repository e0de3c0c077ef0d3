// Reading a whole file image the way the DOS loaders did: a byte past the end of the file reads
// as 26 (the end-of-file character), never as an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace dosfs {
class InputFile;
}

namespace zorva {

inline constexpr uint8_t PastEndByte = 26;

// The next `count` bytes of `file`, those past its end as 26. Nullopt on a read error, so the
// callers can refuse a half-read file instead of loading whatever came before the error.
std::optional<std::vector<uint8_t>> ReadPadded(dosfs::InputFile& file, size_t count);

// The next bytes of `file` up to `limit` of them, fewer when it ends first. Nullopt on a read
// error.
std::optional<std::vector<uint8_t>> ReadAtMost(dosfs::InputFile& file, size_t limit);

}  // namespace zorva
