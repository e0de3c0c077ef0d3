#include "editor/device/line_input.h"

#include <gtest/gtest.h>

#include "editor/device/text.h"
#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

using ch::Enter, ch::Esc;

class LineInputTest : public EditorTest {
 protected:
  void SetUp() override { Start(); }

  // The screen of the text field at (x, 190) equals text drawn there.
  void ExpectShown(int x, const std::string& text) {
    EXPECT_TRUE(ShowsText(x, 190, text)) << "expected \"" << text << "\"";
  }
};

TEST_F(LineInputTest, ShowsTheCursorAndTypedCapitals) {
  host.TypeText("abc");
  std::string result = "not run";
  try {
    result = ReadLine(e(), 100, 190, 16, "", 79);
  } catch (const HostInputEnded&) {
  }
  ExpectShown(100, "ABC_" + std::string(13, ' '));
  host.Type(Enter, scan::Enter);
  EXPECT_EQ(ReadLine(e(), 100, 190, 16, "XYZ", 79), "XYZ");
}

TEST_F(LineInputTest, EditingCases) {
  struct Case {
    const char* what;
    std::string initial;
    int field;
    size_t capacity;
    std::string keys;  // characters typed; \b is Backspace
    uint8_t last;      // Enter or Esc
    std::string result;
  };
  const std::string q79(79, 'Q');
  const Case cases[] = {
      // A name longer than its field is offered whole: saving under a cut name would write
      // another file.
      {"long initial text is kept", std::string(20, 'Q'), 18, 79, "R", Enter,
       std::string(20, 'Q') + "R"},
      {"text stops at its capacity", q79 + "QQ", 18, 79, "R", Enter, q79},
      {"room after backspace", q79, 18, 79, "\bR", Enter, std::string(78, 'Q') + "R"},
      {"a number field stays short", "", 3, 3, "1234", Enter, "123"},
      {"backspace takes a whole character", "A\xC3\xBC", 18, 79, "\b", Enter, "A"},
      // The capacity counts bytes, as the system does, and never takes part of a character.
      {"a character that does not fit whole", std::string(78, 'Q'), 18, 79, "\x81R", Enter,
       std::string(78, 'Q') + "R"},
      {"a two-byte character that fits", std::string(77, 'Q'), 18, 79, "\x81R", Enter,
       std::string(77, 'Q') + "\xC3\xBC"},
      {"initial text cut between characters", std::string(78, 'Q') + "\xC3\xBC", 18, 79, "", Enter,
       std::string(78, 'Q')},
      {"backspace on empty", "", 8, 79, "\b\bab", Enter, "AB"},
      {"esc after typing", "OLD", 8, 79, "new", Esc, ""},
      {"other characters kept", "", 8, 79, "a.1-$", Enter, "A.1-$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (char k : c.keys) host.Type(static_cast<uint8_t>(k), k == '\b' ? scan::Backspace : 0);
    host.Type(0, scan::F1);  // F1: extended keys are ignored
    host.Type(c.last, c.last == Esc ? scan::Esc : scan::Enter);
    EXPECT_EQ(ReadLine(e(), 44, 190, c.field, c.initial, c.capacity), c.result);
  }
}

TEST_F(LineInputTest, AFieldShowsTheEndOfALongerTextWithinItsWidth) {
  const std::string name = "GAMES/SPRITES/HERO.SPR";  // 22 characters in a field of 16
  e().vga.FillBox(0, 190, 320, 8, 99);
  host.Type(Enter, scan::Enter);
  ReadLine(e(), 132, 190, 16, name, 79);
  ExpectShown(132, "SPRITES/HERO.SPR_");
  for (int x = 132 + 17 * 8; x < 320; ++x) ASSERT_EQ(Screen(x, 193), 99) << x;
  // A name with a character of two bytes takes one cell per character.
  host.Type(Enter, scan::Enter);
  ReadLine(e(), 132, 190, 16, "B\xC3\xBCLL", 79);
  ExpectShown(132, "B\x81LL_" + std::string(12, ' '));
}

}  // namespace
}  // namespace zorva::testing
