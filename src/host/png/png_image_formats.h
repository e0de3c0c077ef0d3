// The editor's PNG reading and writing, with libpng: the same reader and writer, colour
// narrowing and colour matching as the --from-png and --to-png conversions, so a PNG opened in
// the editor is the picture --from-png makes of it, and a saved one is what --to-png writes.
#pragma once

#include "editor/files/image_formats.h"

namespace zorva {

class PngImageFormats : public ImageFormats {
 public:
  bool ReadPng(std::span<const uint8_t> bytes, const ColourTable& current, ImportedPicture* out,
               std::string* problem) const override;
  std::vector<uint8_t> WritePng(int width, int height, std::span<const uint8_t> pixels,
                                const ColourTable& palette) const override;
};

}  // namespace zorva
