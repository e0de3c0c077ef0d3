#include "editor/session/startup.h"

#include "dosfs/file_service.h"
#include "editor/core/saved_content.h"
#include "editor/core/undo.h"
#include "editor/device/graphics.h"
#include "editor/device/host.h"
#include "editor/device/mouse.h"
#include "editor/device/notice.h"
#include "editor/files/load_notice.h"
#include "editor/files/palette_file.h"
#include "editor/files/picture_file.h"
#include "editor/palette/palette_model.h"
#include "editor/screen/redraw.h"
#include "editor/session/mouse_clicks.h"

namespace zorva {

void InitEditor(Editor& e) {
  e.ViewX = e.ViewY = e.CursorX = e.CursorY = 0;
  e.Zoom = 5;
  ClearPicture(e, 0);
  e.ForeColour = 15;
  e.BackColour = 0;
  e.MarkX = e.MarkY = 0;
  e.CircleStep = 0;
  e.ColourMarks.fill(0);
  if (e.files.FileExists("DEFAULT.PAL"))
    LoadPalette(e, "DEFAULT.PAL");
  else
    ShowDefaultPalette(e);
}

void StartEditor(Editor& e, const CommandLine& commandLine) {
  ResetMouse(e);
  e.onMouse = HandleMouse;
  e.SpareImage = std::make_unique<Picture>();
  e.random.seed(e.host.ClockSeed());
  e.ImageWidth = StartImageWidth;
  e.ImageHeight = StartImageHeight;
  SetFileName(e, commandLine.FileName);
  FitCommandLineSize(commandLine.width, &e.ImageWidth);
  FitCommandLineSize(commandLine.height, &e.ImageHeight);
  InitGraphics(e);
  InitEditor(e);
  // The cursor is at (0, 0), so the file replaces the picture and sets its size. A name that
  // is not there yet stays in FileName for the first save; the title says so until a key.
  if (!e.FileName.empty() &&
      !(e.files.FileExists(e.FileName) && LoadPicture(e, e.FileName, false, false)))
    ShowNotice(e, UnreadFileNotice(e, e.FileName, LoadPlace::StartUp));
  // What the run starts with is what its files hold: nothing is unsaved yet.
  MarkPictureSaved(e);
  MarkPaletteSaved(e);
  RedrawScreen(e);
}

void StartRecoveredEditor(Editor& e) {
  ResetMouse(e);
  e.onMouse = HandleMouse;
  if (!e.SpareImage) e.SpareImage = std::make_unique<Picture>();
  InitGraphics(e);
  e.vga.SetAllColours(e.Palette);
  e.host.FileNameChanged(e.FileName);
  RedrawScreen(e);
}

void ShutdownEditor(Editor& e) {
  RestoreVideoMode(e);
  e.SpareImage.reset();
}

}  // namespace zorva
