#include "editor/commands/picture_size.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/editor_fixture.h"
#include "support/screen_match.h"

namespace zorva::testing {
namespace {

class PictureSizeTest : public EditorTest {
 protected:
  void SetUp() override {
    Start();
    for (int i = 0; i < ImageBytes; ++i) e().Image.bytes[i] = static_cast<uint8_t>(i * 3);
  }
  void Answer(const std::string& text) {
    host.TypeText(text.c_str());
    Key(ch::Enter, scan::Enter);
  }
};

TEST_F(PictureSizeTest, AsksUntilTheSizeIsIn1To160) {
  struct Case {
    uint8_t key;
    std::vector<std::string> answers;
    int16_t width, height;
  };
  const Case cases[] = {
      {scan::AltH, {"0", "200", "ab", "161", "12"}, 12, 24},
      {scan::AltV, {"-3", "", "160"}, 12, 160},
      {scan::AltH, {"$A0"}, 160, 160},
      {scan::AltV, {"1"}, 160, 1},
  };
  const Picture before = e().Image;
  for (const Case& c : cases) {
    Key(0, c.key);
    for (const std::string& a : c.answers) Answer(a);
    RunTurns();
    EXPECT_TRUE(host.keys.empty()) << "every answer was asked for";
    EXPECT_EQ(e().ImageWidth, c.width);
    EXPECT_EQ(e().ImageHeight, c.height);
  }
  EXPECT_TRUE(SamePicture(e().Image, before)) << "the buffer is not touched";
}

TEST_F(PictureSizeTest, PromptsAndEsc) {
  const std::pair<uint8_t, const char*> prompts[] = {{scan::AltH, "NEW HORIZONTAL SIZE: "},
                                                     {scan::AltV, "NEW VERTICAL SIZE: "}};
  for (auto [key, prompt] : prompts) {
    Key(0, key);
    Answer("7");
    Key(0, key);
    host.TypeText("9");
    RunTurns();  // the input ends in the field
    EXPECT_TRUE(ShowsText(44, 190, prompt)) << prompt;
    Key(ch::Esc, scan::Esc);
    RunTurns();
  }
  EXPECT_EQ(e().ImageWidth, 7) << "Esc keeps the size";
  EXPECT_EQ(e().ImageHeight, 7);
}

TEST_F(PictureSizeTest, ACursorOutsideTheNewSizeComesBack) {
  e().ImageWidth = e().ImageHeight = 100;
  e().CursorX = 90, e().CursorY = 20;
  Key(0, scan::Right);  // the view follows the cursor to the right
  EXPECT_FALSE(RunUntilInputEnds());
  ASSERT_GT(e().ViewX, 0);
  Key(0, scan::AltH);
  Answer("10");
  RunTurns();
  EXPECT_EQ(e().CursorX, 0);
  EXPECT_EQ(e().CursorY, 20);
  EXPECT_EQ(e().ViewX, 0);
  for (int x = 1; x < 10; ++x)
    ASSERT_EQ(Screen(1 + x * 5 + 2, 5 + 2), e().Image.at(x, 0)) << "the grid shows column " << x;
}

// A shrink that leaves the cursor outside brings it back on column or row 0 with the view
// reset, at every zoom: the cursor box is on the grid the screen shows.
TEST_F(PictureSizeTest, AfterAShrinkTheViewShowsTheCursor) {
  for (const uint8_t zoom : {scan::Alt1, scan::Alt5, scan::Alt9}) {
    for (const uint8_t key : {scan::AltH, scan::AltV}) {
      SCOPED_TRACE(::testing::Message()
                   << "zoom " << zoom - scan::Alt1 + 1 << ", key " << int{key});
      e().ImageWidth = e().ImageHeight = MaxSide;
      e().CursorX = e().CursorY = e().ViewX = e().ViewY = 0;
      Key(0, zoom);
      for (int i = 0; i < 100; ++i) Key(0, scan::Right);
      for (int i = 0; i < 90; ++i) Key(0, scan::Down);
      EXPECT_FALSE(RunUntilInputEnds());
      Key(0, key);
      Answer("40");
      RunTurns();
      EXPECT_EQ(e().CursorX, key == scan::AltH ? 0 : 100);
      EXPECT_EQ(e().CursorY, key == scan::AltV ? 0 : 90);
      EXPECT_LE(e().ViewX, e().CursorX);
      EXPECT_LE(e().CursorX, e().ViewX + e().LastViewColumn);
      EXPECT_LE(e().ViewY, e().CursorY);
      EXPECT_LE(e().CursorY, e().ViewY + e().LastViewRow);
    }
  }
}

// Commands that work on the whole buffer, on a 32x24 picture; made 160x160 afterwards at
// zoom 1, the screen shows what they did beyond the old edges.
TEST_F(PictureSizeTest, WholeBufferEffectsShowWhenThePictureGrows) {
  struct Case {
    const char* what;
    std::vector<KeyPair> keys;
    int x, y;  // a pixel beyond the old picture
    int colour;
  };
  const Case cases[] = {
      {"fill", {{'f', scan::F}}, 150, 140, 15},
      {"clear to the background",
       {{'x', scan::X}, {'b', scan::B}, {0, scan::CtrlF2}},
       100,
       100,
       15},
      {"whole-row line", {{0, scan::Down}, {ch::CtrlH, scan::H}}, 159, 1, 15},
      {"insert a row",
       {{0, scan::Up}, {'x', scan::X}, {0, scan::Ins}, {0, scan::Up}, {'h', scan::H}},
       0,
       24,
       15},
      {"move right", {{'x', scan::X}, {ch::CtrlR, scan::R}, {ch::CtrlR, scan::R}}, 2, 0, 15},
      {"paste beyond the edge",
       {{'x', scan::X},
        {0, scan::Right},
        {'x', scan::X},
        {'C', scan::C},
        {0, scan::Left},
        {0, scan::Left},
        {'V', scan::V}},
       32,
       0,
       15},
  };
  for (const Case& c : cases) {
    e().Image.Fill(0);
    e().ImageWidth = 32, e().ImageHeight = 24;
    e().CursorX = e().CursorY = e().MarkX = e().MarkY = 0;
    e().ViewX = e().ViewY = 0;
    Key(0, scan::Alt5);
    for (KeyPair k : c.keys)
      Key(k.ch, k.scan, k.ch == 'C' || k.ch == 'V' ? shift_flag::LeftShift : 0);
    RunTurns();
    e().CursorX = e().CursorY = 12;  // the cursor box away from the pixels looked at
    Key(0, scan::Alt1);
    Key(0, scan::AltH);
    Answer("160");
    Key(0, scan::AltV);
    Answer("160");
    Key(0, scan::F6);  // one more turn: a pending grid redraw is done
    RunTurns();
    EXPECT_EQ(Screen(1 + c.x, 5 + c.y), c.colour) << c.what;
  }
}

}  // namespace
}  // namespace zorva::testing
