// Keys as the BIOS gives them, with the queue of synthetic pairs that mouse clicks make.
// GetCommandKey takes queued pairs first, so a click is handled exactly like the key it
// stands for.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

bool KeyAvailable(Editor& e);
bool ShiftPressed(Editor& e);
bool RightShiftPressed(Editor& e);
bool CapsLockOn(Editor& e);
void GetCommandKey(Editor& e, bool wait);
// GetCommandKey's wait for the editor loop, which a file dropped on the window ends too:
// false then, with no key read and the drop left in the host to be taken. A key that waits
// comes first.
bool GetCommandKeyOrDrop(Editor& e);
// Appends one pair to PendingKeys, cut at 255 bytes.
void QueueKey(Editor& e, uint8_t ch, uint8_t scan);

}  // namespace zorva
