// Prints the colour indices of an indexed PNG, such as a zorva screenshot, as one line of
// numbers per pixel row, so the end-to-end scripts can check a screen pixel by pixel; with
// --palette, its 256 palette entries instead, one "red green blue" line each.
// Usage: png_indices [--palette] FILE.png
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/png/png_writer.h"

int main(int argc, char** argv) {
  const bool palette = argc == 3 && std::string(argv[1]) == "--palette";
  if (argc != 2 && !palette) {
    std::fprintf(stderr, "usage: png_indices [--palette] FILE.png\n");
    return 2;
  }
  std::vector<uint8_t> indices;
  std::array<uint8_t, 768> colours{};
  int w = 0, h = 0;
  std::string error;
  if (!zorva::ReadIndexedPng(argv[argc - 1], &indices, &colours, &w, &h, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (palette) {
    for (int i = 0; i < 256; ++i)
      std::printf("%d %d %d\n", colours[3 * i], colours[3 * i + 1], colours[3 * i + 2]);
    return 0;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      std::printf("%d%c", indices[static_cast<size_t>(y) * w + x], x + 1 < w ? ' ' : '\n');
  return 0;
}
