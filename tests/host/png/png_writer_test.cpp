#include "host/png/png_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/core/vga.h"
#include "host/files/dos_file_service.h"
#include "support/temp_dir.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A screen where every visible pixel, every hidden one and every DAC entry differs from its
// neighbours, with the unused top bits of the DAC bytes set on some entries.
Vga PatternedScreen() {
  Vga vga;
  for (int y = 0; y < SurfaceHeight; ++y) {
    for (int x = 0; x < SurfaceWidth; ++x) {
      vga.PutPixel(x, y, x < VisibleWidth ? static_cast<uint8_t>(x * 7 + y * 13) : 0xEE);
    }
  }
  for (int i = 0; i < 256; ++i) {
    vga.SetColour(static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3 + 1),
                  static_cast<uint8_t>(255 - i));
  }
  return vga;
}

struct ReadBack {
  bool ok = false;
  std::vector<uint8_t> indices;
  std::array<uint8_t, 768> palette{};
  int w = 0, h = 0;
  std::string error;
};

ReadBack Read(const std::string& path) {
  ReadBack r;
  r.ok = ReadIndexedPng(path, &r.indices, &r.palette, &r.w, &r.h, &r.error);
  return r;
}

// A screenshot saved as the programs save it: created through the file service, then written.
bool Save(const Vga& vga, const std::string& path, int* error = nullptr) {
  dosfs::DosFileService files;
  int dummy;
  int& e = error ? *error : dummy;
  std::unique_ptr<dosfs::OutputFile> out = files.Create(path, &e);
  if (!out) return false;
  const bool ok = WriteScreenPng(vga, *out);
  e = out->LastError();
  return ok;
}

uint32_t BigEndian32(const std::string& bytes, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 8 |
         static_cast<uint8_t>(bytes[at + 3]);
}

TEST(WriteScreenPng, WritesTheVisibleScreenWithTheDacAsPalette) {
  testing::TempDir dir;
  const Vga vga = PatternedScreen();
  ASSERT_TRUE(Save(vga, dir / "shot.png"));

  const ReadBack r = Read(dir / "shot.png");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.w, VisibleWidth);
  EXPECT_EQ(r.h, VisibleHeight);
  std::vector<uint8_t> visible;
  for (int y = 0; y < VisibleHeight; ++y) {
    for (int x = 0; x < VisibleWidth; ++x) visible.push_back(vga.GetPixel(x, y));
  }
  EXPECT_EQ(r.indices, visible);
  std::array<uint8_t, 768> expected{};
  for (int i = 0; i < 256; ++i) {
    expected[3 * i] = Widen6To8(vga.Dac(i).red);
    expected[3 * i + 1] = Widen6To8(vga.Dac(i).green);
    expected[3 * i + 2] = Widen6To8(vga.Dac(i).blue);
  }
  EXPECT_EQ(r.palette, expected);
  EXPECT_THAT(dir.Entries(), ElementsAre("shot.png"));
}

// Checked on the raw bytes, so that a reader sharing a fault with the writer cannot hide it.
TEST(WriteScreenPng, FileIsAnEightBitIndexedPngWithAFullPalette) {
  const std::vector<uint8_t> encoded = EncodeScreenPng(PatternedScreen());
  const std::string bytes(encoded.begin(), encoded.end());
  ASSERT_GT(bytes.size(), 33u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  EXPECT_EQ(BigEndian32(bytes, 16), 320u);
  EXPECT_EQ(BigEndian32(bytes, 20), 200u);
  EXPECT_EQ(bytes[24], 8) << "bit depth";
  EXPECT_EQ(bytes[25], 3) << "colour type";
  const size_t plte = bytes.find("PLTE");
  ASSERT_NE(plte, std::string::npos);
  EXPECT_EQ(BigEndian32(bytes, plte - 4), 768u);
}

TEST(WriteScreenPng, ReplacesAnOldFileWhole) {
  testing::TempDir dir;
  dir.Put("shot.png", std::string(100000, 'x'));  // longer than the new file
  ASSERT_TRUE(Save(PatternedScreen(), dir / "shot.png"));
  const ReadBack r = Read(dir / "shot.png");
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_LT(dir.Get("shot.png").size(), 100000u);
  EXPECT_THAT(dir.Entries(), ElementsAre("shot.png"));
}

// A file size limit makes the kernel refuse writes as a full disk would, without needing one.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of ending the process
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit saved_{};
  void (*old_handler_)(int) = nullptr;
};

// Two sizes of file: the patterned screen packs into under 2 KB, the noise screen needs about
// 64 KB. Either way the disk fills up on the way and the old file must stay.
TEST(WriteScreenPng, AFailedWriteKeepsTheOldFile) {
  Vga noise = PatternedScreen();
  uint32_t seed = 1;
  for (int y = 0; y < VisibleHeight; ++y) {
    for (int x = 0; x < VisibleWidth; ++x) {
      seed = seed * 1103515245u + 12345u;
      noise.PutPixel(x, y, static_cast<uint8_t>(seed >> 24));
    }
  }
  for (const Vga& screen : {PatternedScreen(), noise}) {
    testing::TempDir dir;
    dir.Put("shot.png", "old picture");
    int error = dosfs::error::None;
    bool written;
    {
      FileSizeLimit limit(1000);
      written = Save(screen, dir / "shot.png", &error);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(error, dosfs::error::DiskWrite);
    EXPECT_EQ(dir.Get("shot.png"), "old picture");
    EXPECT_THAT(dir.Entries(), ElementsAre("shot.png"));
  }
}

TEST(ReadIndexedPng, RejectsFilesItCannotReadWithAReason) {
  testing::TempDir dir;
  ASSERT_TRUE(Save(PatternedScreen(), dir / "good.png"));
  const std::string good = dir.Get("good.png");
  dir.Put("truncated.png", good.substr(0, good.size() / 2));
  dir.Put("text.png", "this is not a picture");
  // A true-colour PNG is a valid file, but has no indices to give.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 4;
  image.height = 2;
  image.format = PNG_FORMAT_RGB;
  const std::vector<uint8_t> rgb(4 * 2 * 3, 0x80);
  ASSERT_TRUE(
      png_image_write_to_file(&image, (dir / "rgb.png").c_str(), 0, rgb.data(), 0, nullptr));

  for (const char* name : {"truncated.png", "text.png", "rgb.png", "missing.png"}) {
    const ReadBack r = Read(dir / name);
    EXPECT_FALSE(r.ok) << name;
    EXPECT_THAT(r.error, HasSubstr(name));
  }
}

// The DAC holds 6 bits per component; spreading them over 8 bits copies the top two bits into
// the bottom two, so 0 stays black, 63 becomes full 255, and every value lands within one step
// of the exact scale v * 255 / 63.
TEST(Widen6To8, MatchesTheFormulaForEveryInput) {
  for (int v = 0; v < 64; ++v) {
    const int wide = Widen6To8(static_cast<uint8_t>(v));
    EXPECT_EQ(wide, v * 4 + v / 16) << v;
    EXPECT_LT(std::abs(wide * 63 - v * 255), 63) << v;
  }
  EXPECT_EQ(Widen6To8(0), 0);
  EXPECT_EQ(Widen6To8(63), 255);
  // The top two bits of a DAC byte are not part of the colour.
  for (int v = 64; v < 256; ++v) {
    EXPECT_EQ(Widen6To8(static_cast<uint8_t>(v)), Widen6To8(static_cast<uint8_t>(v & 63))) << v;
  }
}

}  // namespace
}  // namespace zorva
