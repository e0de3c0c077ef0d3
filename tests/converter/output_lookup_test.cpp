// A wildcard run that writes its new output among its inputs reads the directory as often for
// three inputs as for three hundred: the output is looked up once, not once for each input.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "converter/converter.h"
#include "host/files/dos_file_service.h"
#include "support/directory_reads.h"
#include "support/temp_dir.h"

namespace datinc {
namespace {

using zorva::testing::CountingDirectoryReads;
using zorva::testing::DirectoryReads;
using zorva::testing::TempDir;

TEST(OutputLookUp, DirectoryPassesDoNotGrowWithTheInputs) {
  for (const char* output : {"ALL.INC", "ALL.BIN"}) {  // the second matches the wildcard
    int passesForFew = -1;
    for (int inputs : {3, 300}) {
      TempDir dir;
      for (int i = 0; i < inputs; ++i) dir.Put("f" + std::to_string(i) + ".bin", "x");
      DirectoryReads reads;
      dosfs::DosFileService files(CountingDirectoryReads(&reads));
      std::ostringstream out;
      ASSERT_EQ(RunConverter({dir / "*.BIN", dir / output}, files, out, "test"), 0) << out.str();
      const std::string written = dir.Get(output);
      EXPECT_NE(written.find("procedure f" + std::to_string(inputs - 1) + "bin;"),
                std::string::npos)
          << output;
      EXPECT_EQ(written.find("procedure ALL"), std::string::npos) << "the output read as input";
      // The search, the output's look-up for the same-file check and its creation.
      EXPECT_LE(reads.passes, 3) << output << ", " << inputs << " inputs";
      EXPECT_LE(reads.entries, reads.passes * (inputs + 3L)) << output;
      if (passesForFew < 0)
        passesForFew = reads.passes;
      else
        EXPECT_EQ(reads.passes, passesForFew) << output;
    }
  }
}

}  // namespace
}  // namespace datinc
