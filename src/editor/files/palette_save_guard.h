// A palette save replaces a palette of its own format, never another program's palette of a
// different format: saving the raw palette under the name of the JASC file it was loaded from
// would leave Paint Shop Pro a file it cannot read.
#pragma once

#include <string_view>

#include "palette_files/palette_format.h"

namespace dosfs {
class FileService;
}

namespace zorva {

// Whether the file under this name is a palette of another format than `writing` (a GIMP,
// JASC, Adobe or hex palette, told as a load tells it). A raw palette, or any file that is no
// palette of another program, may be replaced; so may a missing or unreadable one (creating it
// decides then).
bool WouldReplaceOtherPalette(dosfs::FileService& files, std::string_view name,
                              PaletteFormat writing);

}  // namespace zorva
