#include "editor/files/foreign_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zorva {
namespace {

using namespace std::string_view_literals;

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// The first bytes of a real file of each kind (padded with zeros to 16 bytes), and what it is.
struct Kind {
  std::string_view start;
  const char* what;
};
// clang-format off
const Kind Kinds[] = {
    {"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"sv, "a PNG image"},
    {"GIF87a\x04\0\x04\0"sv,              "a GIF image"},
    {"GIF89a\x04\0\x04\0"sv,              "a GIF image"},
    {"\xFF\xD8\xFF\xE0\0\x10JFIF"sv,      "a JPEG image"},
    {"BM\x46\0\0\0\0\0"sv,                "a BMP image"},
    {"RIFF\x24\0\0\0WEBPVP8 "sv,          "a WebP image"},
    {"II*\0\x08\0\0\0"sv,                 "a TIFF image"},
    {"MM\0*\0\0\0\x08"sv,                 "a TIFF image"},
    {"8BPS\0\x01"sv,                      "a Photoshop image"},
    {"gimp xcf v011"sv,                   "a GIMP image"},
    {"qoif\0\0\0\x04"sv,                  "a QOI image"},
    {"%PDF-1.7\n"sv,                      "a PDF document"},
    {"%!PS-Adobe-3.0"sv,                  "a PostScript document"},
    {"\x7F" "ELF\x02\x01\x01"sv,          "an ELF program"},
    {"MZ\x90\0\x03\0"sv,                  "a DOS or Windows program"},
    {"PK\x03\x04\x14\0"sv,                "a ZIP archive"},
    {"PK\x05\x06\0\0"sv,                  "a ZIP archive"},
    {"\x1F\x8B\x08\0"sv,                  "a gzip file"},
    {"BZh91AY&SY"sv,                      "a bzip2 file"},
    {"\xFD" "7zXZ\0\0\x04"sv,             "an xz file"},
    {"\x28\xB5\x2F\xFD\x04\0"sv,          "a Zstandard file"},
    {"7z\xBC\xAF\x27\x1C\0\x04"sv,        "a 7-Zip archive"},
};
// clang-format on

// Every kind is told at any size but the one a picture file of its first two bytes has; that
// size makes it a picture file (a picture of 66x77 pixels starts with "BM"), except a PNG.
TEST(ForeignFormat, TellsEachKindUnlessItHasAPictureFilesSize) {
  for (const Kind& k : Kinds) {
    SCOPED_TRACE(k.what);
    std::vector<uint8_t> start = Bytes(k.start);
    start.resize(16, 0);
    const size_t pictureSize = 2 + size_t{start[0]} * start[1];
    for (const size_t size : {size_t{16}, pictureSize - 1, pictureSize + 1, size_t{1} << 30}) {
      const std::optional<std::string_view> format = ForeignFormat(start, size);
      ASSERT_TRUE(format.has_value()) << size;
      EXPECT_EQ(*format, k.what);
    }
    const std::optional<std::string_view> atPictureSize = ForeignFormat(start, pictureSize);
    if (std::string_view(k.what) == "a PNG image")
      EXPECT_EQ(atPictureSize, "a PNG image");
    else
      EXPECT_EQ(atPictureSize, std::nullopt) << "a picture file of that size";
  }
}

TEST(ForeignFormat, LeavesPictureFilesAndNearMissesAlone) {
  struct Case {
    std::string_view start;
    size_t size;
  };
  const Case cases[] = {
      {"\x03\x02\x01\x02\x03\x04\x05\x06"sv, 8},  // the worked example
      {"RIFF\x24\0\0\0WAVEfmt "sv, 100},          // a RIFF file that is no image
      {"\x89PNG\r\n\x1A"sv, 7},                   // seven bytes of a signature of eight
      {"GIF88a"sv, 100},
      {"B"sv, 1},
      {""sv, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start));
    EXPECT_EQ(ForeignFormat(Bytes(c.start), c.size), std::nullopt);
  }
  EXPECT_FALSE(HasPngSignature(Bytes("\x89PNG\r\n\x1A"sv)));
  EXPECT_TRUE(HasPngSignature(Bytes("\x89PNG\r\n\x1A\n"sv)));
}

}  // namespace
}  // namespace zorva
