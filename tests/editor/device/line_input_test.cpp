#include "editor/device/line_input.h"

#include <gtest/gtest.h>

#include "editor/device/text.h"
#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

constexpr uint8_t Esc = 27, Enter = 13;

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
    result = ReadLine(e(), 100, 190, 16, "");
  } catch (const HostInputEnded&) {
  }
  ExpectShown(100, "ABC_" + std::string(13, ' '));
  host.Type(Enter, 0x1C);
  EXPECT_EQ(ReadLine(e(), 100, 190, 16, "XYZ"), "XYZ");
}

TEST_F(LineInputTest, EditingCases) {
  struct Case {
    const char* what;
    std::string initial;
    int maximum;
    std::string keys;  // characters typed; \b is Backspace
    uint8_t last;      // Enter or Esc
    std::string result;
  };
  const Case cases[] = {
      {"long initial text is cut", std::string(20, 'Q'), 18, "R", Enter, std::string(18, 'Q')},
      {"room after backspace", std::string(18, 'Q'), 18, "\bR", Enter, std::string(17, 'Q') + "R"},
      {"backspace on empty", "", 8, "\b\bab", Enter, "AB"},
      {"esc after typing", "OLD", 8, "new", Esc, ""},
      {"other characters kept", "", 8, "a.1-$", Enter, "A.1-$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (char k : c.keys) host.Type(static_cast<uint8_t>(k), k == '\b' ? 0x0E : 0);
    host.Type(0, 0x3B);  // F1: extended keys are ignored
    host.Type(c.last, c.last == Esc ? 0x01 : 0x1C);
    EXPECT_EQ(ReadLine(e(), 44, 190, c.maximum, c.initial), c.result);
  }
}

TEST_F(LineInputTest, AskNumberAsksUntilInRange) {
  struct Case {
    std::vector<std::string> answers;  // each ended with Enter
    int16_t result;
  };
  const Case cases[] = {
      {{"0", "", "1X", "-5", "160"}, 160},
      {{"$A0"}, 160},
      {{" 7"}, 7},
  };
  for (const Case& c : cases) {
    for (const std::string& a : c.answers) {
      host.TypeText(a.c_str());
      host.Type(Enter, 0x1C);
    }
    int16_t v = -1;
    AskNumber(e(), "NEW HORIZONTAL SIZE: ", v, 1, 160);
    EXPECT_EQ(v, c.result);
    EXPECT_TRUE(host.keys.empty()) << "every answer was asked for";
  }
  host.TypeText("12");
  host.Type(Esc, 0x01);
  int16_t v = 33;
  AskNumber(e(), "N: ", v, 1, 160);
  EXPECT_EQ(v, 33);
  for (int x = 44; x < 252; ++x) ASSERT_EQ(Screen(x, 193), 0) << "the prompt area is cleared";
}

TEST_F(LineInputTest, ConfirmQuitAnswers) {
  const std::pair<KeyPair, bool> cases[] = {
      {{'y', 0x15}, true},    {{'Y', 0x15}, true},  {{'n', 0x31}, false},
      {{Enter, 0x1C}, false}, {{Esc, 0x01}, false}, {{0, 0x3B}, false},
  };
  for (auto [key, yes] : cases) {
    e().vga.FillBox(100, 100, 10, 10, 99);  // a redraw clears this
    host.Type(key.ch, key.scan);
    EXPECT_EQ(ConfirmQuit(e()), yes) << int(key.ch) << "/" << int(key.scan);
    EXPECT_EQ(Screen(105, 105) == 99, yes) << "the screen is redrawn only on no";
    EXPECT_EQ(e().CharAdvance, 8);
    EXPECT_FALSE(host.quit_question);
  }
}

TEST_F(LineInputTest, QuitQuestionIsDrawnNarrow) {
  try {
    ConfirmQuit(e());
  } catch (const HostInputEnded&) {
  }
  EXPECT_TRUE(host.quit_question);
  const Vga expected = DrawnOver([](Editor& ed) {
    ed.CharAdvance = 7;
    DrawText(ed, 44, 190, "QUIT WITHOUT SAVING FILE (Y/N)?", ed.TextColour, 0);
    ed.CharAdvance = 8;
  });
  EXPECT_EQ(e().vga.Surface(), expected.Surface());
}

}  // namespace
}  // namespace zorva::testing
