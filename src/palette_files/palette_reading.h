// Reading a palette file of any format: the bytes tell which one it is (and the name, for the
// one format without a signature), so every place that reads a palette (the load key,
// DEFAULT.PAL, --palette) reads them all alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "palette_files/palette_colours.h"
#include "palette_files/palette_format.h"

namespace zorva {

// The editor's raw palette: 256 colours of three bytes.
inline constexpr size_t RawPaletteBytes = 768;
// A byte a raw palette file is short of reads as 26 (the end-of-file character), as it did
// under DOS.
inline constexpr uint8_t RawPastEndByte = 26;
// Far more than any palette of 256 colours needs, names and comments and all: a larger text
// is no palette. Read this many bytes and one more, so that such a file shows.
inline constexpr size_t LargestPaletteFile = 1 << 20;

// Which format a file is, from its first bytes (up to LargestPaletteFile + 1 of them) and its
// name, in this order:
//  - a first line "GIMP Palette" or "JASC-PAL": that format;
//  - a name ending in ".act": Adobe's colour table (it has the raw file's size and no
//    signature, so only its name tells it);
//  - a name ending in ".hex": a hex list;
//  - exactly 768 bytes, each 0 to 63: raw, whatever they spell, since that is every file the
//    editor ever wrote (a hex list of digits only could look like one);
//  - text that is a hex list (IsHexList): a hex list;
//  - anything else: raw, as the editor always read every file.
// A name ending in ".gpl" does not make a GIMP palette (ParsePalette refuses one without the
// header), so a file of any other content under that name is raw here.
PaletteFormat RecognisePalette(std::span<const uint8_t> bytes, std::string_view name);

// The file's colours in the format RecognisePalette sees. A raw file reads as it always did:
// 256 colours from its first 768 bytes, values as read, bytes past its end 26. A foreign file
// that does not keep to its format, and a file named ".gpl" that is no GIMP palette, give a
// problem instead.
PaletteParse ParsePalette(std::span<const uint8_t> bytes, std::string_view name);

}  // namespace zorva
