// An editor started with a mouse on the start-up screen (a 32x24 picture at zoom 5): queue
// mouse readings in screen pixels and run the input wait on them.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "editor/device/mouse.h"
#include "support/editor_fixture.h"

namespace zorva::testing {

class MouseTest : public EditorTest {
 protected:
  MouseTest() { host.mouse_present = true; }
  void SetUp() override { Start(); }

  void Mouse(int x, int y, bool left = false, bool right = false) {
    host.mouse.push_back({2 * x, y, left, right});
  }
  // Runs the wait until something is queued or the mouse input is used up.
  void Wait() {
    try {
      WaitForInput(e());
    } catch (const HostInputEnded&) {
    }
  }
  std::string Pending() const { return editor->PendingKeys; }
  static std::string Pairs(std::initializer_list<std::pair<char, char>> pairs) {
    std::string s;
    for (auto [c, k] : pairs) s += {c, k};
    return s;
  }
};

}  // namespace zorva::testing
