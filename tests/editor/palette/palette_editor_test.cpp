/*
 * Runs the palette editor directly on queued keys and checks what a call leaves in the palette,
 * the DAC, the drawing and background colours, the row marks and the screen. A test sets up the
 * state, queues keys and calls Edit, which returns true when an exit key ended the call and false
 * when the queue ran dry first. Palette, colours and marks live on from one call to the next, so
 * the table-driven tests set what they need again for each case; drag mode and the copied row last
 * for one call only. The mouse tests at the end queue clicks on swatches in place of exit keys.
 */
#include "editor/palette/palette_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/screen/colour_status.h"
#include "editor/screen/palette_panel.h"
#include "palette_editor_fixture.h"

namespace zorva::testing {
namespace {

using scan::Down, scan::End, scan::Home, scan::Left, scan::PgDn, scan::PgUp, scan::Right, scan::Up;

// The character decides the direction for letters: a small one raises its component, a capital
// lowers it but only with a Shift flag, so Caps Lock alone does nothing. The cursor keys under
// Shift go by scan code: Home, Up and PgUp raise red, green and blue, End, Down and PgDn lower
// them. Components wrap within 0 to 63.
TEST_F(PaletteEditorTest, ComponentKeysEditTheCurrentEntryAndWrap) {
  struct Case {
    const char* what;
    Rgb from;
    uint8_t ch, scan, flags;
    Rgb to;
  };
  const Rgb c = {10, 20, 30};
  const Case cases[] = {
      {"r", c, 'r', scan::R, 0, {11, 20, 30}},
      {"g", c, 'g', scan::G, 0, {10, 21, 30}},
      {"b", c, 'b', scan::B, 0, {10, 20, 31}},
      {"Shift-R", c, 'R', scan::R, LShift, {9, 20, 30}},
      {"Shift-G", c, 'G', scan::G, LShift, {10, 19, 30}},
      {"Shift-B with the right Shift", c, 'B', scan::B, RShift, {10, 20, 29}},
      {"Shift-Home", c, 0, Home, LShift, {11, 20, 30}},
      {"Shift-Up", c, 0, Up, LShift, {10, 21, 30}},
      {"Shift-PgUp", c, 0, PgUp, LShift, {10, 20, 31}},
      {"Shift-End", c, 0, End, LShift, {9, 20, 30}},
      {"Shift-Down", c, 0, Down, LShift, {10, 19, 30}},
      {"Shift-PgDn", c, 0, PgDn, LShift, {10, 20, 29}},
      {"keypad 7 with Shift, Num Lock off: a digit and Home", c, '7', Home, LShift, {11, 20, 30}},
      {"red 63 and r wraps to 0", {63, 5, 5}, 'r', scan::R, 0, {0, 5, 5}},
      {"blue 0 and Shift-PgDn wraps to 63", {5, 5, 0}, 0, PgDn, LShift, {5, 5, 63}},
      {"Caps Lock and no Shift: R lowers nothing", c, 'R', scan::R, Caps, c},
      {"Caps Lock and no Shift: G lowers nothing", c, 'G', scan::G, Caps, c},
      {"Caps Lock with Shift: r raises red", c, 'r', scan::R, Caps | LShift, {11, 20, 30}},
      {"Shift with Left matches nothing", c, 0, Left, LShift, c},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    e().ForeColour = 100;
    SetEntry(100, k.from);
    Key(k.ch, k.scan, k.flags);
    EXPECT_FALSE(Edit());
    EXPECT_EQ(Entry(100), k.to);
    EXPECT_EQ(Shown(100), k.to);
    EXPECT_EQ(e().ForeColour, 100) << "component keys never move the cursor";
  }
}

TEST_F(PaletteEditorTest, ComponentKeysStoreTheEntryEvenWhenNoKeyMatched) {
  // A palette file may hold values above 63; the store keeps their low six bits.
  e().ForeColour = 100;
  // Written straight into the table at 3 * 100, past SetPaletteEntry, so the DAC keeps the old
  // colour. When the entry is stored, 77 becomes 77 - 64 = 13 and 64 becomes 0.
  e().Palette[300] = 77;
  e().Palette[301] = 1;
  e().Palette[302] = 64;
  // Unless the two differ here, the last check would pass even if nothing were stored.
  ASSERT_NE(Shown(100), Entry(100));
  Key(0, Left, LShift);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(Entry(100), (Rgb{13, 1, 0}));
  EXPECT_EQ(Shown(100), Entry(100));
}

// Left and Right move by 1, Up and Down by 8, Home by -9, PgUp by -7, End by 7 and PgDn by 9,
// following the eight columns of the panel. For example 250 + 9 = 259 becomes 3, and 3 - 8 = -5
// becomes 251.
TEST_F(PaletteEditorTest, CursorKeysMoveTheDrawingColourModulo256) {
  struct Case {
    uint8_t from, ch, scan, to;
  };
  const Case cases[] = {
      {0, 0, Left, 255},    {255, 0, Right, 0}, {250, 0, Down, 2},  {250, 0, PgDn, 3},
      {3, 0, Up, 251},      {5, 0, Home, 252},  {100, 0, PgUp, 93}, {100, 0, End, 107},
      {100, 0, Right, 101}, {100, '8', Up, 92},  // keypad 8 with Num Lock: the scan code alone
                                                 // decides
  };
  UseDistinctPalette();
  const ColourTable before = e().Palette;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.from) << " scan " << int(c.scan));
    e().ForeColour = c.from;
    Key(c.ch, c.scan);
    EXPECT_FALSE(Edit());
    EXPECT_EQ(e().ForeColour, c.to);
  }
  EXPECT_EQ(ChangedEntries(before), std::vector<int>{})
      << "without drag mode a move changes no entry";
}

