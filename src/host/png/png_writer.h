// Screenshots of the emulated screen and pictures as indexed PNG files, and reading such files
// back (for tests and tools that compare screens by colour index and by colour).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/vga.h"
#include "host/png/picture_image.h"

namespace dosfs {
class OutputFile;
}

namespace zorva {

// The visible 320x200 part of the surface as an 8-bit indexed PNG whose palette is the DAC,
// each 6-bit component widened to 8 bits.
std::vector<uint8_t> EncodeScreenPng(const Vga& vga);

// Writes that PNG into a file being created through the file service and commits it, so a
// screenshot is saved like every other file: whole or not at all. False when it could not be
// written; out.LastError() then says why.
bool WriteScreenPng(const Vga& vga, dosfs::OutputFile& out);

// A picture as an 8-bit indexed PNG of its own size, its indices unchanged and its palette the
// 6-bit colour table widened as the window shows it. With zeroTransparent, colour 0 is marked
// fully transparent. Empty when the picture has no pixels or memory ran out.
std::vector<uint8_t> EncodePicturePng(const PictureImage& picture, const ColourTable& palette,
                                      bool zeroTransparent);

// Reads an 8-bit indexed PNG: its pixels as colour indices, row by row, and its palette as
// 8-bit red, green, blue triples (entries the file does not define are 0). Any other kind of
// PNG, or a damaged file, gives false and a reason; the outputs are then unspecified.
bool ReadIndexedPng(const std::string& path, std::vector<uint8_t>* indices,
                    std::array<uint8_t, 768>* palette8, int* w, int* h, std::string* error);

}  // namespace zorva
