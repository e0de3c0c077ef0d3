// Notices: a word for the user that the emulated screen, the original's, has no room for. The
// host shows it (a window in its title) until the next command key takes it back.
#pragma once

#include <string_view>

#include "editor/core/editor.h"

namespace zorva {

void ShowNotice(Editor& e, std::string_view notice);
// The host shows no notice any more; nothing is told when it shows none already.
void EndNotice(Editor& e);

}  // namespace zorva
