/*
 * Delivers command keys from two sources, the pairs in PendingKeys and the host's keyboard, into
 * KeyChar and KeyScan. The waiting is left to WaitForInput, which calls back into KeyAvailable to
 * learn when to stop.
 */
#include "editor/device/keyboard.h"

#include "editor/device/host.h"
#include "editor/device/mouse.h"

namespace zorva {

bool KeyAvailable(Editor& e) { return !e.PendingKeys.empty() || e.host.KeyWaiting(); }

bool ShiftPressed(Editor& e) {
  return (e.host.ShiftFlags() & (shift_flag::LeftShift | shift_flag::RightShift)) != 0;
}

bool RightShiftPressed(Editor& e) { return (e.host.ShiftFlags() & shift_flag::RightShift) != 0; }

bool CapsLockOn(Editor& e) { return (e.host.ShiftFlags() & shift_flag::CapsLock) != 0; }

void GetCommandKey(Editor& e, bool wait) {
  // Without this wait, an empty queue makes ReadKey below do the blocking, with no mouse tracking
  // meanwhile.
  if (wait) WaitForInput(e);
  ++e.keysRead;
  if (e.PendingKeys.size() >= 2) {
    e.KeyChar = static_cast<uint8_t>(e.PendingKeys[0]);
    e.KeyScan = static_cast<uint8_t>(e.PendingKeys[1]);
    e.PendingKeys.erase(0, 2);
    return;
  }
  e.PendingKeys.clear();  // never a lone byte; a pair is always queued whole
  const KeyPair k = e.host.ReadKey();
  e.KeyChar = k.ch;
  e.KeyScan = k.scan;
}

bool GetCommandKeyOrDrop(Editor& e) {
  WaitForInput(e, true);
  // Asks for keys again, because the wait does not say what ended it.
  if (!KeyAvailable(e) && e.host.DropWaiting()) return false;
  GetCommandKey(e, false);
  return true;
}

void QueueKey(Editor& e, uint8_t ch, uint8_t scan) {
  e.PendingKeys.push_back(static_cast<char>(ch));
  e.PendingKeys.push_back(static_cast<char>(scan));
  if (e.PendingKeys.size() > MaxPendingKeys) e.PendingKeys.resize(MaxPendingKeys);
}

}  // namespace zorva