// A row is eight entries, so its number is the colour divided by 8: 19 and 23 lie in row 2, 255 in
// row 31.
TEST_F(PaletteEditorTest, MarkKeysWorkOnTheCurrentRowAndShowInTheMarkColumn) {
  struct Case {
    const char* what;
    std::vector<int> markedBefore;
    uint8_t colour, scan;
    std::vector<int> markedAfter;
  };
  const Case cases[] = {
      {"F4 on entry 19 marks row 2 (entries 16 to 23)", {}, 19, scan::F4, {2}},
      {"F4 on a marked row keeps it", {2}, 16, scan::F4, {2}},
      {"F3 unmarks only that row", {2, 3}, 23, scan::F3, {3}},
      {"F5 marks an unmarked row", {5}, 255, scan::F5, {5, 31}},
      {"F5 unmarks a marked row", {0, 31}, 0, scan::F5, {31}},
      {"F1 clears every mark", {0, 7, 31}, 100, scan::F1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Marks outlive a call, so those of the previous case have to go first.
    e().ColourMarks.fill(0);
    for (int row : c.markedBefore) e().ColourMarks[row] = 1;
    e().ForeColour = c.colour;
    Key(0, c.scan);
    EXPECT_FALSE(Edit());  // the next step has drawn the mark column
    std::array<uint8_t, 32> expected{};
    for (int row : c.markedAfter) expected[row] = 1;
    EXPECT_EQ(e().ColourMarks, expected);
    for (int row = 0; row < 32; ++row)
      EXPECT_EQ(Screen(269, 8 + 6 * row), expected[row] ? e().TextColour : 0) << "row " << row;
  }
}

TEST_F(PaletteEditorTest, MarksShowInTheMarkColumnAtTheExit) {
  e().ForeColour = 19;
  Key(0, scan::F4);
  Key(ch::Tab, scan::Tab);
  EXPECT_TRUE(Edit());
  EXPECT_EQ(Screen(269, 20), e().TextColour);
}

// Drag mode moves the entry with the cursor; the entries between close up in index order.
TEST_F(PaletteEditorTest, DragMovesTheEntryInBothDirectionsAndAcrossTheEnds) {
  struct Case {
    uint8_t from, scan, to;
  };
  const Case cases[] = {
      {10, Right, 11},  // two neighbours swap
      {11, Left, 10},  {10, Down, 18},
      {18, Up, 10},    {0, Left, 255},  // entries 1 to 255 shift down, the moved one lands at 255
      {255, Right, 0},                  // entries 0 to 254 shift up
      {3, Up, 251},    {250, PgDn, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.from) << " to " << int(c.to));
    UseDistinctPalette();
    std::vector<Rgb> expected;
    for (int i = 0; i < 256; ++i) expected.push_back(Entry(i));
    // std::rotate brings its middle element to the front of the range. Going up, 10 to 18, that is
    // entry 11: 11 to 18 land on 10 to 17 and the old 10 comes last. Going down, 18 to 10, it is
    // entry 18 itself, and 10 to 17 move up by one.
    if (c.to > c.from)
      std::rotate(expected.begin() + c.from, expected.begin() + c.from + 1,
                  expected.begin() + c.to + 1);
    else
      std::rotate(expected.begin() + c.to, expected.begin() + c.from,
                  expected.begin() + c.from + 1);
    e().ForeColour = c.from;
    Key(0, scan::F6);
    Key(0, c.scan);
    EXPECT_FALSE(Edit());
    ASSERT_EQ(e().ForeColour, c.to);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(Entry(i), expected[i]) << "entry " << i;
    EXPECT_TRUE(DacShowsPalette());
  }
}

