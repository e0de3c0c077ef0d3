// The typed name stays the save name whatever the load did, so a save could be pointed at a GIF
// or a PNG that was never loaded as a picture. Before anything is written, a save checks what
// it would replace: never a file of another program's format, only one of its own kind.
#pragma once

#include <string_view>

namespace dosfs {
class FileService;
}

namespace zorva {

// Whether the file under this name is of another format than the save writes (ownPng: the
// save writes a PNG, which may replace a PNG). False for a missing or unreadable file: creating
// it decides then.
bool WouldReplaceForeignFile(dosfs::FileService& files, std::string_view name, bool ownPng);

}  // namespace zorva
