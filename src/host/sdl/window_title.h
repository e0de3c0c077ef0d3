// The window's title: the file being edited and the program, as desktop programs name their
// windows, and a word on the keyboard when zorva has grabbed it.
#pragma once

#include <string>
#include <string_view>

namespace zorva::sdl {

// "NAME - zorva", or "zorva" before the picture has a name, then " - keyboard grabbed, Scroll
// Lock frees it" while the keyboard is grabbed. Bytes of the name that are no UTF-8 (a name
// from a Linux directory can hold any) show as U+FFFD, as the desktop takes titles as UTF-8.
// A notice (unsaved work of an ended run waiting to be recovered) comes last. The editor's
// notice (a load that found no file), which names its file itself, stands in the name's place
// while it lasts: "NAME: no such file; a new picture - zorva".
std::string WindowTitle(std::string_view fileName, bool keyboardGrabbed,
                        std::string_view notice = {}, std::string_view editorNotice = {});

}  // namespace zorva::sdl
