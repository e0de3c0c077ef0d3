// DOS names as typed may carry a drive and directories ("A:GFX\BALL.SPR", "../BALL.SPR"). The
// naming rules of the source export look at the file's own name only, so split that off here.
#pragma once

#include <string_view>

namespace zorva {

// Length of the drive and directory part: everything up to and including the last "\", "/"
// or ":". Zero for a bare file name.
inline size_t DirectoryPartLength(std::string_view name) {
  const size_t last = name.find_last_of("\\/:");
  return last == std::string_view::npos ? 0 : last + 1;
}

}  // namespace zorva
