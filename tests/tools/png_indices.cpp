// Prints the colour indices of an indexed PNG, such as a zorva screenshot, as one line of
// numbers per pixel row, so the end-to-end scripts can check a screen pixel by pixel.
// Usage: png_indices FILE.png
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/png/png_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: png_indices FILE.png\n");
    return 2;
  }
  std::vector<uint8_t> indices;
  std::array<uint8_t, 768> palette{};
  int w = 0, h = 0;
  std::string error;
  if (!zorva::ReadIndexedPng(argv[1], &indices, &palette, &w, &h, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      std::printf("%d%c", indices[static_cast<size_t>(y) * w + x], x + 1 < w ? ' ' : '\n');
  return 0;
}
