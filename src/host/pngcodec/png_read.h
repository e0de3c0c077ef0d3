// Reading a PNG held in memory, of every colour type, bit depth and interlace PNG has, into
// what the editor needs of it: colour indices and the palette of an indexed image, 8-bit red,
// green, blue and alpha of any other.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zorva::pngcodec {

struct PngPixels {
  int width = 0;
  int height = 0;
  // An indexed PNG keeps its indices, one byte per pixel; any other becomes four bytes per
  // pixel: red, green, blue, alpha. Rows run from the top, each from its left pixel.
  bool indexed = false;
  std::vector<uint8_t> pixels;
  // Indexed: the palette as 8-bit red, green, blue triples, as many as the file defines (no
  // more than its bit depth can index).
  std::vector<uint8_t> palette;
  // Not indexed: the file has an alpha channel or a transparent colour.
  bool transparency = false;
};

enum class ReadProblem {
  None,
  NotPng,       // no PNG signature
  TooLarge,     // wider or higher than the caller's limit; nothing was decoded
  TooMuchData,  // more than MaxImageData bytes of compressed image data; nothing was decoded
  Damaged,      // broken or cut short
};

// More compressed image data than this is refused unread.
inline constexpr uint64_t MaxImageData = 16 << 20;

struct ReadResult {
  ReadProblem problem = ReadProblem::None;
  std::string message;  // what went wrong, without the file's name; empty when it went well
};

// Reads bytes as a PNG image no wider and no higher than maxSide. On a problem *out may hold
// part of what was read; only the result's problem counts then.
ReadResult ReadPng(std::span<const uint8_t> bytes, int maxSide, PngPixels* out);

}  // namespace zorva::pngcodec
