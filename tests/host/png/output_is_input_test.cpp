// On real files a conversion's output is checked against its inputs by the file it would
// replace, once it is created: another spelling of an input, a link to it or a second link of
// the same file is refused, and nothing changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/files/dos_file_service.h"
#include "host/png/png_conversion.h"
#include "support/temp_dir.h"

namespace zorva {
namespace {

using ::testing::HasSubstr;

TEST(OutputIsInput, RefusedByTheFileItWouldReplace) {
  const char* const outputs[] = {"a.SPR", "soft.png", "hard.png"};
  for (const char* output : outputs) {
    testing::TempDir dir;
    dir.Put("A.spr", std::string("\x01\x01\x05", 3));
    std::filesystem::create_symlink("A.spr", dir.path() / "soft.png");
    ASSERT_EQ(::link((dir / "A.spr").c_str(), (dir / "hard.png").c_str()), 0);
    dosfs::DosFileService files;
    ConversionRequest request;
    request.input = dir / "a.spr";
    request.output = dir / output;
    const ConversionReport report = PictureToPng(files, request);
    EXPECT_FALSE(report.ok) << output;
    EXPECT_THAT(report.error, HasSubstr("is also an input")) << output;
    EXPECT_EQ(dir.Get("A.spr"), std::string("\x01\x01\x05", 3)) << output;
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"A.spr", "hard.png", "soft.png"})) << output;
  }
  // A new name beside them is written.
  testing::TempDir dir;
  dir.Put("A.spr", std::string("\x01\x01\x05", 3));
  dosfs::DosFileService files;
  ConversionRequest request;
  request.input = dir / "A.SPR";
  request.output = dir / "new.png";
  EXPECT_TRUE(PictureToPng(files, request).ok);
  EXPECT_TRUE(dir.Has("new.png"));
}

}  // namespace
}  // namespace zorva
