// The keys that load and save pictures: their prompts on the info line, the error message of a
// failed save, save-and-exit, and stepping through a numbered series of pictures.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void LoadPictureReplace(Editor& e);   // F3
void LoadPictureSkipZero(Editor& e);  // Alt-F3
void LoadPictureAdd(Editor& e);       // Ctrl-F3

void SavePlanes(Editor& e);   // F4: with a four-plane assembler source
void SaveAndExit(Editor& e);  // Alt-X: picture only, then quit when it worked
void SaveC(Editor& e);        // Shift-F4
void SavePascal(Editor& e);   // Ctrl-F4: assembler source in row order
void SaveInline(Editor& e);   // Alt-F4

void NextNumberedFile(Editor& e);      // Ctrl-PgUp
void PreviousNumberedFile(Editor& e);  // Ctrl-PgDn

}  // namespace zorva
