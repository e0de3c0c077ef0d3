// Moving the whole buffer by one pixel. The line that moves in from outside keeps its old
// content, so the edge line is doubled; the one that moves out is lost.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void MovePictureUp(Editor& e);     // Ctrl-U
void MovePictureDown(Editor& e);   // Ctrl-D
void MovePictureLeft(Editor& e);   // Ctrl-L
void MovePictureRight(Editor& e);  // Ctrl-R

}  // namespace zorva
