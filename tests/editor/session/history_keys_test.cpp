// Ctrl-Z and Ctrl-Y through the loop: random mixes of commands taken back to the start and
// forward to the end byte for byte, one step per command (a held key, a Shift stroke and a
// palette editor visit each one), F2's snapshot left alone, and the history's cost.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "editor/core/tracked_state.h"
#include "editor/screen/grid.h"
#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

constexpr uint8_t Shift = shift_flag::LeftShift;
using Bytes = std::vector<uint8_t>;

class HistoryKeysTest : public EditorTest {
 protected:
  void SetUp() override { Start(); }
  void Type(std::initializer_list<KeyPair> keys, uint8_t flags = 0) {
    for (KeyPair k : keys) Key(k.ch, k.scan, flags);
  }
  void Back(int n = 1) {
    for (int i = 0; i < n; ++i) Key(ch::CtrlZ, scan::Z);
    RunTurns();
  }
  void Forward(int n = 1) {
    for (int i = 0; i < n; ++i) Key(ch::CtrlY, scan::Y);
    RunTurns();
  }
  Bytes State() const { return CaptureTracked(*editor); }
  // The screen shows the state in its colours: the grid holds its cells, with the cursor box
  // the turn waiting for a key drew.
  ::testing::AssertionResult ShowsTheState() {
    for (int i = 0; i < 256; ++i) {
      const DacEntry c = editor->vga.Dac(i);
      if (c !=
          DacEntry{editor->Palette[3 * i], editor->Palette[3 * i + 1], editor->Palette[3 * i + 2]})
        return ::testing::AssertionFailure() << "colour " << i << " is not the palette's";
    }
    return SameScreen(editor->vga, DrawnOver([](Editor& ed) {
                        DrawGrid(ed, ed.TextColour, true);
                        DrawCell(ed, ed.CursorX, ed.CursorY, true);
                      }));
  }
};

// One command of the mix, typed as its keys; each is followed by a cursor move, so no two
// commands make one step.
std::vector<KeyPair> RandomCommand(std::mt19937& random) {
  const uint8_t fore = static_cast<uint8_t>('0' + random() % 10);
  switch (random() % 19) {
    case 0:
      return {{'x', scan::X}};
    case 1:
      return {{' ', scan::Space}};
    case 2:
      return {{'f', scan::F}};
    case 3:
      return {{0, scan::F5}, {0, scan::Right}, {0, scan::Down}, {0, scan::AltF8}};
    case 4:
      return {{0, scan::ShiftF5}};
    case 5:
      return {{0, scan::AltF5}};
    case 6:
      return {{'w', scan::W}};
    case 7:
      return {{ch::Tab, scan::Tab}, {'r', scan::R}, {'g', scan::G}, {ch::Tab, scan::Tab}};
    case 8:
      return {{0, scan::AltH}, {fore, 0}, {ch::Enter, scan::Enter}};
    case 9:
      return {{0, scan::AltV}, {'1', 0}, {fore, 0}, {ch::Enter, scan::Enter}};
    case 10:
      return {{ch::CtrlD, scan::D}};
    case 11:
      return {{0, scan::F2}};
    case 12:
      return {{0, scan::ShiftF2}};
    case 13:
      return {{ch::CtrlH, scan::H}};
    case 14:
      return {{'k', scan::K}};
    case 15:
      return {{'C', scan::C}};  // with Shift: the block copy
    case 16:
      return {{'V', scan::V}};  // with Shift: the paste
    case 17:
      return {{0, scan::AltC}, {0, scan::Right}, {ch::Enter, scan::Enter}};
    default:
      return {{0, scan::F7}};
  }
}

