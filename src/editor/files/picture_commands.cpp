#include "editor/files/picture_commands.h"

#include <optional>
#include <string>
#include <string_view>

#include "dosfs/file_service.h"
#include "editor/core/undo.h"
#include "editor/device/keyboard.h"
#include "editor/device/line_input.h"
#include "editor/device/notice.h"
#include "editor/device/text.h"
#include "editor/files/load_notice.h"
#include "editor/files/picture_file.h"
#include "editor/files/series_name.h"
#include "editor/screen/layout.h"
#include "editor/screen/prompts.h"
#include "editor/screen/redraw.h"

namespace zorva {

namespace {

using layout::InfoX, layout::InfoY;

// The snapshot comes before the question, so undo gives back the picture as it was even when
// the load is cancelled.
void LoadFlow(Editor& e, bool addValues, bool skipZero) {
  SaveUndo(e);
  ShowPrompt(e, "LOAD FILE: ");
  const std::string answer = ReadLine(e, 132, InfoY, 16, "", MaxFileName);
  if (answer.empty()) return;
  SetFileName(e, answer);
  // The name is kept even when nothing loads; the screen says nothing of it, the title does.
  if (!LoadPicture(e, answer, addValues, skipZero))
    ShowNotice(e, UnreadFileNotice(e, answer, LoadPlace::Prompt));
}

struct SaveKey {
  std::string_view prompt;
  int fieldX, fieldLength;
  SourceForm form;
};

bool SaveFlow(Editor& e, const SaveKey& key) {
  ShowPrompt(e, key.prompt);
  const std::string answer =
      ReadLine(e, key.fieldX, InfoY, key.fieldLength, e.FileName, MaxFileName);
  if (answer.empty()) return false;
  SetFileName(e, answer);
  if (SavePicture(e, e.FileName, key.form)) return true;
  ShowPrompt(e, "ERROR: CANNOT WRITE FILE");
  GetCommandKey(e, false);  // consumed, not carried out
  return false;
}

// A series of files whose names end in two digits (series_name.h): save this one, load the
// neighbour (or the series' number 00 when the neighbour is missing).
void StepNumberedFile(Editor& e, int step) {
  const std::optional<SeriesName> series = SplitSeriesName(e.FileName);
  if (!series) return;
  const int n = series->number;
  if (!(step < 0 && n == 0)) {
    std::string candidate = series->WithNumber(n + step);
    if (!e.files.FileExists(candidate)) candidate = series->WithNumber(0);
    if (e.files.FileExists(candidate) && SavePicture(e, e.FileName, FormAssembler)) {
      SaveUndo(e);
      const int16_t x = e.CursorX, y = e.CursorY;
      e.CursorX = e.CursorY = 0;  // so the loaded picture replaces this one and sets the size
      if (LoadPicture(e, candidate, false, false)) SetFileName(e, candidate);
      e.CursorX = x;
      e.CursorY = y;
    }
  }
  RedrawScreen(e);
}

}  // namespace

void LoadPictureReplace(Editor& e) { LoadFlow(e, false, false); }
void LoadPictureSkipZero(Editor& e) { LoadFlow(e, false, true); }
void LoadPictureAdd(Editor& e) { LoadFlow(e, true, false); }

void SavePlanes(Editor& e) { SaveFlow(e, {"SAVE AS: ", 116, 18, FormAssemblerPlanes}); }
void SaveC(Editor& e) { SaveFlow(e, {"SAVE AS (C): ", 148, 14, FormC}); }
void SavePascal(Editor& e) { SaveFlow(e, {"SAVE (PAS): ", 148, 14, FormAssembler}); }
void SaveInline(Editor& e) { SaveFlow(e, {"SAVE AS (TP5): ", 164, 12, FormInline}); }

void SaveAndExit(Editor& e) {
  if (SaveFlow(e, {"SAVE AS: ", 116, 18, FormNone})) e.quitRequested = true;
}

void NextNumberedFile(Editor& e) { StepNumberedFile(e, +1); }
void PreviousNumberedFile(Editor& e) { StepNumberedFile(e, -1); }

}  // namespace zorva
