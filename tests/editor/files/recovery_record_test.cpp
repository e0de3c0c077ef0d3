// The recovery file's record: a run cut off while it waits for a key and continued from its
// record must end exactly as the run that went on, whatever was under way (a palette editor
// visit, an armed mode, a disc series, the random generator); a damaged record is refused.
#include "editor/files/recovery_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "editor/core/editor.h"
#include "editor/core/tracked_state.h"
#include "editor/device/scan_codes.h"
#include "editor/session/editor_loop.h"
#include "editor/session/startup.h"
#include "support/memory_files.h"
#include "support/screen_match.h"
#include "support/test_host.h"

namespace zorva::testing {
namespace {

struct Key3 {
  uint8_t ch, scan, flags = 0;
};

// A host that, when the input runs out, keeps the record the editor would write at that wait.
class RecordingHost : public TestHost {
 public:
  KeyPair ReadKey() override {
    Capture();
    return TestHost::ReadKey();
  }
  void WaitForKey() override {
    Capture();
    TestHost::WaitForKey();
  }
  const Editor* editor = nullptr;
  std::vector<uint8_t> record;

 private:
  void Capture() {
    if (keys.empty() && editor) record = RecoveryBytes(*editor, 0);
  }
};

// One editor with its own host and files.
struct EditorRun {
  RecordingHost host;
  MemoryFiles files;
  std::unique_ptr<Editor> e = std::make_unique<Editor>(host, files);
  EditorRun() { host.editor = e.get(); }
  void Type(const std::vector<Key3>& keys) {
    for (const Key3& k : keys) host.Type(k.ch, k.scan, k.flags);
  }
  template <typename Body>
  void UntilInputEnds(Body body) {
    try {
      body();
    } catch (const HostInputEnded&) {
    }
  }
};

struct RecordCase {
  const char* what;
  std::vector<Key3> before;  // typed before the run is cut off
  std::vector<Key3> after;   // typed after
};
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.what; }

constexpr uint8_t Shift = shift_flag::LeftShift;
const Key3 Right{0, scan::Right}, Down{0, scan::Down}, Mark{0, scan::F5};

// clang-format off
const RecordCase Cases[] = {
    {"dots and the undo snapshot",
     {{'x', scan::X}, Right, {'x', scan::X}, {0, scan::ShiftF2}}, {{0, scan::F2}}},
    {"the random generator carries on",
     {Mark, Right, Right, Right, Down, Down, {0, scan::AltF5}}, {{0, scan::AltF5}}},
    {"a disc series carries on",
     {Mark, Right, Right, Right, Right, Down, Down, Down, Down, {0, scan::AltF9}},
     {{0, scan::AltF9}, {0, scan::AltF9}}},
    {"an armed insert mode",
     {{'x', scan::X}, {0, scan::Ins}}, {{'h', scan::H}}},
    {"a block marked and copied",
     {Mark, Right, Down, {'x', scan::X}, {'C', scan::C, Shift}}, {Right, Right, {'V', scan::V, Shift}}},
    {"the spare picture",
     {{'x', scan::X}, {'@', scan::Digit2, Shift}, {0, scan::ShiftF2}}, {{'#', scan::Digit3, Shift}}},
    {"a palette editor visit with a copied row",
     {{ch::Tab, scan::Tab}, {0, scan::Del}, {0, scan::F6}, Down},
     {{0, scan::Ins}, Right, {ch::Tab, scan::Tab}}},
    {"an Alt-C visit, which recolours when it ends",
     {{'x', scan::X}, {0, scan::AltC}, Right, Right},
     {{ch::Enter, scan::Enter}, Down, {'x', scan::X}}},
    {"a ramp built in the palette editor",
     {{ch::Tab, scan::Tab}, {'1', scan::Digit1}, {'1', scan::Digit1}},
     {{ch::Enter, scan::Enter}, {'x', scan::X}}},
    {"the user's palette shown again",
     {{'w', scan::W}, {'x', scan::X}}, {{'w', scan::W}}},
    {"the undo history, with a step undone",
     {{'x', scan::X}, Right, {'w', scan::W}, {0, scan::ShiftF2}, {ch::CtrlZ, scan::Z}},
     {{ch::CtrlZ, scan::Z}, {ch::CtrlZ, scan::Z}, {ch::CtrlY, scan::Y}}},
    {"a held key's step that goes on growing",
     {{'x', scan::X}, Right, {0, scan::F7}, {0, scan::F7}}, {{0, scan::F7}, {ch::CtrlZ, scan::Z}}},
};
// clang-format on

class ContinuedRunTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ContinuedRunTest, EndsAsTheRunThatWentOn) {
  const RecordCase& c = GetParam();
  EditorRun whole;
  whole.Type(c.before);
  whole.Type(c.after);
  whole.UntilInputEnds([&] {
    StartEditor(*whole.e, {});
    EditorLoop(*whole.e);
  });

  EditorRun cut;
  cut.Type(c.before);
  cut.UntilInputEnds([&] {
    StartEditor(*cut.e, {});
    EditorLoop(*cut.e);
  });
  ASSERT_FALSE(cut.host.record.empty());