TEST_F(HistoryKeysTest, RandomMixesGoBackToTheStartAndForwardToTheEnd) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    std::mt19937 random(seed);
    e().history.Start(State());
    e().ForeColour = 33;
    std::vector<Bytes> states{State()};
    for (int n = 0; n < 60; ++n) {
      for (KeyPair k : RandomCommand(random)) {
        const bool shift = k.scan == scan::ShiftF5 || k.ch == 'C' || k.ch == 'V';
        Key(k.ch, k.scan, shift ? Shift : 0);
      }
      Key(0, random() % 2 ? scan::Right : scan::Down);
      RunTurns();
      if (State() != states.back()) states.push_back(State());
    }
    ASSERT_GT(states.size(), 40u) << "the mix changes too little to show anything";
    const Bytes end = State();
    const Picture undoAtEnd = e().UndoImage;
    ASSERT_EQ(e().history.Steps(), states.size() - 1) << seed;
    for (size_t i = states.size() - 1; i-- > 0;) {
      Back();
      ASSERT_EQ(State(), states[i]) << "seed " << seed << ", step " << i;
    }
    EXPECT_TRUE(ShowsTheState()) << seed;
    Back();  // nothing left: nothing changes
    EXPECT_EQ(State(), states.front()) << seed;
    Forward(static_cast<int>(states.size()));
    EXPECT_EQ(State(), end) << seed;
    EXPECT_TRUE(ShowsTheState()) << seed;
    EXPECT_EQ(e().UndoImage, undoAtEnd) << "Ctrl-Z and Ctrl-Y leave F2's snapshot alone";
  }
}

TEST_F(HistoryKeysTest, OneStepPerCommand) {
  struct Case {
    const char* what;
    std::vector<KeyPair> keys;
    uint8_t flags;
    size_t steps;
  };
  const Case cases[] = {
      {"a held key's repeats", {{0, scan::F7}, {0, scan::F7}, {0, scan::F7}}, 0, 1},
      {"the same key on other cells",
       {{'x', scan::X}, {0, scan::Right}, {'x', scan::X}, {0, scan::Right}, {'x', scan::X}},
       0,
       3},
      {"a Shift stroke, turning corners",
       {{0, scan::Right}, {0, scan::Right}, {0, scan::Down}, {0, scan::Left}},
       Shift,
       1},
      {"a palette editor visit of many edits",
       {{ch::Tab, scan::Tab},
        {'r', scan::R},
        {0, scan::Right},
        {'g', scan::G},
        {ch::Tab, scan::Tab}},
       0,
       1},
      {"two visits in a row",
       {{ch::Tab, scan::Tab},
        {'r', scan::R},
        {ch::Tab, scan::Tab},
        {ch::Tab, scan::Tab},
        {'b', scan::B},
        {ch::Tab, scan::Tab}},
       0,
       2},
      {"W and Alt-C",
       {{'w', scan::W},
        {'x', scan::X},
        {0, scan::AltC},
        {0, scan::Right},
        {ch::Enter, scan::Enter}},
       0,
       3},
      {"cursor moves alone", {{0, scan::Right}, {0, scan::Down}}, 0, 0},
  };
  for (const Case& c : cases) {
    e().history.Start(State());
    const Bytes start = State();
    for (KeyPair k : c.keys) Key(k.ch, k.scan, c.flags);
    RunTurns();
    EXPECT_EQ(e().history.Steps(), c.steps) << c.what;
    Back(static_cast<int>(c.steps));
    EXPECT_EQ(State(), start) << c.what;
  }
}

TEST_F(HistoryKeysTest, ANewChangeDropsTheStepsAhead) {
  Type({{'x', scan::X}, {0, scan::Right}, {'x', scan::X}, {0, scan::Right}, {'x', scan::X}});
  RunTurns();
  Back(2);
  Type({{0, scan::Down}, {'x', scan::X}});
  RunTurns();
  const Bytes now = State();
  Forward();
  EXPECT_EQ(State(), now);
  EXPECT_EQ(e().history.Steps(), 2u);
}

