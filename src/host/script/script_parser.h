// The script language of headless runs: one key, mouse pass or state change per line, turned
// into a list of events when the script is read, so a bad line stops the run before the editor
// starts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/device/host.h"

namespace zorva::script {

struct Event {
  // Screenshot: the screen as the window's F12 writes it, when the editor next waits.
  enum class Kind : uint8_t { Key, Mouse, Caps, NumLock, Hold, Screenshot };
  Kind kind = Kind::Key;
  int line = 0;
  KeyPair pair;          // Key
  uint8_t keyShift = 0;  // Key: shift flag bits held while the editor handles it
  MouseReading mouse;    // Mouse: driver units
  bool on = false;       // Caps, NumLock
  uint8_t hold = 0;      // Hold: shift flag bits held from here on
};

struct ParseResult {
  std::vector<Event> events;
  std::string error;  // empty when the whole script was understood
};

ParseResult ParseScript(std::string_view text);

}  // namespace zorva::script
