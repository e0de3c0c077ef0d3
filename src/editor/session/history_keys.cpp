#include "editor/session/history_keys.h"

#include "editor/core/tracked_state.h"
#include "editor/device/keyboard.h"
#include "editor/screen/redraw.h"
#include "editor/session/key_table.h"
#include "editor/session/loop_commands.h"

namespace zorva {

namespace {

// Chains: 0 never goes on; 1 is a Shift stroke; 3 and up a mouse stroke; a key on a cell is
// the rest (2 in its low bits).
constexpr uint64_t NoChain = 0, StrokeChain = 1, MouseStrokeChain = 3;

// A key the left button queues on the grid: while the button stays down, every turn such a key
// runs (and the cells the stroke filled in the wait before it) goes on one step.
bool IsLeftButtonKey(uint8_t c, uint8_t s) {
  for (const KeyPair k : {click_key::PutDot, click_key::ShadeUp, click_key::RemapToCube})
    if (k.ch == c && k.scan == s) return true;
  return false;
}

uint64_t ChainOf(Editor& e, const TurnStart& start) {
  if (e.keysRead != start.keysRead) return NoChain;
  int dx, dy;
  const bool shift = ShiftPressed(e);
  if (shift && DirectionOf(e.KeyScan, &dx, &dy)) return StrokeChain;
  if (e.stroke.held && IsLeftButtonKey(e.KeyChar, e.KeyScan))
    return MouseStrokeChain | uint64_t{e.stroke.number} << 8;
  const uint8_t c =
      e.KeyChar >= 'a' && e.KeyChar <= 'z' ? static_cast<uint8_t>(e.KeyChar - 32) : e.KeyChar;
  return 2 | uint64_t{c} << 8 | uint64_t{e.KeyScan} << 16 | uint64_t{shift} << 24 |
         uint64_t{static_cast<uint16_t>(start.cursorX)} << 32 |
         uint64_t{static_cast<uint16_t>(start.cursorY)} << 48;
}

// The cursor stays where it is, unless the restored picture is smaller: then, as after Alt-H
// and Alt-V, it goes to column or row 0 and the view with it.
void ShowStep(Editor& e) {
  PutTracked(e, e.history.Base());
  if (e.CursorX >= e.ImageWidth) e.CursorX = e.ViewX = 0;
  if (e.CursorY >= e.ImageHeight) e.CursorY = e.ViewY = 0;
  RedrawScreen(e);
}

void StartIfNew(Editor& e) {
  if (!e.history.Started()) e.history.Start(CaptureTracked(e));
}

}  // namespace

// A change made since the last turn's record (none, when every change comes through the loop)
// becomes a step first, so stepping never puts a state over one the history has not seen.
void StepBackOrForward(Editor& e) {
  if (ShiftPressed(e)) return StepForward(e);
  RecordOwnStep(e);
  if (e.history.StepBack()) ShowStep(e);
}

void StepForward(Editor& e) {
  RecordOwnStep(e);
  if (e.history.StepForward()) ShowStep(e);
}

TurnStart BeginTurn(Editor& e) {
  StartIfNew(e);
  return {e.keysRead, e.CursorX, e.CursorY};
}

void RecordTurn(Editor& e, const TurnStart& start) {
  e.history.Record(CaptureTracked(e), ChainOf(e, start));
}

void RecordOwnStep(Editor& e) { e.history.Record(CaptureTracked(e), NoChain); }

}  // namespace zorva
