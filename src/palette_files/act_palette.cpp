/*
 * Converts between colour-table bytes and a list of 8-bit colours, telling the two layouts apart
 * by length alone. Reading keeps as many colours as the count says, and writing adds the four
 * trailing bytes when there are fewer than 256. A short palette thus keeps its length through a
 * save and a load.
 */
#include "palette_files/act_palette.h"

#include <string>

namespace zorva {

PaletteParse ParseActPalette(std::span<const uint8_t> bytes) {
  if (bytes.size() != ActBytes && bytes.size() != ActBytesWithCount)
    return {std::nullopt, "is not an Adobe colour table: it has " + std::to_string(bytes.size()) +
                              " bytes, not 768 or 772"};
  size_t count = PaletteColourCount;
  if (bytes.size() == ActBytesWithCount) {
    // The size check above makes bytes 768 and 769 present. For example, 0x00 0x10 is 16 and 0x01
    // 0x00 is 256.
    count = size_t(bytes[768]) << 8 | bytes[769];
    if (count == 0 || count > PaletteColourCount)
      return {std::nullopt, "is an Adobe colour table whose count of colours is " +
                                std::to_string(count) + ", not 1 to 256"};
  }
  PaletteColours palette{{}, true};
  for (size_t i = 0; i < count; ++i)
    palette.colours.push_back({bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]});
  return {palette, ""};
}

std::vector<uint8_t> ActPaletteBytes(std::span<const Rgb> colours) {
  std::vector<uint8_t> bytes(ActBytes, 0);
  for (size_t i = 0; i < colours.size() && i < size_t(PaletteColourCount); ++i) {
    bytes[3 * i] = colours[i].red;
    bytes[3 * i + 1] = colours[i].green;
    bytes[3 * i + 2] = colours[i].blue;
  }
  if (colours.size() < size_t(PaletteColourCount)) {
    // For 16 colours the four bytes are 00 10 FF FF, which bring the file to 772.
    bytes.push_back(static_cast<uint8_t>(colours.size() >> 8));
    bytes.push_back(static_cast<uint8_t>(colours.size()));
    bytes.push_back(0xFF);
    bytes.push_back(0xFF);
  }
  return bytes;
}

}  // namespace zorva
