// The script host has no title: it keeps the editor's notice, unprinted, so a script run's
// output stays the screen alone, and a test can still read what a window would have said.
#include <gtest/gtest.h>

#include <memory>

#include "editor/core/editor.h"
#include "editor/session/command_line.h"
#include "editor/session/editor_loop.h"
#include "editor/session/startup.h"
#include "host/script/script_host.h"
#include "support/memory_files.h"

namespace zorva {
namespace {

TEST(ScriptHostNotice, KeepsTheNoticeUntilTheEditorTakesItBack) {
  script::ParseResult r = script::ParseScript("F3\n\"GONE.SPR\"\nEnter\nRight\n");
  ASSERT_EQ(r.error, "");
  ScriptHost host(std::move(r.events), 1);
  testing::MemoryFiles files;
  auto e = std::make_unique<Editor>(host, files);
  StartEditor(*e, ParseCommandLine({"NEW.SPR"}));
  EXPECT_EQ(host.Notice(), "NEW.SPR: no such file; a new picture");
  EditorTurn(*e);
  EXPECT_EQ(host.Notice(), "GONE.SPR: no such file; nothing loaded, a save writes it");
  EditorTurn(*e);
  EXPECT_EQ(host.Notice(), "");
  EXPECT_TRUE(host.Finished());
}

}  // namespace
}  // namespace zorva
