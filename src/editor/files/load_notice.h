// What the window says when a picture load leaves its file unread, where the original said
// nothing and a typed name silently became the save name: the file is not there, cannot be
// read, or is refused (Document::LoadRefusal), and what the editor did instead.
#pragma once

#include <string>
#include <string_view>

#include "editor/core/editor.h"

namespace zorva {

enum class LoadPlace {
  StartUp,  // the name on the command line
  Prompt,   // F3 and its kin
  Drop,     // a file dropped on the window
};

// The notice for a load of `name` that has just failed.
std::string UnreadFileNotice(Editor& e, std::string_view name, LoadPlace place);

}  // namespace zorva
