// Mouse lines of a script as the editor reads them: a run of them with the left button held is
// one drag, painted without gaps, and a line without it ends the drag.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "editor/core/editor.h"
#include "editor/screen/layout.h"
#include "editor/session/editor_loop.h"
#include "editor/session/startup.h"
#include "host/script/script_host.h"
#include "support/memory_files.h"
#include "support/straight_line.h"

namespace zorva {
namespace {

using testing::GridCell;
using testing::StraightLine;

// A mouse line at the centre of a cell of the start-up grid (zoom 5, unscrolled).
std::string MouseLine(GridCell cell, const char* buttons) {
  std::ostringstream line;
  line << "mouse " << layout::CellX(cell.first, 5) + 2 << ' ' << layout::CellY(cell.second, 5) + 2
       << buttons << '\n';
  return line.str();
}

TEST(ScriptStrokes, HeldMouseLinesAreOneDragAndALineWithoutButtonsEndsIt) {
  const GridCell a{2, 2}, b{29, 8}, c{20, 12}, d{4, 21};
  const std::string text = MouseLine(a, " left") + MouseLine(b, " left") + MouseLine(c, " left") +
                           MouseLine(c, "") + MouseLine(d, " left");
  script::ParseResult parsed = script::ParseScript(text);
  ASSERT_EQ(parsed.error, "");
  ScriptHost host(std::move(parsed.events), 1);
  testing::MemoryFiles files;
  Editor e(host, files);
  StartEditor(e, {});
  ASSERT_EQ(e.Zoom, 5);
  ASSERT_EQ(e.ForeColour, 15);
  try {
    EditorLoop(e);
  } catch (const HostInputEnded&) {
  }
  ASSERT_TRUE(host.Finished());

  std::set<GridCell> painted;
  for (int y = 0; y < e.ImageHeight; ++y)
    for (int x = 0; x < e.ImageWidth; ++x)
      if (e.Image.at(x, y) == 15) painted.insert({x, y});
  std::set<GridCell> expected = StraightLine(a, b);
  expected.merge(StraightLine(b, c));
  expected.insert(d);  // pressed again: a stroke of its own, not joined to c
  EXPECT_EQ(painted, expected);
}

}  // namespace
}  // namespace zorva
