// The recovery file's content: the editor's whole state as bytes, so that a run that ended
// before its work was saved can be continued exactly where it stopped. Sections carry a tag
// and a length, so a later version can add state that an older reader skips; a CRC-32 over
// everything finds a damaged file before any of it is used.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/palette/palette_editor_call.h"

namespace zorva {

struct Editor;

// The editor's state (a palette editor's visit under way included) as the bytes of a recovery
// file; writtenAt is the time of writing in seconds since 1970, for the list of ended runs.
std::vector<uint8_t> RecoveryBytes(const Editor& e, int64_t writtenAt);

// What the list of ended runs shows of a record without restoring it.
struct RecoverySummary {
  int64_t writtenAt = 0;
  std::string fileName;  // the picture's file name: empty when it had none
};
std::optional<RecoverySummary> ReadRecoverySummary(std::span<const uint8_t> bytes);

// Puts the state of a record into e, and into *paletteCall the palette editor's visit that was
// under way (nullopt when none). False with a reason when the bytes are damaged or hold a
// state the editor cannot be in; e is then half filled and must not run.
bool RestoreRecovery(std::span<const uint8_t> bytes, Editor& e,
                     std::optional<PaletteEditorCall>* paletteCall, std::string* why);

}  // namespace zorva
