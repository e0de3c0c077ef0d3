// The picture's width and height, asked on the info line. The buffer is not touched: a
// larger picture shows what the buffer already holds beyond the old edge, a smaller one hides
// it without losing it.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void AskPictureWidth(Editor& e);   // Alt-H
void AskPictureHeight(Editor& e);  // Alt-V

}  // namespace zorva