  EditorRun continued;
  std::optional<PaletteEditorCall> call;
  std::string why;
  ASSERT_TRUE(RestoreRecovery(cut.host.record, *continued.e, &call, &why)) << why;
  // The record is the whole state: written again, it is the same bytes. (Compared as a whole:
  // a failure would print a hundred kilobytes.)
  continued.e->openPaletteCall = call ? &*call : nullptr;
  EXPECT_TRUE(RecoveryBytes(*continued.e, 0) == cut.host.record);
  continued.e->openPaletteCall = nullptr;
  continued.Type(c.after);
  continued.UntilInputEnds([&] {
    StartRecoveredEditor(*continued.e);
    ContinueEditorLoop(*continued.e, call);
  });
  ASSERT_FALSE(continued.host.record.empty());
  EXPECT_TRUE(continued.host.record == whole.host.record);
  EXPECT_TRUE(SameScreen(continued.e->vga, whole.e->vga));
}

INSTANTIATE_TEST_SUITE_P(Cases, ContinuedRunTest, ::testing::ValuesIn(Cases));

// A record with one thing wrong, and why it must be refused.
struct Damage {
  const char* what;
  std::function<void(Editor&)> state;                // a state no running editor has
  std::function<void(std::vector<uint8_t>&)> bytes;  // or bytes changed after writing
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

const Damage Damages[] = {
    {"a flipped bit", {}, [](std::vector<uint8_t>& b) { b[b.size() / 2] ^= 4; }},
    {"cut short", {}, [](std::vector<uint8_t>& b) { b.resize(b.size() - 100); }},
    {"another program's file", {}, [](std::vector<uint8_t>& b) { b[0] = 'Z'; }},
    {"empty", {}, [](std::vector<uint8_t>& b) { b.clear(); }},
    {"a picture wider than the buffer", [](Editor& e) { e.ImageWidth = MaxSide + 1; }, {}},
    {"a picture of no rows", [](Editor& e) { e.ImageHeight = 0; }, {}},
    {"the cursor off the picture", [](Editor& e) { e.CursorX = e.ImageWidth; }, {}},
    {"zoom 10", [](Editor& e) { e.Zoom = 10; }, {}},
    {"a mark outside the buffer", [](Editor& e) { e.MarkY = -1; }, {}},
    {"a block the wrong way round",
     [](Editor& e) {
       e.Block = {5, 0, 4, 0};
     },
     {}},
    {"insert and delete mode at once", [](Editor& e) { e.InsertMode = e.DeleteMode = true; }, {}},
    {"a file name holding a zero byte", [](Editor& e) { e.FileName = std::string("a\0b", 3); }, {}},
    {"an undo step back to a picture of no columns",
     [](Editor& e) {
       e.ImageWidth = 0;
       e.history.Start(CaptureTracked(e));
       e.ImageWidth = 5;
       e.history.Record(CaptureTracked(e), 0);
     },
     {}},
};

class DamagedRecordTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedRecordTest, IsRefused) {
  const Damage& d = GetParam();
  EditorRun source;
  StartEditor(*source.e, {});
  if (d.state) d.state(*source.e);
  std::vector<uint8_t> bytes = RecoveryBytes(*source.e, 1234);
  if (d.bytes) d.bytes(bytes);
  EditorRun target;
  std::optional<PaletteEditorCall> call;
  std::string why;
  EXPECT_FALSE(RestoreRecovery(bytes, *target.e, &call, &why));
  EXPECT_NE(why, "");
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedRecordTest, ::testing::ValuesIn(Damages));

// A record from before the history (none was started) loads; the history then starts at the
// first command, so Ctrl-Z can take back what comes after the record and nothing before it.
TEST(RecoveryHistoryTest, ARecordWithoutAHistoryLoads) {
  EditorRun source;
  StartEditor(*source.e, {});
  source.e->Image.at(3, 3) = 9;
  ASSERT_FALSE(source.e->history.Started());
  const std::vector<uint8_t> bytes = RecoveryBytes(*source.e, 0);

  EditorRun continued;
  continued.e->history.Start(CaptureTracked(*continued.e));  // not what the record holds
  std::optional<PaletteEditorCall> call;
  std::string why;
  ASSERT_TRUE(RestoreRecovery(bytes, *continued.e, &call, &why)) << why;
  EXPECT_FALSE(continued.e->history.Started());
  continued.Type({{'x', scan::X}, {ch::CtrlZ, scan::Z}, {ch::CtrlZ, scan::Z}});
  continued.UntilInputEnds([&] {
    StartRecoveredEditor(*continued.e);
    ContinueEditorLoop(*continued.e, call);
  });
  EXPECT_EQ(continued.e->Image.at(0, 0), 0);
  EXPECT_EQ(continued.e->Image.at(3, 3), 9);
}

TEST(RecoverySummaryTest, NamesThePictureAndTheTime) {
  EditorRun run;
  StartEditor(*run.e, {});
  run.e->FileName = "GFX/BALL.SPR";
  const std::vector<uint8_t> bytes = RecoveryBytes(*run.e, 1766290000);
  const std::optional<RecoverySummary> summary = ReadRecoverySummary(bytes);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->fileName, "GFX/BALL.SPR");
  EXPECT_EQ(summary->writtenAt, 1766290000);
  EXPECT_FALSE(ReadRecoverySummary(std::span(bytes).first(bytes.size() - 1)));
}

}  // namespace
}  // namespace zorva::testing
