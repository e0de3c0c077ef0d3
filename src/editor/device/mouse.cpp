/*
 * Tracks the mouse while the editor waits for a command key. The pixels under the cross are kept
 * in e.cross with the place they came from, so a draw must be followed by an erase before the next
 * draw.
 */
#include "editor/device/mouse.h"

#include "editor/device/host.h"
#include "editor/device/keyboard.h"

namespace zorva {

namespace {
// The centre offset 0 is left out, so the pixel pointed at stays visible.
constexpr int Arm[4] = {-2, -1, 1, 2};
}  // namespace

void ResetMouse(Editor& e) { e.MousePresent = e.host.ResetMouse(); }

void ReadMouse(Editor& e) {
  const MouseReading m = e.host.ReadMouse();
  // Driver units 0..639 become columns 0..319.
  e.MouseX = m.x >> 1;
  e.MouseY = m.y;
  e.LeftButton = m.left;
  e.RightButton = m.right;
}

void DrawMouseCross(Editor& e) {
  int n = 0;
  for (int dx : Arm) {
    e.cross.saved[n++] = e.vga.GetPixel(e.MouseX + dx, e.MouseY);
    e.vga.PutPixel(e.MouseX + dx, e.MouseY, e.TextColour);
  }
  for (int dy : Arm) {
    e.cross.saved[n++] = e.vga.GetPixel(e.MouseX, e.MouseY + dy);
    e.vga.PutPixel(e.MouseX, e.MouseY + dy, e.TextColour);
  }
  if (!e.cross.drawn) e.host.MouseCrossShown(true);
  e.cross.drawn = true;
  e.cross.x = e.MouseX;
  e.cross.y = e.MouseY;
}

void EraseMouseCross(Editor& e) {
  if (!e.cross.drawn) return;
  int n = 0;
  // Restores in the order DrawMouseCross saved, at the saved place.
  for (int dx : Arm) e.vga.PutPixel(e.cross.x + dx, e.cross.y, e.cross.saved[n++]);
  for (int dy : Arm) e.vga.PutPixel(e.cross.x, e.cross.y + dy, e.cross.saved[n++]);
  e.cross.drawn = false;
  e.host.MouseCrossShown(false);
}

void WaitForInput(Editor& e, bool dropsEnd) {
  bool released = false;
  for (;;) {
    if (KeyAvailable(e) || (dropsEnd && e.host.DropWaiting())) break;
    if (!e.MousePresent) {
      // Without a mouse there is nothing to track: sleep in the host until a key comes.
      if (dropsEnd)
        e.host.WaitForKeyOrDrop();
      else
        e.host.WaitForKey();
      continue;
    }
    ReadMouse(e);
    DrawMouseCross(e);
    if (e.onMouse) e.onMouse(e, released);
    // Set only after onMouse, so a button held since before the wait is reported with released
    // still false.
    if (!e.LeftButton && !e.RightButton) released = true;
    if (e.PendingKeys.empty())
      e.host.WaitRetrace();
    else
      e.host.Delay(50);
    EraseMouseCross(e);
  }
}

}  // namespace zorva
