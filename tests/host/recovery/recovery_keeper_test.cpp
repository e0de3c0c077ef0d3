// When the keeper writes the record: a moment after input, only while work is unsaved and the
// record does not hold it yet, never with nothing happening; and when the record goes.
#include "host/recovery/recovery_keeper.h"

#include <gtest/gtest.h>

#include "editor/core/saved_content.h"
#include "editor/files/palette_file.h"
#include "editor/files/picture_file.h"
#include "editor/files/recovery_record.h"
#include "host/recovery/recovery_fixture.h"

namespace zorva::testing {
namespace {

using recovery::KeepDelayMs;
using recovery::RecoveryKeeper;
using recovery::RunRecord;

class KeeperTest : public RecoveryTest {
 protected:
  KeeperTest()
      : keeper(e(), std::make_unique<RunRecord>(Directory(), "run"), false,
               {[this] { return now; }, [] { return int64_t{1766300000}; }}) {}

  std::string Record() const { return Directory() + "/run.recovery"; }
  bool HasRecord() const { return Mode(Record()) != 0; }
  // Input, then the sleeps that follow until the keeper has nothing more to do.
  void InputThenIdle() {
    int wait = keeper.Idle(true);
    while (wait >= 0) {
      now += wait;
      wait = keeper.Idle(false);
    }
  }

  int64_t now = 1000;
  RecoveryKeeper keeper;
};

TEST_F(KeeperTest, WritesUnsavedWorkAMomentAfterInputAndNeverWithoutIt) {
  EXPECT_LT(keeper.Idle(false), 0);  // nothing happened: sleep for good
  e().Image.at(3, 4) = 12;
  EXPECT_EQ(keeper.Idle(true), KeepDelayMs);
  now += KeepDelayMs - 1;
  EXPECT_EQ(keeper.Idle(false), 1);
  EXPECT_FALSE(HasRecord());
  now += 1;
  EXPECT_LT(keeper.Idle(false), 0);
  ASSERT_TRUE(HasRecord());
  EXPECT_EQ(Mode(Record()), 0600u);
  EXPECT_EQ(Mode(Directory()), 0700u);
  const std::string bytes = dir.Get("state/zorva/run.recovery");
  const auto summary = ReadRecoverySummary(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->writtenAt, 1766300000);

  // Input that changes nothing (here: none at all) writes nothing.
  const ino_t first = Inode(Record());
  InputThenIdle();
  EXPECT_EQ(Inode(Record()), first);
  EXPECT_LT(keeper.Idle(false), 0);
  // A change is written again, whole.
  e().CursorX = 5;
  InputThenIdle();
  EXPECT_NE(Inode(Record()), first);
}

TEST_F(KeeperTest, AFlurryOfInputWaitsForNoMoreThanTheDelay) {
  e().Image.at(0, 0) = 1;
  keeper.Idle(true);
  for (int i = 0; i < 10; ++i) {  // a key every 100 ms goes on for a second
    now += 100;
    e().Image.at(i, 1) = 1;
    keeper.Idle(true);
    if (now - 1000 >= KeepDelayMs) {
      EXPECT_TRUE(HasRecord()) << "at " << now - 1000 << " ms";
    }
  }
}

TEST_F(KeeperTest, NoRecordWhileNothingIsUnsaved) {
  e().CursorX = 7;
  e().Zoom = 3;
  InputThenIdle();
  EXPECT_FALSE(HasRecord());
  EXPECT_EQ(Mode(Directory()), 0u);  // not even the directory
}

TEST_F(KeeperTest, TheRecordGoesOnceEverythingIsSaved) {
  e().Image.at(1, 1) = 3;
  e().Palette[0] = 9;
  InputThenIdle();
  ASSERT_TRUE(HasRecord());
  ASSERT_TRUE(SavePicture(e(), "A.SPR", FormNone));
  InputThenIdle();
  EXPECT_TRUE(HasRecord()) << "the palette is still unsaved";
  SavePalette(e(), "A.PAL");
  InputThenIdle();
  EXPECT_FALSE(HasRecord());
}

TEST_F(KeeperTest, EndingWritesAtOnce) {
  e().Image.at(1, 1) = 3;
  keeper.Idle(true);
  keeper.Ending();
  EXPECT_TRUE(HasRecord());
}

struct End {
  const char* what;
  bool quitConfirmed, pictureUnsaved, paletteUnsaved;
  bool kept;
};
void PrintTo(const End& c, std::ostream* os) { *os << c.what; }

class KeeperEndTest : public KeeperTest, public ::testing::WithParamInterface<End> {};

TEST_P(KeeperEndTest, KeepsTheRecordOnlyForWorkTheUserDidNotGiveUp) {
  const End& c = GetParam();
  e().Image.at(1, 1) = 3;
  InputThenIdle();
  ASSERT_TRUE(HasRecord());
  if (!c.pictureUnsaved) MarkPictureSaved(e());
  if (c.paletteUnsaved) e().Palette[4] = 1;
  e().quitConfirmed = c.quitConfirmed;
  keeper.RunEnded();
  EXPECT_EQ(HasRecord(), c.kept);
  if (c.kept) {
    // Up to date, with the change made after the last write.
    std::vector<uint8_t> bytes;
    std::string why;
    ASSERT_TRUE(recovery::ReadRecord(Record(), &bytes, &why));
    EXPECT_TRUE(bytes == RecoveryBytes(e(), 1766300000));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, KeeperEndTest,
    ::testing::Values(End{"quit without saving, said yes", true, true, true, false},
                      End{"everything saved", false, false, false, false},
                      End{"picture saved and left, palette changed", false, false, true, true},
                      End{"ended with the picture unsaved", false, true, false, true}));

}  // namespace
}  // namespace zorva::testing
