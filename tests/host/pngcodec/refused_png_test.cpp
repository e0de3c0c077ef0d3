// Files the codec must refuse, or take, as the desktop's libpng reader does: damaged, cut short,
// oversized and odd ones. Refused with the same words where the fault is the same; where
// libpng's own message has other words, both still say which part of the file is wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/palette/cube_palette.h"
#include "host/png/png_image_formats.h"
#include "host/pngcodec/codec_image_formats.h"
#include "support/png_maker.h"

namespace zorva {
namespace {

using testing::AppendChunk;
using testing::Compress;
using testing::HeaderData;
using testing::PngAround;
using testing::PngSignature;

struct Verdict {
  bool read = false;
  std::string problem;
  ImportedPicture picture;
};

// Both readers are handed the same cube palette, because pixels that are not indexed are matched
// to the current palette and could not be compared otherwise. A fresh Verdict per call keeps one
// file's picture or message from showing up in the next.
Verdict ReadWith(const ImageFormats& formats, const std::vector<uint8_t>& file) {
  Verdict v;
  v.read = formats.ReadPng(file, CubePalette(), &v.picture, &v.problem);
  return v;
}

// A 3x2 8-bit grey image's filtered rows.
std::vector<uint8_t> GreyRows() { return {0, 1, 2, 3, 0, 4, 5, 6}; }

std::vector<uint8_t> GreyFile() {
  return PngAround(HeaderData(3, 2, 8, PNG_COLOR_TYPE_GRAY), Compress(GreyRows()));
}

// The file with one chunk's bytes put in before IEND.
std::vector<uint8_t> WithChunkBeforeEnd(std::vector<uint8_t> file, const char* type,
                                        const std::vector<uint8_t>& data) {
  std::vector<uint8_t> chunk;
  AppendChunk(&chunk, type, data);
  // An empty IEND takes 12 bytes: 4 of length, 4 of type, none of data and 4 of CRC. The file
  // passed in must therefore end with exactly that chunk, or the new one lands inside another.
  file.insert(file.end() - 12, chunk.begin(), chunk.end());
  return file;
}

struct RefusedCase {
  const char* name;
  std::vector<uint8_t> file;
  bool read;  // both take it and give the same picture; else both refuse it in the same words
};

// The offsets below rely on GreyFile being an 8-byte signature, a 25-byte IHDR chunk, one IDAT and
// the 12-byte IEND.
std::vector<RefusedCase> RefusedCases() {
  std::vector<uint8_t> badHeaderCrc = GreyFile();
  // 8 bytes of signature, 8 of chunk length and type and 13 of header data make 29, the first byte
  // of IHDR's CRC. The header fields themselves stay valid.
  badHeaderCrc[8 + 8 + 13] ^= 1;
  std::vector<uint8_t> badDataCrc = GreyFile();
  // Stepping back over IEND and one byte more gives the last byte of IDAT's CRC, so the compressed
  // data is still whole.
  badDataCrc[badDataCrc.size() - 12 - 1] ^= 1;
  std::vector<uint8_t> badFilter = GreyRows();
  // Index 4 is the second row's filter byte, after the first row's filter and three pixels. PNG
  // defines filters 0 to 4, so 5 is the first undefined one.
  badFilter[4] = 5;
  std::vector<uint8_t> badCheck = Compress(GreyRows());
  // A zlib stream ends with its Adler-32 checksum, so this spoils the checksum while the pixels
  // still inflate correctly.
  badCheck.back() ^= 1;
  std::vector<uint8_t> badStream = Compress(GreyRows());
  // The low four bits of a zlib stream's first byte name the compression method. Here they are 7,
  // where deflate is 8.
  badStream[0] = 0x77;
  std::vector<uint8_t> noChecksum = Compress(GreyRows());
  // Drops just the 4-byte Adler-32, leaving the deflate data complete.
  noChecksum.resize(noChecksum.size() - 4);
  std::vector<uint8_t> noEnd = GreyFile();
  // Removes IEND exactly, so the file stops on a chunk boundary with all its pixels present.
  noEnd.resize(noEnd.size() - 12);
  std::vector<uint8_t> dataFirst = PngSignature();
  AppendChunk(&dataFirst, "IDAT", Compress(GreyRows()));
  AppendChunk(&dataFirst, "IEND", {});
  std::vector<uint8_t> noPalette = PngSignature();
  AppendChunk(&noPalette, "IHDR", HeaderData(3, 2, 8, PNG_COLOR_TYPE_PALETTE));
  AppendChunk(&noPalette, "IDAT", Compress(GreyRows()));
  AppendChunk(&noPalette, "IEND", {});
  // A 1-bit image with a palette of four entries: only two can be indexed.
  std::vector<uint8_t> longPalette = PngSignature();
  AppendChunk(&longPalette, "IHDR", HeaderData(3, 1, 1, PNG_COLOR_TYPE_PALETTE));
  AppendChunk(&longPalette, "PLTE", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  // After filter byte 0, the top three bits are the pixels 0, 1, 0. They use both entries a 1-bit
  // image can reach and never the two surplus ones.
  AppendChunk(&longPalette, "IDAT", Compress({0, 0b0100'0000}));
  AppendChunk(&longPalette, "IEND", {});
  std::vector<uint8_t> emptyPalette = PngSignature();
  AppendChunk(&emptyPalette, "IHDR", HeaderData(3, 1, 8, PNG_COLOR_TYPE_PALETTE));
  // A length of zero is still a multiple of three, so this is a different case from the four-byte
  // palette below.
  AppendChunk(&emptyPalette, "PLTE", {});
  AppendChunk(&emptyPalette, "IDAT", Compress({0, 0, 0, 0}));
  AppendChunk(&emptyPalette, "IEND", {});
  std::vector<uint8_t> badText = WithChunkBeforeEnd(GreyFile(), "tEXt", {'a', 0, 'b'});
  // The text chunk now sits right before IEND, so this byte is the last of its CRC, not of IDAT's
  // as above. The chunk is ancillary, and the file is still expected to be read.
  badText[badText.size() - 12 - 1] ^= 1;
  std::vector<uint8_t> grey16Key = PngAround(HeaderData(1, 2, 16, PNG_COLOR_TYPE_GRAY),
                                             Compress({0, 0x12, 0x34, 0, 0x12, 0x35}));
  grey16Key = WithChunkBeforeEnd(grey16Key, "tRNS", {0x12, 0x34});
  std::vector<uint8_t> criticalFirst = PngSignature();
  AppendChunk(&criticalFirst, "IHDR", HeaderData(3, 2, 8, PNG_COLOR_TYPE_GRAY));
  // An upper-case first letter marks a chunk as critical, which a reader may not skip if it does
  // not know it. The table expects refusal here, before IDAT, but acceptance when the same type
  // comes after the data.
  AppendChunk(&criticalFirst, "ZZZZ", {1});
  AppendChunk(&criticalFirst, "IDAT", Compress(GreyRows()));
  AppendChunk(&criticalFirst, "IEND", {});
  std::vector<uint8_t> chunkFirst = PngSignature();
  AppendChunk(&chunkFirst, "zzZZ", {1});
  const std::vector<uint8_t> grey = GreyFile();
  // Skips the grey file's own signature, since chunkFirst already starts with one.
  chunkFirst.insert(chunkFirst.end(), grey.begin() + 8, grey.end());
  std::vector<uint8_t> twoPalettes = PngSignature();
  AppendChunk(&twoPalettes, "IHDR", HeaderData(3, 1, 8, PNG_COLOR_TYPE_PALETTE));
  AppendChunk(&twoPalettes, "PLTE", {1, 2, 3});
  AppendChunk(&twoPalettes, "PLTE", {1, 2, 3});
  AppendChunk(&twoPalettes, "IDAT", Compress({0, 0, 0, 0}));
  AppendChunk(&twoPalettes, "IEND", {});
  std::vector<uint8_t> oddPalette = PngSignature();
  AppendChunk(&oddPalette, "IHDR", HeaderData(3, 1, 8, PNG_COLOR_TYPE_PALETTE));
  // Palette entries are three bytes each, so four bytes cannot be split into whole colours.
  AppendChunk(&oddPalette, "PLTE", {1, 2, 3, 4});
  AppendChunk(&oddPalette, "IDAT", Compress({0, 0, 0, 0}));
  AppendChunk(&oddPalette, "IEND", {});
  std::vector<uint8_t> twelveBytes = HeaderData(3, 2, 8, PNG_COLOR_TYPE_GRAY);
  // The byte dropped is the last of the 13, the interlace method.
  twelveBytes.pop_back();
  std::vector<uint8_t> shortHeader = PngSignature();
  AppendChunk(&shortHeader, "IHDR", twelveBytes);
  AppendChunk(&shortHeader, "IDAT", Compress(GreyRows()));
  AppendChunk(&shortHeader, "IEND", {});
  std::vector<uint8_t> twoHeaders = WithChunkBeforeEnd(GreyFile(), "IHDR", HeaderData(3, 2, 8, 0));
  // Chunk types must be four letters. The lower-case first letter would otherwise make this an
  // ancillary chunk, which is accepted under the type zzZZ.
  std::vector<uint8_t> oddType = WithChunkBeforeEnd(GreyFile(), "zz1Z", {1});
  // The too wide and too high files carry complete data, so size is their only fault: 162 pixels
  // and a filter byte make 163 bytes, and 5000 rows of one pixel and one filter byte make 10000.
  return {
      {"two_palettes", twoPalettes, false},
      {"palette_of_four_bytes", oddPalette, false},
      {"short_header", shortHeader, false},
      {"two_headers", twoHeaders, false},
      {"chunk_type_with_a_digit", oddType, false},
      {"empty", {}, false},
      {"ancillary_chunk_before_header", chunkFirst, true},
      {"unknown_critical_chunk_before_data", criticalFirst, false},
      {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, false},
      {"too_wide",
       PngAround(HeaderData(162, 1, 8, PNG_COLOR_TYPE_GRAY), Compress(std::vector<uint8_t>(163))),
       false},
      {"too_high",
       PngAround(HeaderData(1, 5000, 8, PNG_COLOR_TYPE_GRAY),
                 Compress(std::vector<uint8_t>(10000))),
       false},
      {"too_much_data",
       PngAround(HeaderData(1, 1, 8, PNG_COLOR_TYPE_GRAY), std::vector<uint8_t>((16 << 20) + 1)),
       false},
      {"inflates_past_the_image",
       PngAround(HeaderData(3, 2, 8, PNG_COLOR_TYPE_GRAY), testing::ZerosStream(1)), false},
      {"not_enough_data",
       PngAround(HeaderData(3, 2, 8, PNG_COLOR_TYPE_GRAY), Compress({0, 1, 2, 3})), false},
      {"header_crc", badHeaderCrc, false},
      {"data_crc", badDataCrc, false},
      {"filter_type", PngAround(HeaderData(3, 2, 8, PNG_COLOR_TYPE_GRAY), Compress(badFilter)),
       false},
      {"stream_checksum", PngAround(HeaderData(3, 2, 8, PNG_COLOR_TYPE_GRAY), badCheck), false},
      {"stream_without_checksum", PngAround(HeaderData(3, 2, 8, PNG_COLOR_TYPE_GRAY), noChecksum),
       false},
      {"stream_header", PngAround(HeaderData(3, 2, 8, PNG_COLOR_TYPE_GRAY), badStream), false},
      {"no_end_chunk", noEnd, false},
      {"data_before_header", dataFirst, false},
      {"indexed_without_palette", noPalette, false},
      {"empty_palette", emptyPalette, false},
      {"depth_3", PngAround(HeaderData(3, 2, 3, PNG_COLOR_TYPE_GRAY), Compress(GreyRows())), false},
      {"colour_type_5", PngAround(HeaderData(3, 2, 8, 5), Compress(GreyRows())), false},
      {"rgb_depth_4", PngAround(HeaderData(3, 2, 4, PNG_COLOR_TYPE_RGB), Compress(GreyRows())),
       false},
      {"wider_than_libpng_takes",
       PngAround(HeaderData(1000001, 1, 8, PNG_COLOR_TYPE_GRAY), Compress(GreyRows())), false},
      {"width_past_31_bits",
       PngAround(HeaderData(0x80000000, 1, 8, PNG_COLOR_TYPE_GRAY), Compress(GreyRows())), false},
      {"zero_width", PngAround(HeaderData(0, 2, 8, PNG_COLOR_TYPE_GRAY), Compress(GreyRows())),
       false},
      {"unknown_critical_chunk_after_data", WithChunkBeforeEnd(GreyFile(), "ZZZZ", {1, 2}), true},
      {"unknown_ancillary_chunk", WithChunkBeforeEnd(GreyFile(), "zzZZ", {1, 2}), true},
      {"ancillary_crc", badText, true},
      {"palette_longer_than_the_depth", longPalette, true},
      {"grey16_key", grey16Key, true},
  };
}

// The desktop reader is checked against the table as well as the codec, so a wrong expectation in
// the table shows up as a failure too, instead of passing because both readers agree.
TEST(PngCodecRead, RefusesAndTakesTheFilesTheDesktopDoes) {
  const PngImageFormats desktop;
  const CodecImageFormats codec;
  for (const RefusedCase& c : RefusedCases()) {
    SCOPED_TRACE(c.name);
    const Verdict expected = ReadWith(desktop, c.file);
    const Verdict got = ReadWith(codec, c.file);
    EXPECT_EQ(expected.read, c.read) << expected.problem;
    EXPECT_EQ(got.read, c.read) << got.problem;
    // With a verdict other than the expected one, there may be no picture or message worth
    // comparing. Moving on avoids follow-up failures and still runs the remaining cases.
    if (expected.read != c.read || got.read != c.read) continue;
    if (c.read) {
      EXPECT_EQ(got.picture.width, expected.picture.width);
      EXPECT_EQ(got.picture.pixels, expected.picture.pixels);
      EXPECT_EQ(got.picture.palette, expected.picture.palette);
    } else {
      // The whole message must match, so changing the wording on one side alone fails here.
      EXPECT_EQ(got.problem, expected.problem);
    }
  }
}

// Cut anywhere, a file is refused by both, as a damaged one once its signature is whole.
TEST(PngCodecRead, RefusesEveryCutAsTheDesktopDoes) {
  const PngImageFormats desktop;
  const CodecImageFormats codec;
  // The second file has rows of 5 pixels x 3 channels x 2 bytes, 30 in all, and three rows make
  // the 90 bytes given.
  for (const std::vector<uint8_t>& whole :
       {GreyFile(), testing::MakePng(testing::Layout(5, 3, PNG_COLOR_TYPE_RGB, 16,
                                                     std::vector<uint8_t>(90, 9)))}) {
    // Sizes run from the empty file to one byte short of the whole, which is itself left out
    // because it would be read. The last 12 cuts have all the image data and lack only some or all
    // of IEND.
    for (size_t size = 0; size < whole.size(); ++size) {
      SCOPED_TRACE(size);
      const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(size));
      const Verdict expected = ReadWith(desktop, cut);
      const Verdict got = ReadWith(codec, cut);
      EXPECT_FALSE(expected.read);
      EXPECT_FALSE(got.read);
      // Compared at every length, so both readers must change from one message to another at the
      // same byte.
      EXPECT_EQ(got.problem, expected.problem);
    }
  }
}

}  // namespace
}  // namespace zorva
