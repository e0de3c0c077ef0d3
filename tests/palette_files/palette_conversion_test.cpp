// --convert-palette's work over an in-memory disk: the formats it picks, what it keeps, and that
// a failure writes nothing.
#include <gtest/gtest.h>

#include "palette_files/palette_file_io.h"
#include "palette_test_files.h"
#include "support/memory_files.h"

namespace zorva::testing {
namespace {

// Every test puts source files on the in-memory disk, runs ConvertPaletteFile through Convert and
// compares the disk's content with exact text or bytes. Conversions are chained, one's output
// being the next one's input, so their order matters and ASSERT_TRUE stops a test whose next step
// would lack its file. Convert clears the message first, so an error belongs to the latest call.
class ConvertPalette : public ::testing::Test {
 protected:
  bool Convert(const std::string& in, const std::string& out,
               std::optional<PaletteFormat> format = std::nullopt) {
    error.clear();
    return ConvertPaletteFile(files, {in, out, format}, &error);
  }
  MemoryFiles files;
  std::string error;
};

TEST_F(ConvertPalette, WritesTheFormatTheNameOrTheOptionAsks) {
  files.Put("in.gpl", "GIMP Palette\n255 0 0 Red\n0 0 255 Blue\n");
  ASSERT_TRUE(Convert("in.gpl", "out.hex")) << error;
  EXPECT_EQ(files.Text("out.hex"), "ff0000\n0000ff\n");
  ASSERT_TRUE(Convert("out.hex", "out.pal", PaletteFormat::Jasc)) << error;
  EXPECT_EQ(files.Text("out.pal"), "JASC-PAL\r\n0100\r\n2\r\n255 0 0\r\n0 0 255\r\n");
  // A .pal name without the option is the editor's raw file: two colours, then black.
  ASSERT_TRUE(Convert("out.pal", "RAW.PAL")) << error;
  // The second colour, blue, has its third component at byte 3 * 1 + 2 = 5; 255 narrows to 63.
  MemoryFiles::Bytes raw(768, 0);
  raw[0] = 63;
  raw[5] = 63;
  EXPECT_EQ(files.Get("RAW.PAL"), raw);
}

TEST_F(ConvertPalette, ARawFileComesThroughByteForByte) {
  MemoryFiles::Bytes raw(768);
  // % 64 keeps each byte within 6 bits, where widening to 8 bits and narrowing back loses nothing.
  for (int i = 0; i < 768; ++i) raw[i] = static_cast<uint8_t>(i * 5 % 64);
  files.Put("A.PAL", raw);
  ASSERT_TRUE(Convert("A.PAL", "a.act")) << error;
  ASSERT_TRUE(Convert("a.act", "B.PAL")) << error;
  EXPECT_EQ(files.Get("B.PAL"), raw);
}

TEST_F(ConvertPalette, AFailureWritesNothing) {
  files.Put("bad.gpl", "GIMP Palette\n1 2\n");
  // Exists beforehand, so a failed conversion that emptied or replaced its output would show.
  files.Put("old.hex", "123456\n");
  files.Put("good.hex", "abcdef\n");
  EXPECT_FALSE(Convert("bad.gpl", "old.hex"));
  EXPECT_EQ(error,
            "bad.gpl is a GIMP palette whose line 2 is not a colour: red, green and blue "
            "from 0 to 255, then a name if any");
  EXPECT_FALSE(Convert("missing.gpl", "old.hex"));
  EXPECT_EQ(error, "cannot read missing.gpl: file not found");
  EXPECT_FALSE(Convert("good.hex", "good.hex"));
  EXPECT_EQ(error, "good.hex is also the input; choose another name for the output");
  // The input is good and the names differ, so only this fault can fail the last conversion.
  files.faults.commit = true;
  EXPECT_FALSE(Convert("good.hex", "old.hex"));
  EXPECT_EQ(files.Text("old.hex"), "123456\n");
  EXPECT_EQ(files.Text("good.hex"), "abcdef\n");
}

}  // namespace
}  // namespace zorva::testing