TEST_F(PaletteEditorTest, DragModeShowsADottedFrameAndF6EndsIt) {
  UseDistinctPalette();
  const ColourTable before = e().Palette;
  e().ForeColour = 40;
  Key(0, scan::F6);
  EXPECT_FALSE(Edit());
  // Draws the swatch frame in the given style over the present screen; if no pixel changes, the
  // screen already had that style. Asking for both styles shows that the comparison can fail.
  const auto shows = [&](bool dotted) {
    return DrawnOver([&](Editor& ed) { DrawSwatch(ed, 40, true, dotted); }).Surface() ==
           e().vga.Surface();
  };
  EXPECT_TRUE(shows(true));
  EXPECT_FALSE(shows(false));
  // Moves 40 to 41; with drag mode still on, the two entries would swap and both be reported.
  Key(0, Right);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(ChangedEntries(before), std::vector<int>{}) << "a new call starts with drag mode off";
  Key(0, scan::F6);
  Key(0, scan::F6);
  Key(0, Right);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(ChangedEntries(before), std::vector<int>{}) << "F6 twice ends drag mode";
}

TEST_F(PaletteEditorTest, DelCopiesARowAndInsPastesIt) {
  UseDistinctPalette();
  const ColourTable before = e().Palette;
  e().ForeColour = 13;
  Key(0, scan::Del);                          // copies entries 8 to 15
  for (int i = 0; i < 23; ++i) Key(0, Down);  // 13 + 184 = 197
  for (int i = 0; i < 3; ++i) Key(0, Right);
  Key(0, scan::Ins);
  EXPECT_FALSE(Edit());
  ASSERT_EQ(e().ForeColour, 200);
  EXPECT_EQ(ChangedEntries(before), (std::vector<int>{200, 201, 202, 203, 204, 205, 206, 207}));
  // Entries 200 to 207 started as (8 + i, 3, 55 - i), so they differ from the copied row in green
  // alone, 3 against 0, which is enough for all eight to count as changed.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(Entry(200 + i), (Rgb{8 + i, 0, 63 - 8 - i})) << "entry " << 200 + i;
  EXPECT_TRUE(DacShowsPalette());
}

// Before any Del of the call there is no copied row: Ins leaves the row as it is.
TEST_F(PaletteEditorTest, InsBeforeAnyDelOfTheCallChangesNothing) {
  UseDistinctPalette();
  const ColourTable before = e().Palette;
  e().ForeColour = 13;
  Key(0, scan::Ins);
  Key(0, scan::Del);
  Key(ch::Tab, scan::Tab);
  EXPECT_TRUE(Edit());
  EXPECT_EQ(ChangedEntries(before), std::vector<int>{});
  e().ForeColour = 200;
  Key(0, scan::Ins);  // a new call: the row copied in the last one is gone
  EXPECT_FALSE(Edit());
  EXPECT_EQ(ChangedEntries(before), std::vector<int>{});
}

TEST_F(PaletteEditorTest, SpaceMakesTheCurrentEntryTheBackgroundColour) {
  e().ForeColour = 77;
  Key(ch::Space, scan::Space);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(e().BackColour, 77);
  // This pixel is in the margin of the status box, outside the inner field that shows the drawing
  // colour. Both colours are 77 here, so the place matters.
  EXPECT_EQ(Screen(2, 178), 77) << "the colour status shows it";
}

TEST_F(PaletteEditorTest, ExitKeysKeepEveryEditAndOnlyEscGivesBackTheDrawingColour) {
  struct Case {
    uint8_t ch, scan, fore;
  };
  const Case cases[] = {
      {ch::Tab, scan::Tab, 101}, {ch::Enter, scan::Enter, 101}, {ch::Esc, scan::Esc, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.ch));
    UseDistinctPalette();
    e().ColourMarks.fill(0);
    e().BackColour = 0;
    e().ForeColour = 100;
    Key('r', scan::R);
    Key(0, Right);
    Key('g', scan::G);
    Key(ch::Space, scan::Space);
    Key(0, scan::F4);
    Key(c.ch, c.scan);
    Key('b', scan::B);  // never read: the call has ended
    EXPECT_TRUE(Edit());
    // Just the b is left, so the exit key was the last one read. It has to be removed, or the next
    // case would begin by editing blue.
    EXPECT_EQ(host.keys.size(), 1u);
    host.keys.clear();
    EXPECT_EQ(e().ForeColour, c.fore);
    // 100 mod 64 is 36, so entry 100 goes from (36, 1, 27) to (37, 1, 27), and entry 101 ends as
    // (37, 2, 26). Esc takes back neither.
    EXPECT_EQ(Entry(100), (Rgb{100 % 64 + 1, 1, 63 - 100 % 64}));
    EXPECT_EQ(Entry(101), (Rgb{101 % 64, 2, 63 - 101 % 64}));
    EXPECT_EQ(e().BackColour, 101);
    EXPECT_EQ(e().ColourMarks[101 / 8], 1);
    // The panel gives up the focus and frames the drawing colour; the status shows it.
    const Vga expected = DrawnOver([](Editor& ed) {
      DrawPalettePanel(ed, ed.FrameColour, false);
      DrawSwatch(ed, ed.ForeColour, true, false);
      DrawColourStatus(ed);
    });
    EXPECT_EQ(ScreenDiff(expected), "");
  }
}

