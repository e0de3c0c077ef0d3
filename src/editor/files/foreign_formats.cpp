/*
 * Names a file's format from its leading bytes. ForeignFormat tests for PNG first, then lets
 * through a file whose size fits its two leading size bytes, and only then searches the Signatures
 * table. That order matters, because a short signature can also be the width and height of a real
 * picture.
 */
#include "editor/files/foreign_formats.h"

#include <algorithm>
#include <string_view>

namespace zorva {

namespace {

using namespace std::string_view_literals;

// A format's bytes at the start of the file and, for container formats, a second run of
// bytes further on that says what the container holds.
struct Signature {
  // Written as sv literals, which keep zero bytes such as the one in the TIFF signatures; a length
  // taken from a C string would stop there.
  std::string_view start;
  // Counted from the start of the file, not from the end of the first run: WEBP stands at 8, after
  // RIFF and four other bytes.
  size_t laterAt;
  std::string_view later;
  std::string_view what;
};

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n"sv;

// clang-format off
constexpr Signature Signatures[] = {
    {PngSignature,               0, ""sv,     "a PNG image"},
    {"GIF87a"sv,                 0, ""sv,     "a GIF image"},
    {"GIF89a"sv,                 0, ""sv,     "a GIF image"},
    {"\xFF\xD8\xFF"sv,           0, ""sv,     "a JPEG image"},
    {"BM"sv,                     0, ""sv,     "a BMP image"},
    {"RIFF"sv,                   8, "WEBP"sv, "a WebP image"},
    {"II*\0"sv,                  0, ""sv,     "a TIFF image"},
    {"MM\0*"sv,                  0, ""sv,     "a TIFF image"},
    {"8BPS"sv,                   0, ""sv,     "a Photoshop image"},
    {"gimp xcf"sv,               0, ""sv,     "a GIMP image"},
    {"qoif"sv,                   0, ""sv,     "a QOI image"},
    {"%PDF-"sv,                  0, ""sv,     "a PDF document"},
    {"%!PS"sv,                   0, ""sv,     "a PostScript document"},
    {"\x7F" "ELF"sv,             0, ""sv,     "an ELF program"},
    {"MZ"sv,                     0, ""sv,     "a DOS or Windows program"},
    {"PK\x03\x04"sv,             0, ""sv,     "a ZIP archive"},
    {"PK\x05\x06"sv,             0, ""sv,     "a ZIP archive"},
    {"\x1F\x8B"sv,               0, ""sv,     "a gzip file"},
    {"BZh"sv,                    0, ""sv,     "a bzip2 file"},
    {"\xFD" "7zXZ\0"sv,          0, ""sv,     "an xz file"},
    {"\x28\xB5\x2F\xFD"sv,       0, ""sv,     "a Zstandard file"},
    {"7z\xBC\xAF\x27\x1C"sv,     0, ""sv,     "a 7-Zip archive"},
};
// clang-format on

bool HasAt(std::span<const uint8_t> bytes, size_t at, std::string_view run) {
  // The length test comes first, so a file too short for the run is no match and nothing is read
  // past its end.
  return bytes.size() >= at + run.size() &&
         std::equal(run.begin(), run.end(), bytes.begin() + at,
                    [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

}  // namespace

bool HasPngSignature(std::span<const uint8_t> start) { return HasAt(start, 0, PngSignature); }

std::optional<std::string_view> ForeignFormat(std::span<const uint8_t> start, size_t size) {
  if (HasPngSignature(start)) return "a PNG image";
  // The full file size decides, not the length of start. A file beginning with "GI" (71 and 73)
  // passes as a picture at exactly 2 + 71 * 73 = 5185 bytes.
  if (start.size() >= 2 && size == 2 + size_t{start[0]} * start[1]) return std::nullopt;
  for (const Signature& s : Signatures) {
    if (HasAt(start, 0, s.start) && HasAt(start, s.laterAt, s.later)) return s.what;
  }
  return std::nullopt;
}

}  // namespace zorva
