/*
 * Copies the cursor's position, so later cursor moves leave the mark behind.
 */
#include "editor/commands/mark.h"

namespace zorva {

void SetMark(Editor& e) {
  e.MarkX = e.CursorX;
  e.MarkY = e.CursorY;
}

}  // namespace zorva
