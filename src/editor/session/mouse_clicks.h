// What a mouse click means while the editor waits for a command key, in the loop and in the
// palette editor alike: a click on a picture cell moves the cursor there and stands for a key,
// a click on a colour makes it the foreground or background colour. The keys are the key
// table's (click_key in key_table.h), so a click is carried out as the key it stands for. The
// device layer reads the mouse and draws its cross; start-up makes this its OnMouse.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

// One reading of the mouse (MouseX, MouseY and the buttons, just read), as the input wait
// hands it on. A Shift drag stands for its key only on a cell other than the cursor's, which is
// the cell the wait began on (the cursor moves in a wait only with a queued key, and that ends
// the wait); once the buttons were let go in the wait (releasedInWait), any cell counts.
void HandleMouse(Editor& e, bool releasedInWait);

}  // namespace zorva
