/*
 * Checks the path from script text to what an editor reads: ParseScript turns lines into events,
 * or gives an error naming the line, and ScriptHost plays the events back in order. The parser
 * tests look into the event list itself. The host tests depend on the order of their calls, since
 * reading a key or the mouse moves the script on, and with it the held Shift and the screenshots.
 * Once the script has run out, a read throws HostInputEnded.
 */
#include "host/script/script_parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editor/core/vga.h"
#include "host/script/script_host.h"

namespace zorva::script {
namespace {

constexpr uint8_t L = shift_flag::LeftShift, R = shift_flag::RightShift;

struct KeyCase {
  const char* line;
  // The character comes first, then the scan code; the character is 0 for keys that type none.
  KeyPair pair;
  // The expected keyShift holds Shift keys alone: the Ctrl and Alt rows expect 0. A character that
  // needs Shift, such as # or C, brings the left one by itself.
  uint8_t shift;
};

TEST(ScriptParser, KeyLinesGiveTheBiosPairs) {
  const KeyCase cases[] = {
      {"F1", {0, 0x3B}, 0},           {"Shift+F1", {0, 0x54}, L},   {"Esc", {27, 0x01}, 0},
      {"enter", {13, 0x1C}, 0},       {"Tab", {9, 0x0F}, 0},        {"Shift+Tab", {0, 0x0F}, L},
      {"Backspace", {8, 0x0E}, 0},    {"Space", {32, 0x39}, 0},     {"Right", {0, 0x4D}, 0},
      {"RShift+Right", {0, 0x4D}, R}, {"Ctrl+Right", {0, 0x74}, 0}, {"Ctrl+Home", {0, 0x77}, 0},
      {"Alt+1", {0, 0x78}, 0},        {"Alt+Minus", {0, 0x82}, 0},  {"Ctrl+h", {8, 0x23}, 0},
      {"x", {'x', 0x2D}, 0},          {"C", {'C', 0x2E}, L},        {"#", {'#', 0x04}, L},
      {"/", {'/', 0x35}, 0},          {"Shift+c", {'C', 0x2E}, L},  {"KP6", {0, 0x4D}, 0},
      {"Shift+KP6", {'6', 0x4D}, L},  {"Alt+F4", {0, 0x6B}, 0},     {"+", {'+', 0x0D}, L},
      {"pair 0 0x54", {0, 0x54}, 0},  {"Ctrl+PgUp", {0, 0x84}, 0},  {"Ins", {0, 0x52}, 0},
  };
  for (const KeyCase& c : cases) {
    const ParseResult r = ParseScript(c.line);
    ASSERT_EQ(r.error, "") << c.line;
    ASSERT_EQ(r.events.size(), 1u) << c.line;
    EXPECT_EQ(r.events[0].pair, c.pair) << c.line;
    EXPECT_EQ(r.events[0].keyShift, c.shift) << c.line;
  }
}

TEST(ScriptParser, LocksChangeLettersAndKeypad) {
  // Each lock turns the meaning of Shift round: with Caps Lock on, c needs Shift and C does not,
  // while 5 stays as it was. With Num Lock on, KP6 types 6 and Shift+KP6 is the arrow, the reverse
  // of the rows in the test above.
  const ParseResult r = ParseScript("caps on\nC\nc\n5\nnumlock on\nKP6\nShift+KP6\n");
  ASSERT_EQ(r.error, "");
  std::vector<Event> keys;
  // Only the keys are counted, so the indexes below hold whatever events the lock lines leave in
  // the list.
  for (const Event& e : r.events)
    if (e.kind == Event::Kind::Key) keys.push_back(e);
  ASSERT_EQ(keys.size(), 5u);
  EXPECT_EQ(keys[0].pair, (KeyPair{'C', 0x2E}));
  EXPECT_EQ(keys[0].keyShift, 0) << "Caps Lock gives the capital without Shift";
  EXPECT_EQ(keys[1].pair, (KeyPair{'c', 0x2E}));
  EXPECT_EQ(keys[1].keyShift, L);
  EXPECT_EQ(keys[2].pair, (KeyPair{'5', 0x06}));
  EXPECT_EQ(keys[3].pair, (KeyPair{'6', 0x4D}));
  EXPECT_EQ(keys[4].pair, (KeyPair{0, 0x4D}));
}

TEST(ScriptParser, TextTypesEachCharacter) {
  const ParseResult r = ParseScript("\"Ab.1 \"");
  ASSERT_EQ(r.error, "");
  std::string typed;
  // Every event is added without a filter, so an event that is not one of the five characters
  // would show in the text. The space before the closing quote must survive.
  for (const Event& e : r.events) typed += static_cast<char>(e.pair.ch);
  EXPECT_EQ(typed, "Ab.1 ");
  EXPECT_EQ(r.events[0].keyShift, L);
  EXPECT_EQ(r.events[1].keyShift, 0);
}

TEST(ScriptParser, CommentsBlankLinesAndMouse) {
  const ParseResult r =
      ParseScript("# a comment\n\n  \nclick 10 20\nmouse 5 6 left right\nclick 1 2 right\n");
  ASSERT_EQ(r.error, "");
  // A click is two events, press and release, and a mouse line is one: 2 + 1 + 2 = 5. The comment
  // and the blank lines give none.
  ASSERT_EQ(r.events.size(), 5u);
  // Only x is doubled: column 10 becomes 20, while row 20 stays 20.
  EXPECT_EQ(r.events[0].mouse.x, 20) << "driver units are two per pixel";
  EXPECT_EQ(r.events[0].mouse.y, 20);
  EXPECT_TRUE(r.events[0].mouse.left);
  EXPECT_FALSE(r.events[1].mouse.left);
  EXPECT_TRUE(r.events[2].mouse.left && r.events[2].mouse.right);
  EXPECT_TRUE(r.events[3].mouse.right && !r.events[3].mouse.left);
  EXPECT_EQ(r.events[4].line, 6);
}

TEST(ScriptParser, ErrorsNameTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"x\nfrobnicate\n", "line 2: unknown word 'frobnicate'"},
      {"Hyper+x", "line 1: unknown word 'Hyper+x'"},
      {"pair 300 1", "line 1: bad number in pair"},
      {"\n\nmouse 400 10", "line 3: bad position (x 0..319, y 0..199)"},
      {"caps maybe", "line 1: expected on or off"},
      {"F11", "line 1: unknown word 'F11'"},
      {"\"open", "line 1: unterminated text"},
      {"mouse 1 2 middle", "line 1: unknown word 'middle'"},
      // Quoted short and escaped: a script may be any file, its message goes to a terminal.
      {"\x1b[31mred", "line 1: unknown word '\\x1b[31mred'"},
      {"mouse 1 2 \x1b]0;x\x07", "line 1: unknown word '\\x1b]0;x\\x07'"},
      {"\"caf\xC3\xA9\"", "line 1: no key types '\\xc3'"},
  };
  for (auto [text, error] : cases) EXPECT_EQ(ParseScript(text).error, error) << text;
  // The message must stay short even for a megabyte: the first 80 bytes, each escaped, then the
  // dots.
  const std::string zeros(1 << 20, '\0');  // as from /dev/zero: one word without end
  EXPECT_EQ(
      ParseScript(zeros).error, "line 1: unknown word '" + [] {
        std::string s;
        for (int i = 0; i < 80; ++i) s += "\\x00";
        return s + "...'";
      }());
}