TEST_F(PaletteEditorTest, TheFrameLeavesTheOldEntryAndTheInfoLineShowsTheNewOne) {
  SetEntry(101, {63, 0, 7});
  e().ForeColour = 100;
  Key(0, Right);
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(ShowsText(44, 190, "F1-HELP      0,0   63  0  7 "));
  // All swatches unframed, then the new frame: the old frame must be gone.
  const Vga expected = DrawnOver([](Editor& ed) {
    DrawPalettePanel(ed, ed.TextColour, true);
    DrawSwatch(ed, 101, true, false);
  });
  EXPECT_EQ(ScreenDiff(expected), "");
}

TEST_F(PaletteEditorTest, ASingleStepCarriesOutTheKeyAlreadyReadAndReadsNone) {
  SetEntry(40, {1, 2, 3});
  e().ForeColour = 40;
  // A single step takes its key from KeyChar and KeyScan, filled in beforehand, and leaves the
  // queue alone; red goes from 1 to 2.
  e().KeyChar = 'r';
  e().KeyScan = scan::R;
  Key(0, Right);  // must stay queued
  EditPalette(e(), true);
  EXPECT_EQ(host.keys.size(), 1u);
  EXPECT_EQ(Entry(40), (Rgb{2, 2, 3}));
  EXPECT_EQ(e().ForeColour, 40);
  const Vga expected = DrawnOver([](Editor& ed) {
    // The border is in FrameColour, not TextColour: after a single step the panel is not shown as
    // having the keys.
    DrawPalettePanel(ed, ed.FrameColour, true);
    DrawSwatch(ed, 40, true, false);
  });
  EXPECT_EQ(ScreenDiff(expected), "");
}

class PaletteEditorMouseTest : public PaletteEditorTest {
 protected:
  // The constructor runs before SetUp, so the mouse is already present when Start is called.
  PaletteEditorMouseTest() { host.mouse_present = true; }
  // A left click on the swatch of colour i.
  void ClickSwatch(int i) {
    // The + 2 puts the click inside the 6 by 6 swatch. Colour 26 is column 2, row 3, so x = 285
    // and y = 25; the host is given x doubled, 570. The second record releases the button.
    const int x = 271 + 6 * (i % 8) + 2, y = 5 + 6 * (i / 8) + 2;
    host.mouse.push_back({2 * x, y, true, false});
    host.mouse.push_back({2 * x, y, false, false});
  }
};

TEST_F(PaletteEditorMouseTest, AClickPicksTheColourAndItsFirstTabEndsTheCall) {
  e().ForeColour = 100;
  ClickSwatch(26);
  // No key was queued, so the true result comes from the click alone.
  EXPECT_TRUE(Edit());
  EXPECT_EQ(e().ForeColour, 26);
  EXPECT_EQ(e().PendingKeys, std::string("\x09\x09")) << "the second Tab starts a new call";
}

TEST_F(PaletteEditorMouseTest, AClickWithShiftHeldLeavesTheClickedEntryAlone) {
  UseDistinctPalette();
  const ColourTable before = e().Palette;
  e().ForeColour = 100;
  host.held_flags = LShift;
  ClickSwatch(26);
  EXPECT_TRUE(Edit());
  EXPECT_EQ(e().ForeColour, 26);
  EXPECT_EQ(ChangedEntries(before), std::vector<int>{});
}

TEST_F(PaletteEditorMouseTest, InDragModeAClickMovesTheEntryToTheClickedPlace) {
  UseDistinctPalette();
  // Saved before the drag shifts 101 to 104 down by one: the old 100 lands at 104, 101 at 100 and
  // 104 at 103.
  const Rgb moved = Entry(100), next = Entry(101), last = Entry(104);
  e().ForeColour = 100;
  Key(0, scan::F6);  // read first: the wait tracks the mouse only once no key is waiting
  ClickSwatch(104);
  EXPECT_TRUE(Edit());
  EXPECT_EQ(e().ForeColour, 104);
  EXPECT_EQ(Entry(104), moved);
  EXPECT_EQ(Entry(100), next);
  EXPECT_EQ(Entry(103), last);
  EXPECT_TRUE(DacShowsPalette());
}

}  // namespace
}  // namespace zorva::testing
