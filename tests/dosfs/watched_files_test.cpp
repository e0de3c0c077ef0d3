/*
 * Wraps an in-memory store in WatchedFiles and records the content of PIC.SPR each time the
 * callback runs. The recorded list shows both how often the callback came and whether the new
 * content was already in place by then.
 */
#include "dosfs/watched_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/memory_files.h"

namespace dosfs {
namespace {

using zorva::testing::MemoryFiles;

// The callback sees the store as it is when told: it records what PIC.SPR then holds.
struct Watched {
  MemoryFiles store;
  std::vector<std::string> seen;
  // Declared last because it refers to the store and its callback uses the list, so both are built
  // before it and outlive it. The callback holds this, so a Watched must stay where it was made.
  WatchedFiles files{store, [this] { seen.push_back(store.Text("PIC.SPR")); }};

  bool Save(const std::string& text) {
    int error = error::None;
    auto out = files.Create("PIC.SPR", &error);
    return out && out->Write(reinterpret_cast<const uint8_t*>(text.data()), text.size()) &&
           out->Commit();
  }
};

TEST(WatchedFilesTest, TellsOnceEachWriteIsInPlace) {
  Watched w;
  ASSERT_TRUE(w.Save("one"));
  ASSERT_TRUE(w.Save("two"));
  EXPECT_EQ(w.seen, (std::vector<std::string>{"one", "two"}));
}

TEST(WatchedFilesTest, FailedAndAbandonedWritesTellNothing) {
  Watched w;
  w.store.faults.commit = true;
  EXPECT_FALSE(w.Save("full disk"));
  // Clearing the fault leaves the missing commit as the only reason for silence in the next step.
  w.store.faults = {};
  {
    int error = error::None;
    auto out = w.files.Create("PIC.SPR", &error);
    ASSERT_TRUE(out);
    out->Write(reinterpret_cast<const uint8_t*>("x"), 1);
  }  // destroyed uncommitted
  int error = error::None;
  EXPECT_EQ(w.files.Create("*.SPR", &error), nullptr);
  EXPECT_TRUE(w.seen.empty());
}

TEST(WatchedFilesTest, ARevertPutsTheOldContentBackAndTells) {
  Watched w;
  ASSERT_TRUE(w.Save("old"));
  int error = error::None;
  auto out = w.files.Create("PIC.SPR", &error);
  ASSERT_TRUE(out);
  out->Write(reinterpret_cast<const uint8_t*>("new"), 3);
  ASSERT_TRUE(out->CommitRevertibly());
  // A revert changes the file again, so it is told as a third event, with the old content already
  // back.
  ASSERT_TRUE(out->Revert());
  EXPECT_EQ(w.seen, (std::vector<std::string>{"old", "new", "old"}));
}

}  // namespace
}  // namespace dosfs
