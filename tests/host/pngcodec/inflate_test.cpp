// The codec's inflate against zlib's deflate at every level (stored, fixed and dynamic
// blocks), and its deflate against zlib's inflate; damaged and cut streams are refused, and no
// stream gives more than its limit.
#include "host/pngcodec/inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "host/pngcodec/checksums.h"
#include "host/pngcodec/deflate.h"
#include "support/png_maker.h"

namespace zorva {
namespace {

using pngcodec::Inflate;
using pngcodec::InflateStatus;

struct Data {
  const char* name;
  std::vector<uint8_t> bytes;
};

std::vector<Data> Inputs() {
  std::mt19937 random(11);
  std::vector<uint8_t> noise(70000), fewSymbols(50000), farRepeat(70000), text;
  for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
  for (uint8_t& b : fewSymbols) b = static_cast<uint8_t>(random() % 5);
  // A block of noise, then the same block again 32768 bytes later: the longest distance.
  for (size_t i = 0; i < farRepeat.size(); ++i)
    farRepeat[i] = i < 32768 ? static_cast<uint8_t>(random()) : farRepeat[i - 32768];
  for (int i = 0; i < 3000; ++i) text.push_back(static_cast<uint8_t>("the pixel editor "[i % 17]));
  return {{"empty", {}},    {"one_byte", {42}},          {"zeros", std::vector<uint8_t>(100000, 0)},
          {"noise", noise}, {"few_symbols", fewSymbols}, {"far_repeat", farRepeat},
          {"text", text}};
}

TEST(PngCodecInflate, InflatesWhatZlibDeflatesAtEveryLevel) {
  for (const Data& d : Inputs()) {
    for (const int level : {0, 1, 6, 9}) {
      SCOPED_TRACE(std::string(d.name) + " level " + std::to_string(level));
      std::vector<uint8_t> out;
      const auto result = Inflate(testing::Compress(d.bytes, level), d.bytes.size(), &out);
      EXPECT_EQ(result.status, InflateStatus::Done) << result.message;
      EXPECT_EQ(out, d.bytes);
    }
  }
}

TEST(PngCodecDeflate, IsInflatedByZlibToTheSameBytes) {
  for (const Data& d : Inputs()) {
    SCOPED_TRACE(d.name);
    const std::vector<uint8_t> stream = pngcodec::Deflate(d.bytes);
    std::vector<uint8_t> out(d.bytes.size() + 1);
    uLongf size = out.size();
    ASSERT_EQ(uncompress(out.data(), &size, stream.data(), stream.size()), Z_OK);
    out.resize(size);
    EXPECT_EQ(out, d.bytes);
  }
}

TEST(PngCodecInflate, StopsOneByteShortOfWhatTheStreamWouldGive) {
  const std::vector<uint8_t> bytes(5000, 7);
  for (const int level : {0, 9}) {
    std::vector<uint8_t> out;
    EXPECT_EQ(Inflate(testing::Compress(bytes, level), 4999, &out).status,
              InflateStatus::Overflows);
    EXPECT_EQ(out.size(), 4999u);
  }
  // Sixteen MiB of zeros cost no more than the limit.
  std::vector<uint8_t> out;
  EXPECT_EQ(Inflate(testing::ZerosStream(16), 1000, &out).status, InflateStatus::Overflows);
  EXPECT_EQ(out.size(), 1000u);
}

// zlib's verdict on a stream: whole (and what it gives), or not.
bool ZlibInflates(const std::vector<uint8_t>& stream, size_t limit, std::vector<uint8_t>* out) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  out->assign(limit + 1, 0);
  z.next_in = const_cast<Bytef*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  z.next_out = out->data();
  z.avail_out = static_cast<uInt>(out->size());
  const int status = inflate(&z, Z_FINISH);
  out->resize(out->size() - z.avail_out);
  inflateEnd(&z);
  return status == Z_STREAM_END && out->size() <= limit;
}

// Cut anywhere before its last byte a stream is never whole; with any bit changed it is taken
// exactly when zlib takes it (a padding bit changes nothing), and then gives what zlib gives.
TEST(PngCodecInflate, RefusesEveryCutAndAgreesWithZlibOnEveryChangedBit) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 600; ++i) bytes.push_back(static_cast<uint8_t>(i * i % 13));
  int refused = 0;
  for (const int level : {0, 1, 9}) {
    SCOPED_TRACE(level);
    const std::vector<uint8_t> stream = testing::Compress(bytes, level);
    for (size_t size = 0; size < stream.size(); ++size) {
      std::vector<uint8_t> out;
      const auto result =
          Inflate(std::span<const uint8_t>(stream.data(), size), bytes.size(), &out);
      EXPECT_NE(result.status, InflateStatus::Done) << size;
    }
    for (size_t at = 0; at < stream.size(); ++at) {
      for (int bit = 0; bit < 8; ++bit) {
        std::vector<uint8_t> changed = stream;
        changed[at] = static_cast<uint8_t>(changed[at] ^ 1 << bit);
        std::vector<uint8_t> ours, zlibs;
        const bool whole = Inflate(changed, bytes.size(), &ours).status == InflateStatus::Done;
        EXPECT_EQ(whole, ZlibInflates(changed, bytes.size(), &zlibs)) << at << " bit " << bit;
        if (whole) {
          EXPECT_EQ(ours, zlibs);
        }
        EXPECT_LE(ours.size(), bytes.size());
        refused += !whole;
      }
    }
  }
  EXPECT_GT(refused, 1000);
}

