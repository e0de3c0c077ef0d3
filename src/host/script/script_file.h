// Reading the script of a headless run: all of it, before anything runs, so that a script that
// cannot be read or understood stops the run before the editor starts.
#pragma once

#include <cstddef>
#include <string>

namespace zorva::script {

// A script is a list of keys: even a long session is a few megabytes. The limit keeps a wrong
// name (/dev/zero, a disk image) from filling the memory.
inline constexpr size_t MaxScriptBytes = size_t{64} << 20;

// Reads the script file `name` ("-" is standard input) whole into *text. False, with the
// reason in *error, when it cannot be opened or read (a directory, an I/O error) or holds
// more than `limit` bytes.
bool ReadScriptFile(const std::string& name, std::string* text, std::string* error,
                    size_t limit = MaxScriptBytes);

}  // namespace zorva::script
