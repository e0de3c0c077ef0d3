// The help screen: compared byte for byte with a screen rebuilt here from the table of its
// lines (each piece of text at the x and y where it must start) and the font; and the key that
// closes it, which must be taken whole and never carried out.
#include "editor/screen/help_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "editor/device/font.h"
#include "editor/device/keyboard.h"
#include "editor/version.h"
#include "support/editor_fixture.h"
#include "support/screen_match.h"

namespace zorva::testing {
namespace {

struct Piece {
  int x;
  std::string text;
};
struct HelpLine {
  int y;
  std::vector<Piece> pieces;
};

// clang-format off
const std::vector<HelpLine> HelpLines = {
    {0,   {{0, "ZORVA " + std::string(ZorvaVersion) + " - VGA 256-color sprite editor"}}},
    {16,  {{0, "X/Space   Put/Remove dot      "}, {186, "Esc     "}, {240, "Quit         "}}},
    {24,  {{0, "C/Tab     Change/Select color "}, {186, "F       "}, {240, "Fill area    "}}},
    {32,  {{0, "Alt-H/V "}, {54, " Hor/Vert size       "}, {186, "Alt 0-9 "}, {240, "Size"}}},
    {40,  {{0, "Alt-C   "}, {54, " Change color        "}, {186, "Alt -   "}, {240, "Pattern"}}},
    {48,  {{0, "^U^D^L^R"}, {54, " Move Up/Dwn/Lft/Rt  "}, {186, "^Home   "}, {240, "Top"}}},
    {56,  {{0, "Ins,H/V "}, {54, " Insert Hor/Vert     "}, {186, "^End    "}, {240, "Bottom"}}},
    {64,  {{0, "Del,H/V "}, {54, " Delete Hor/Vert     "}, {186, "Alt-X   "}, {240, "Save&Exit"}}},
    {72,  {{0, "^H/^V   "}, {54, " Hor/Vert line       "}}},
    {88,  {{0, "F1 Help  "}, {60, " F6 -       "}, {138, " F1 Hor Mir"}, {210, " F6 Smooth"}}},
    {96,  {{0, "F2 Undo  "}, {60, " F7 Lighter "}, {138, " F2 Clear  "}, {210, " F7 Darker"}}},
    {104, {{0, "F3 Load  "}, {60, " F8 Scale   "}, {138, " F3 -      "}, {210, " F8 Smooth"}}},
    {112, {{0, "F4 Save 4"}, {60, " F9 -       "}, {138, " F4 Save C "}, {210, " F9 Load pal"}}},
    {120, {{0, "F5 Mark  "}, {60, "F10 -       "}, {138, " F5 Fill   "}, {210, "F10 Save pal"}}},
    {136, {{0, "Alt      "}, {60, "            "}, {138, " Ctrl"}}},
    {144, {{0, "F1 Rotate"}, {60, " F6 Smth Rnd"}, {138, " F1 Ver Mir"}, {210, " F6 Smooth"}}},
    {152, {{0, "F2 -     "}, {60, " F7 Circle  "}, {138, " F2 Fill Bck"}, {216, "F7 Rough"}}},
    {160, {{0, "F3 Load/0"}, {60, " F8 Smooth  "}, {138, " F3 LoadAdd"}, {210, " F8 Resize"}}},
    {168, {{0, "F4 Save 5"}, {60, " F9 Circle 1"}, {138, " F4 Save PAS"}, {216, "F9 -"}}},
    {176, {{0, "F5 Random"}, {60, "F10 Circle 2"}, {138, " F5 Rect   "}, {210, "F10 -"}}},
    {192, {{0, "See README.TXT for more info, press any key..."}}},
};
// clang-format on

constexpr uint8_t DefaultText = 215;  // the default palette's text colour

// Each character is a whole 8x8 cell, ink on colour 0, and the next one starts 6 pixels on
// (7 after m and w, 5 after i and l), overwriting the end of the cell before it.
std::array<uint8_t, SurfaceWidth * SurfaceHeight> ExpectedHelpScreen() {
  std::array<uint8_t, SurfaceWidth * SurfaceHeight> px{};
  for (const HelpLine& line : HelpLines) {
    for (const Piece& piece : line.pieces) {
      int x = piece.x;
      for (unsigned char c : piece.text) {
        for (int r = 0; r < 8; ++r)
          for (int k = 0; k < 8; ++k) {
            const bool ink = (BuiltInFont[c * GlyphBytes + r] >> (7 - k)) & 1;
            px[(line.y + r) * SurfaceWidth + x + k] = ink ? DefaultText : 0;
          }
        x += c == 'm' || c == 'w' ? 7 : c == 'i' || c == 'l' ? 5 : 6;
      }
    }
  }
  return px;
}

class HelpScreenTest : public EditorTest {
 protected:
  HelpScreenTest() { host.mouse_present = true; }
  void SetUp() override { Start(); }
};

TEST_F(HelpScreenTest, ShowsEveryLineWhereItBelongs) {
  ASSERT_EQ(e().TextColour, DefaultText);
  Key(0, scan::F1);
  RunTurns();  // the help waits for its key when the input ends
  EXPECT_TRUE(SameScreen(e().vga, ExpectedHelpScreen()));
}

TEST_F(HelpScreenTest, AnyKeyClosesItWithoutBeingCarriedOut) {
  struct Case {
    const char* what;
    uint8_t ch, scan;
  };
  const Case cases[] = {
      {"an arrow", 0, scan::Right},      {"a letter with a command", 'x', scan::X},
      {"Esc", ch::Esc, scan::Esc},       {"F1 again", 0, scan::F1},
      {"a jump key", 0, scan::CtrlHome}, {"the zoom", 0, scan::Alt1},
  };
  e().CursorX = 3, e().CursorY = 2;
  RunTurns();
  const auto editorScreen = e().vga.Surface();
  const Picture picture = e().Image;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Key(0, scan::F1);
    Key(c.ch, c.scan);
    EditorTurn(e());
    EXPECT_EQ(e().KeyChar, 0);
    EXPECT_EQ(e().KeyScan, scan::F1);
    EXPECT_FALSE(KeyAvailable(e())) << "something of the key was left waiting";
    EXPECT_EQ(e().CursorX, 3);
    EXPECT_EQ(e().CursorY, 2);
    EXPECT_EQ(e().Zoom, 5);
    EXPECT_FALSE(host.quit_question);
    EXPECT_TRUE(SamePicture(e().Image, picture));
    RunTurns();
    EXPECT_TRUE(SameScreen(e().vga, editorScreen)) << "the editor screen is back as it was";
  }
}

TEST_F(HelpScreenTest, TheLoopGoesOnAsBeforeAfterIt) {
  e().ForeColour = 40;
  Key(0, scan::F1);
  Key(0, scan::Right);
  EditorTurn(e());
  // The next key is carried out.
  Key('x', scan::X);
  EditorTurn(e());
  EXPECT_EQ(e().Image.at(0, 0), 40);
  EXPECT_EQ(e().Image.at(1, 0), 0);
  // And the input wait tracks the mouse again: a click on cell (5, 4) puts a dot there.
  host.mouse.push_back({2 * (1 + 5 * 5 + 2), 5 + 4 * 5 + 2, true, false});
  EditorTurn(e());
  EXPECT_EQ(e().Image.at(5, 4), 40);
}

TEST_F(HelpScreenTest, AQueuedPairClosesItWithBothItsBytes) {
  QueueKey(e(), 'x', 0);
  Key(0, scan::Down);
  e().KeyChar = 0, e().KeyScan = scan::F1;
  ShowHelp(e());
  EXPECT_TRUE(e().PendingKeys.empty());
  ASSERT_EQ(host.keys.size(), 1u) << "the typed key stays for the loop";
  EXPECT_EQ(e().KeyScan, scan::F1);
}

}  // namespace
}  // namespace zorva::testing