TEST(PngCodecInflate, SaysWhatIsWrongInZlibsWords) {
  struct Case {
    const char* name;
    std::vector<uint8_t> stream;
    const char* message;
  };
  std::vector<uint8_t> badCheck = testing::Compress({1, 2, 3});
  badCheck.back() ^= 1;
  const std::vector<Case> cases = {
      {"header", {0x78, 0x00, 0x03, 0x00}, "incorrect header check"},
      {"method", {0x77, 0x85, 0x03, 0x00}, "unknown compression method"},
      {"block_type", {0x78, 0x01, 0x07}, "invalid block type"},
      {"stored_lengths",
       {0x78, 0x01, 0x01, 0x05, 0x00, 0x00, 0x00},
       "invalid stored block lengths"},
      // A fixed block whose first code is a match, with nothing before it to copy.
      {"too_far_back", {0x78, 0x01, 0x03, 0x02}, "invalid distance too far back"},
      {"checksum", badCheck, "incorrect data check"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> out;
    const auto result = Inflate(c.stream, 100, &out);
    EXPECT_EQ(result.status, InflateStatus::Broken);
    EXPECT_EQ(result.message, c.message);
    // zlib refuses it with the same words.
    z_stream z{};
    ASSERT_EQ(inflateInit(&z), Z_OK);
    std::vector<uint8_t> scratch(100);
    z.next_in = const_cast<Bytef*>(c.stream.data());
    z.avail_in = static_cast<uInt>(c.stream.size());
    z.next_out = scratch.data();
    z.avail_out = static_cast<uInt>(scratch.size());
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_DATA_ERROR);
    EXPECT_STREQ(z.msg, c.message);
    inflateEnd(&z);
  }
}

TEST(PngCodecChecksums, AgreeWithZlib) {
  for (const Data& d : Inputs()) {
    SCOPED_TRACE(d.name);
    EXPECT_EQ(pngcodec::Crc32(d.bytes),
              crc32(0, d.bytes.data(), static_cast<uInt>(d.bytes.size())));
    EXPECT_EQ(pngcodec::Adler32(d.bytes),
              adler32(1, d.bytes.data(), static_cast<uInt>(d.bytes.size())));
  }
}

}  // namespace
}  // namespace zorva
