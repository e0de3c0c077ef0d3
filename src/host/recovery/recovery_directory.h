// Where recovery files live: $XDG_STATE_HOME/zorva, by default ~/.local/state/zorva, a
// directory no one but the user may enter, since the files hold the user's unsaved pictures.
#pragma once

#include <string>

namespace zorva::recovery {

// The directory's path; empty when neither XDG_STATE_HOME (absolute) nor HOME is set.
std::string RecoveryDirectory();

// Creates the directory (and missing parents) with mode 0700, or makes an existing one 0700.
// False with the reason when it cannot be made, or is not the user's own directory: writing the
// user's work into a place someone else controls would hand it to them.
bool MakePrivateDirectory(const std::string& directory, std::string* why);

}  // namespace zorva::recovery