TEST(ScriptHost, ShiftIsHeldFromTheKeyReadUntilTheNextAndHoldLinesApplyWhenReached) {
  // The two keys come before the hold line, the mouse line and y after it, so reading the mouse
  // has to go past the hold line and apply it.
  ParseResult r = ParseScript("Shift+Right\nx\nhold rshift\nmouse 1 1\ny\nhold none\n");
  ASSERT_EQ(r.error, "");
  ScriptHost host(std::move(r.events), 1);
  EXPECT_TRUE(host.KeyWaiting());
  host.ReadKey();
  EXPECT_EQ(host.ShiftFlags(), L);
  host.ReadKey();
  // The Shift of the Right key is let go by the next key read, not by the end of its own read.
  EXPECT_EQ(host.ShiftFlags(), 0);
  EXPECT_FALSE(host.KeyWaiting()) << "a mouse line comes first";
  EXPECT_EQ(host.ShiftFlags(), 0) << "the hold line is not reached yet";
  host.ReadMouse();
  EXPECT_EQ(host.ShiftFlags(), R);
  EXPECT_EQ(host.ReadKey().ch, 'Y') << "typed with the held Shift";
  EXPECT_THROW(host.ReadKey(), HostInputEnded);
  EXPECT_TRUE(host.Finished());
}

TEST(ScriptHost, KeyReadsPassOverMouseLines) {
  ParseResult r = ParseScript("click 5 5\nq\n");
  ScriptHost host(std::move(r.events), 1);
  // The read drops both the press and the release to get to q, so nothing is left for ReadMouse
  // afterwards.
  EXPECT_EQ(host.ReadKey().ch, 'q');
  EXPECT_THROW(host.ReadMouse(), HostInputEnded);
}

// F12 takes the screen the editor shows when it next waits after the line before: once per
// line, also at the end of the script, and never as a key.
TEST(ScriptHost, F12LinesTakeTheScreenWhenTheEditorNextWaits) {
  ParseResult r = ParseScript("a\nF12\nf12\nb\nF12\n");
  ASSERT_EQ(r.error, "");
  ScriptHost host(std::move(r.events), 1);
  const auto screen = std::make_unique<Vga>();
  host.AttachScreen(*screen);
  std::vector<int> taken;  // the keys read when each screenshot was taken
  int read = 0;
  host.OnScreenshot([&](const Vga& shown) {
    // The callback gets the attached screen itself, not a copy.
    EXPECT_EQ(&shown, screen.get());
    taken.push_back(read);
  });
  EXPECT_EQ(host.ReadKey().ch, 'a');
  // Set only after ReadKey has returned, so a screenshot taken inside the next read still records
  // 1.
  read = 1;
  EXPECT_TRUE(taken.empty()) << "taken before the editor answered the key before it";
  EXPECT_EQ(host.ReadKey().ch, 'b') << "F12 is no key of the editor's";
  // Two F12 lines in a row give two screenshots in the same wait, both after one key.
  EXPECT_EQ(taken, (std::vector<int>{1, 1}));
  read = 2;
  // The last screenshot has no key after it, so it must be taken before the throw.
  EXPECT_THROW(host.ReadKey(), HostInputEnded);
  EXPECT_EQ(taken, (std::vector<int>{1, 1, 2}));
  EXPECT_THROW(host.ReadKey(), HostInputEnded);
  EXPECT_EQ(taken.size(), 3u) << "the last one was taken twice";
}

TEST(ScriptParser, F12TakesNoModifiersOrValues) {
  // F12 asks for a screenshot and is no key, so a modifier is an error here, though Shift+F1 is
  // valid.
  EXPECT_NE(ParseScript("Shift+F12\n").error, "");
  EXPECT_NE(ParseScript("F12 now\n").error, "");
}

}  // namespace
}  // namespace zorva::script
