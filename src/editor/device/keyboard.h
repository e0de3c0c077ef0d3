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
// Appends one pair to PendingKeys, cut at 255 bytes.
void QueueKey(Editor& e, uint8_t ch, uint8_t scan);

}  // namespace zorva
