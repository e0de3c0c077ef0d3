#include "host/sdl/window_title.h"

#include <gtest/gtest.h>

namespace zorva::sdl {
namespace {

TEST(WindowTitleTest, TheFileThenTheProgramThenTheGrab) {
  struct Case {
    const char* name;
    bool grabbed;
    const char* title;
  } cases[] = {
      {"", false, "zorva"},
      {"", true, "zorva - keyboard grabbed, Scroll Lock frees it"},
      {"BALL.SPR", false, "BALL.SPR - zorva"},
      {"/home/me/walk.s01", true,
       "/home/me/walk.s01 - zorva - keyboard grabbed, Scroll Lock frees it"},
      {"b\xC3\xA4r.spr", false, "b\xC3\xA4r.spr - zorva"},
      {"b\xE4r.spr", false, "b\xEF\xBF\xBDr.spr - zorva"},
      {"cut\xC3", false, "cut\xEF\xBF\xBD - zorva"},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowTitle(c.name, c.grabbed), c.title) << c.name;
}

// The editor's notice names its file itself, so it takes the name's place; the recovery notice
// still comes last. The notice holds a name from the directory, so it is made valid UTF-8 too.
TEST(WindowTitleTest, TheEditorsNoticeStandsInTheNamesPlace) {
  struct Case {
    const char* name;
    const char* editorNotice;
    bool grabbed;
    const char* notice;
    const char* title;
  } cases[] = {
      {"NEW.SPR", "NEW.SPR: no such file; a new picture", false, "",
       "NEW.SPR: no such file; a new picture - zorva"},
      {"", "x.png not opened: unsaved changes", true, "",
       "x.png not opened: unsaved changes - zorva - keyboard grabbed, Scroll Lock frees it"},
      {"A.SPR", "b\xE4r: no such file", false, "unsaved work of 1 ended run: zorva --recover",
       "b\xEF\xBF\xBDr: no such file - zorva - unsaved work of 1 ended run: zorva --recover"},
      {"A.SPR", "", false, "", "A.SPR - zorva"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WindowTitle(c.name, c.grabbed, c.notice, c.editorNotice), c.title) << c.title;
}

}  // namespace
}  // namespace zorva::sdl
