// A file dropped on the window opens as a name on the command line does: it replaces the
// picture, which takes its size, and its name becomes the picture's file name. Unsaved work is
// not replaced silently: the first drop is refused with a notice, and the same file dropped
// again before the next command key opens (F2 then still gives back the picture before it).
// A folder, a file of another format and one that cannot be read open nothing; of several
// files dropped together only the first opens. The notices are the title's: the screen is the
// original's and has no word for a drop.
#pragma once

#include "editor/core/editor.h"
#include "editor/device/host.h"

namespace zorva {

void OpenDroppedFile(Editor& e, const FileDrop& drop);
// A command key ends the notice, and with it the second drop's leave to discard changes.
void CommandKeyEndsNotice(Editor& e);

}  // namespace zorva
