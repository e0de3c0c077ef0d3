// Every block, fill, row, column, move, clear and size key through the editor loop: whether it
// takes the undo snapshot, what F2 then brings back, and how much of the screen it redraws.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "support/editor_fixture.h"
#include "support/screen_match.h"

namespace zorva::testing {
namespace {

constexpr uint8_t Shift = shift_flag::LeftShift;
constexpr uint8_t Untouched = 250;  // the snapshot's colour before the command

enum class Redrawn {
  Nothing,  // the screen is exactly as before
  Grid,     // the grid's cells show the new picture; the rest of the screen stays
  Screen,   // the whole screen is cleared and drawn again
};

struct Key3 {
  uint8_t ch, scan, flags = 0;
};

struct KeyCase {
  const char* what;
  std::vector<Key3> before;  // keys that prepare, such as a mode
  std::vector<Key3> keys;
  bool snapshot;
  Redrawn redrawn;
  bool square = false;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class CommandKeysTest : public EditorTest, public ::testing::WithParamInterface<KeyCase> {
 protected:
  void SetUp() override { Start(); }
  void Type(const std::vector<Key3>& keys) {
    for (const Key3& k : keys) Key(k.ch, k.scan, k.flags);
    RunTurns();
  }
  // Whether every cell of the grid but the cursor's shows the colour of p.
  bool GridShows(const Picture& p) {
    for (int y = 0; y < e().ImageHeight && y <= e().LastViewRow; ++y)
      for (int x = 0; x < e().ImageWidth && x <= e().LastViewColumn; ++x) {
        if (x == e().CursorX && y == e().CursorY) continue;
        if (Screen(1 + 5 * x + 2, 5 + 5 * y + 2) != p.at(x, y)) return false;
      }
    return true;
  }
};

TEST_P(CommandKeysTest, SnapshotUndoAndRedraw) {
  const KeyCase& c = GetParam();
  if (c.square) e().ImageWidth = e().ImageHeight = 24;
  // Small squares of colour, so a fill changes a few cells and mirrors change columns.
  for (int y = 0; y < MaxSide; ++y)
    for (int x = 0; x < MaxSide; ++x)
      e().Image.at(x, y) = static_cast<uint8_t>(1 + (x / 2 + 3 * (y / 2)) % 7);
  e().CursorX = 3, e().CursorY = 2;
  e().MarkX = e().MarkY = 1;
  e().Block = {1, 1, 3, 2};
  Type(c.before);
  e().UndoImage.Fill(Untouched);
  Type({{0, scan::F6}});  // no command: the screen as a turn leaves it
  const Picture before = e().Image;
  e().vga.PutPixel(250, 170, 99);  // beside everything: only a full redraw clears it
  const auto screen = e().vga.Surface();

  Type(c.keys);
  Picture untouched;
  untouched.Fill(Untouched);
  EXPECT_EQ(e().UndoImage, c.snapshot ? before : untouched) << "the snapshot";
  switch (c.redrawn) {
    case Redrawn::Nothing:
      EXPECT_TRUE(SameScreen(e().vga, screen));
      break;
    case Redrawn::Grid:
      EXPECT_NE(e().Image, before) << "the case must change the picture";
      EXPECT_TRUE(GridShows(e().Image));
      EXPECT_EQ(Screen(250, 170), 99);
      break;
    case Redrawn::Screen:
      EXPECT_TRUE(GridShows(e().Image));
      EXPECT_EQ(Screen(250, 170), 0);
      break;
  }

  Type({{0, scan::F2}});
  EXPECT_TRUE(SamePicture(e().Image, c.snapshot ? before : untouched)) << "what F2 brings back";
}

std::vector<Key3> Answer(uint8_t key, const char* number) {
  std::vector<Key3> keys = {{0, key}};
  for (const char* p = number; *p; ++p) keys.push_back({static_cast<uint8_t>(*p), 0});
  keys.push_back({ch::Enter, scan::Enter});
  return keys;
}

const KeyCase Cases[] = {
    {"fill", {}, {{'f', scan::F}}, true, Redrawn::Screen},
    {"block copy", {}, {{'C', scan::C, Shift}}, true, Redrawn::Nothing},
    {"paste", {}, {{'V', scan::V, Shift}}, false, Redrawn::Screen},
    {"store spare", {}, {{'@', scan::Digit2, Shift}}, false, Redrawn::Screen},
    {"overlay spare", {}, {{'#', scan::Digit3, Shift}}, true, Redrawn::Screen},
    {"repeat pattern", {}, {{'/', scan::Slash}}, true, Redrawn::Screen},
    {"mirror left to right", {}, {{0, scan::ShiftF1, Shift}}, false, Redrawn::Screen},
    {"mirror top to bottom", {}, {{0, scan::CtrlF1}}, false, Redrawn::Screen},
    {"rotate a square picture", {}, {{0, scan::AltF1}}, true, Redrawn::Screen, true},
    {"rotate a picture that is not square", {}, {{0, scan::AltF1}}, false, Redrawn::Nothing},
    {"insert mode", {}, {{0, scan::Ins}}, false, Redrawn::Nothing},
    {"delete mode", {}, {{0, scan::Del}}, false, Redrawn::Nothing},
    {"row without a mode", {}, {{'h', scan::H}}, false, Redrawn::Nothing},
    {"column without a mode", {}, {{'v', scan::V}}, false, Redrawn::Nothing},
    {"insert a row", {{0, scan::Ins}}, {{'h', scan::H}}, false, Redrawn::Grid},
    {"delete a row", {{0, scan::Del}}, {{'H', scan::H, Shift}}, false, Redrawn::Grid},
    {"insert a column", {{0, scan::Ins}}, {{'v', scan::V}}, false, Redrawn::Grid},
    {"delete a column", {{0, scan::Del}}, {{'v', scan::V}}, false, Redrawn::Grid},
    {"move up", {}, {{ch::CtrlU, scan::U}}, false, Redrawn::Grid},
    {"move down", {}, {{ch::CtrlD, scan::D}}, false, Redrawn::Grid},
    {"move left", {}, {{ch::CtrlL, scan::L}}, false, Redrawn::Grid},
    {"move right", {}, {{ch::CtrlR, scan::R}}, false, Redrawn::Grid},
    {"clear", {}, {{0, scan::ShiftF2, Shift}}, true, Redrawn::Screen},
    {"fill with the background", {}, {{0, scan::CtrlF2}}, true, Redrawn::Screen},
    {"width", {}, Answer(scan::AltH, "20"), false, Redrawn::Screen},
    {"height", {}, Answer(scan::AltV, "9"), false, Redrawn::Screen},
};

INSTANTIATE_TEST_SUITE_P(Keys, CommandKeysTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<KeyCase>& test) {
                           std::string name;
                           for (const char* p = test.param.what; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

}  // namespace
}  // namespace zorva::testing
