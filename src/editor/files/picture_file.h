// The editor's own picture file: a width byte, a height byte, then the pixels row by row, one
// colour index each, with no header or palette. Loading lays the file into Image at the cursor
// (replacing, skipping colour 0, or adding); saving writes the picture file and then, when a
// form is asked for, its source text (source_export.h).
#pragma once

#include <string_view>

#include "editor/files/source_form.h"

namespace zorva {

struct Editor;

// The picture's file name from now on, cut to MaxFileName bytes; the host is told when
// it differs from the one before.
void SetFileName(Editor& e, std::string_view name);

// True when the directory holds an ordinary file of that name; wildcards match any such file.
bool FileExists(Editor& e, std::string_view name);

// Loads the picture file with its top-left pixel at (CursorX, CursorY). With the cursor at
// (0, 0) the file's size becomes the picture size, elsewhere the picture only grows to hold it.
// addValues adds each file byte to the pixel (mod 256); otherwise skipZero leaves pixels under
// a 0 alone. False when the file cannot be opened or read, or holds an empty picture; then
// nothing changes.
bool LoadPicture(Editor& e, std::string_view name, bool addValues, bool skipZero);

// Writes the picture file and then the source file of `form` (none for FormNone). False when
// any of them cannot be written whole; a file that fails keeps its old content.
bool SavePicture(Editor& e, std::string_view name, SourceForm form);

}  // namespace zorva
