/*
 * Feeds typed keys to the number prompt and the quit question, then checks the answer and what is
 * left on the screen. Keys are queued on the host before each call, because a prompt reads until
 * it is satisfied. When the queue runs dry the host throws HostInputEnded.
 */
#include "editor/screen/prompts.h"

#include <gtest/gtest.h>

#include "editor/device/text.h"
#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

using ch::Enter, ch::Esc;

class PromptsTest : public EditorTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(PromptsTest, AskNumberAsksUntilInRange) {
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
      host.Type(Enter, scan::Enter);
    }
    // The start value lies outside 1..160, so a prompt that stored nothing would show.
    int16_t v = -1;
    AskNumber(e(), "NEW HORIZONTAL SIZE: ", v, 1, 160);
    EXPECT_EQ(v, c.result);
    EXPECT_TRUE(host.keys.empty()) << "every answer was asked for";
  }
  // Esc drops the typed 12 and leaves the caller's number alone.
  host.TypeText("12");
  host.Type(Esc, scan::Esc);
  int16_t v = 33;
  AskNumber(e(), "N: ", v, 1, 160);
  EXPECT_EQ(v, 33);
  for (int x = 44; x < 252; ++x) ASSERT_EQ(Screen(x, 193), 0) << "the prompt area is cleared";
}

TEST_F(PromptsTest, ConfirmQuitAnswers) {
  const std::pair<KeyPair, bool> cases[] = {
      {{'y', scan::Y}, true},        {{'Y', scan::Y}, true},    {{'n', scan::N}, false},
      {{Enter, scan::Enter}, false}, {{Esc, scan::Esc}, false}, {{0, scan::F1}, false},
  };
  for (auto [key, yes] : cases) {
    // Painted again for each case, since a "no" wipes it.
    e().vga.FillBox(100, 100, 10, 10, 99);  // a redraw clears this
    host.Type(key.ch, key.scan);
    EXPECT_EQ(ConfirmQuit(e()), yes) << int(key.ch) << "/" << int(key.scan);
    EXPECT_EQ(Screen(105, 105) == 99, yes) << "the screen is redrawn only on no";
    EXPECT_FALSE(host.quit_question);
  }
}

TEST_F(PromptsTest, QuitQuestionIsDrawnNarrow) {
  // With no key queued the wait throws, leaving the question on the screen to be compared.
  try {
    ConfirmQuit(e());
  } catch (const HostInputEnded&) {
  }
  EXPECT_TRUE(host.quit_question);
  const Vga expected = DrawnOver([](Editor& ed) {
    DrawText(ed.vga, 44, 190, "QUIT WITHOUT SAVING FILE (Y/N)?", ed.TextColour, 0, 7);
  });
  EXPECT_TRUE(SameScreen(e().vga, expected));
}

}  // namespace
}  // namespace zorva::testing
