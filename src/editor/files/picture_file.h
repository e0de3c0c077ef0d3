// The editor's own picture file: a width byte, a height byte, then the pixels row by row, one
// colour index each, with no header or palette. Loading lays the file into Image at the cursor
// (replacing, skipping colour 0, or adding); saving writes the picture file and then, when a
// form is asked for, its source text (source_export.h). A PNG, told by its signature, is read
// and, under a .png name, written through the editor's ImageFormats (image_formats.h); a file
// of another format (foreign_formats.h) is neither loaded nor replaced by a save.
#pragma once

#include <string_view>

#include "editor/files/source_form.h"

namespace zorva {

struct Editor;

// The picture's file name from now on, cut to MaxFileName bytes; the host is told when
// it differs from the one before.
void SetFileName(Editor& e, std::string_view name);

// Whether the name ends in ".png", in any case: such a picture is saved as a PNG.
bool IsPngName(std::string_view name);

// Loads the picture file, or the PNG, with its top-left pixel at (CursorX, CursorY). With the
// cursor at (0, 0) the file's size becomes the picture size, elsewhere the picture only grows
// to hold it. addValues adds each file byte to the pixel (mod 256); otherwise skipZero leaves
// pixels under a 0 alone. A replacing load of an indexed PNG also brings its palette. False
// when the file cannot be opened or read, holds an empty picture, is a PNG that cannot be read
// or another format; then nothing changes, and for the last two LoadRefusal says why.
bool LoadPicture(Editor& e, std::string_view name, bool addValues, bool skipZero);

// Writes the picture file (an indexed PNG with the palette shown, for a .png name) and then
// the source file of `form` (none for FormNone). False when any of them cannot be written
// whole, or would replace a file of another format (a PNG only by a PNG); a file that fails
// keeps its old content.
bool SavePicture(Editor& e, std::string_view name, SourceForm form);

}  // namespace zorva