TEST_F(HistoryKeysTest, F2IsAStepAndKeepsItsSnapshot) {
  e().ForeColour = 40;
  Type({{'x', scan::X}, {0, scan::ShiftF2}, {0, scan::F2}});  // clear, then F2 brings the dot
  RunTurns();
  const Picture snapshot = e().UndoImage;  // the cleared picture
  ASSERT_EQ(e().Image.at(0, 0), 40);
  Back();  // before F2: the cleared picture
  EXPECT_EQ(e().Image.at(0, 0), 0);
  EXPECT_EQ(e().UndoImage, snapshot);
  Back();  // before the clear: the dot
  EXPECT_EQ(e().Image.at(0, 0), 40);
  EXPECT_EQ(e().UndoImage, snapshot);
  Key(ch::CtrlZ, scan::Z, Shift);  // Ctrl-Shift-Z: forward, to the cleared picture
  RunTurns();
  EXPECT_EQ(e().Image.at(0, 0), 0);
  Forward();  // and Ctrl-Y to the dot F2 brought back
  EXPECT_EQ(e().Image.at(0, 0), 40);
  EXPECT_EQ(e().UndoImage, snapshot);
  // F2 swaps with its own snapshot still, and the swap is a step of its own.
  Key(0, scan::F2);
  RunTurns();
  EXPECT_EQ(e().Image, snapshot);
  Back();
  EXPECT_EQ(e().Image.at(0, 0), 40);
}

// A change the loop did not see (one made between turns) is a step before Ctrl-Z steps, so it
// is neither lost nor kept under a restored state.
TEST_F(HistoryKeysTest, AChangeMadeBetweenTurnsIsAStepToo) {
  Type({{'x', scan::X}, {0, scan::Right}});
  RunTurns();
  e().Image.at(5, 5) = 3;
  Back();
  EXPECT_EQ(e().Image.at(5, 5), 0);
  EXPECT_EQ(e().Image.at(0, 0), 15);
  Forward();
  EXPECT_EQ(e().Image.at(5, 5), 3);
}

TEST_F(HistoryKeysTest, TheCursorStaysOnTheRestoredPicture) {
  Type({{0, scan::AltH}, {'8', 0}, {'0', 0}, {ch::Enter, scan::Enter}});
  RunTurns();
  ASSERT_EQ(e().ImageWidth, 80);
  e().CursorX = 70, e().CursorY = 5;
  Back();  // back to 32 columns: column 70 is off the picture
  EXPECT_EQ(e().ImageWidth, 32);
  EXPECT_EQ(e().CursorX, 0);
  EXPECT_EQ(e().ViewX, 0);
  EXPECT_EQ(e().CursorY, 5);
  EXPECT_TRUE(ShowsTheState());
  e().CursorX = 20;
  Forward();
  EXPECT_EQ(e().ImageWidth, 80);
  EXPECT_EQ(e().CursorX, 20);
  EXPECT_EQ(e().CursorY, 5);
}

TEST_F(HistoryKeysTest, AThousandDotsCostUnderAMegabyte) {
  e().history.Start(State());
  const Bytes start = State();
  // Each dot on the next cell, in a colour that cell does not have.
  for (int i = 0; i < 1000; ++i) {
    e().ForeColour = static_cast<uint8_t>(1 + i % 250);
    Type({{'x', scan::X}, {0, scan::Right}});
    RunTurns();
  }
  EXPECT_EQ(e().history.Steps(), 1000u);
  EXPECT_LT(e().history.Bytes(), 1000u * 1000u);
  Back(1000);
  EXPECT_EQ(State(), start);
}

TEST_F(HistoryKeysTest, WholePictureStepsAreBoundedByBytes) {
  for (int i = 0; i < 1000; ++i) Key(0, scan::ShiftF2 + (i % 2 ? 0 : 10));  // Shift-F2, Ctrl-F2
  e().BackColour = 77;
  RunTurns();
  const ChangeHistory& h = e().history;
  EXPECT_LE(h.Bytes(), h.Limits().bytes);
  EXPECT_GT(h.Steps(), 100u);
  EXPECT_LT(h.Steps(), 1000u);
  const Bytes end = State();
  Back(static_cast<int>(h.Steps()));
  Forward(static_cast<int>(h.Steps()));
  EXPECT_EQ(State(), end);
}

}  // namespace
}  // namespace zorva::testing
