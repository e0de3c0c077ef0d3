/*
 * Loads a PNG from disk into memory, decodes it and hands over only indexed images, as colour
 * indices with a 256-entry palette. A failure at any stage returns false with a message naming the
 * path, if the caller wants one, and the outputs are set only after the last check.
 */
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/png/png_decoder.h"
#include "host/png/png_writer.h"

namespace zorva {

namespace {

// Far above any screen, low enough that a damaged header cannot ask for gigabytes.
constexpr int MaxFileSide = 16384;

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    if (error) *error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  uint8_t buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes->insert(bytes->end(), buffer, buffer + got);
  // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart,
  // and it needs the stream still open.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed && error) *error = "cannot read " + path;
  return !failed;
}

}  // namespace

bool ReadIndexedPng(const std::string& path, std::vector<uint8_t>* indices,
                    std::array<uint8_t, 768>* palette8, int* w, int* h, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, &bytes, error)) return false;
  DecodedPng png;
  const PngDecodeResult result = DecodePng(bytes, MaxFileSide, &png);
  if (result.problem == PngProblem::NotPng) {
    if (error) *error = path + " is not a PNG file";
    return false;
  }
  if (result.problem != PngProblem::None) {
    if (error) *error = "cannot read " + path + ": " + result.message;
    return false;
  }
  if (!png.indexed) {
    if (error) *error = "cannot read " + path + ": not an indexed image";
    return false;
  }
  // Zeroed first, so bytes the copy does not reach hold 0 and not the caller's old values.
  palette8->fill(0);
  std::copy(png.palette.begin(), png.palette.end(), palette8->begin());
  *indices = std::move(png.pixels);
  *w = png.width;
  *h = png.height;
  return true;
}

}  // namespace zorva
