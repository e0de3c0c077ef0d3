// The editor's PNG reading and writing with this folder's own codec, for builds without libpng
// (the web page): the same pictures, palettes and colour matching as the desktop's, the same
// size limits, and its failure texts in the same words where the fault is the same.
#pragma once

#include "editor/files/image_formats.h"

namespace zorva {

class CodecImageFormats : public ImageFormats {
 public:
  bool ReadPng(std::span<const uint8_t> bytes, const ColourTable& current, ImportedPicture* out,
               std::string* problem) const override;
  std::vector<uint8_t> WritePng(int width, int height, std::span<const uint8_t> pixels,
                                const ColourTable& palette) const override;
};

}  // namespace zorva
