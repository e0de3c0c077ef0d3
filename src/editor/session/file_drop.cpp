/*
 * Turns a drop into a loaded picture or a notice, touching the picture only once the folder and
 * unsaved-work checks pass. The name in refusedDrop links one drop to the next.
 */
#include "editor/session/file_drop.h"

#include <string>

#include "editor/core/saved_content.h"
#include "editor/core/undo.h"
#include "editor/device/notice.h"
#include "editor/files/load_notice.h"
#include "editor/files/picture_file.h"
#include "editor/screen/redraw.h"

namespace zorva {

namespace {

std::string OthersNotOpened(int others) {
  if (others <= 0) return {};
  if (others == 1) return "; the other file dropped with it is not";
  return "; the " + std::to_string(others) + " other files dropped with it are not";
}

}  // namespace

void OpenDroppedFile(Editor& e, const FileDrop& drop) {
  const std::string& name = drop.name;
  const std::string others = OthersNotOpened(drop.others);
  // A folder leaves refusedDrop alone, so a file refused just before it still opens when dropped
  // again.
  if (drop.directory) {
    ShowNotice(e, name + " is a folder, not a picture file; nothing opened" + others);
    return;
  }
  // Another name is refused too and replaces the remembered one: with unsaved work, dropping A, B,
  // A gives three refusals.
  if (HasUnsavedWork(e) && name != e.refusedDrop) {
    e.refusedDrop = name;
    ShowNotice(e, name + " not opened: unsaved changes; drop it again to discard them" + others);
    return;
  }
  e.refusedDrop.clear();
  // The snapshot has to precede the load, which replaces the picture undo brings back.
  SaveUndo(e);
  const int16_t x = e.CursorX, y = e.CursorY;
  e.CursorX = e.CursorY = 0;  // so the file replaces the picture and sets its size
  if (!LoadPicture(e, name, false, false)) {
    e.CursorX = x;
    e.CursorY = y;
    ShowNotice(e, UnreadFileNotice(e, name, LoadPlace::Drop) + others);
    return;
  }
  // The rest of what a start with this file would set: the view, the mark, the disc series.
  e.ViewX = e.ViewY = 0;
  e.MarkX = e.MarkY = 0;
  e.CircleStep = 0;
  SetFileName(e, name);
  MarkPictureSaved(e);
  // A plain success also takes down an earlier refusal's notice.
  if (others.empty())
    EndNotice(e);
  else
    ShowNotice(e, name + " opened" + others);
  RedrawScreen(e);
}

void CommandKeyEndsNotice(Editor& e) {
  EndNotice(e);
  e.refusedDrop.clear();
}

}  // namespace zorva
