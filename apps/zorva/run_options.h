// The options of this Linux build that come on top of the editor's own command line: how to
// run (window or script) and what to show. They are taken out before the editor sees the rest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/session/command_line.h"

// A conversion run instead of the editor: the two file names are the arguments left over.
// For the sprite sheets they are the sheet and the series' first picture.
enum class Conversion { None, ToPng, FromPng, Palette, ToSheet, FromSheet };

struct RunOptions {
  Conversion conversion = Conversion::None;  // --to-png / --from-png / --convert-palette
  std::string paletteFormat;                 // --format NAME, with --convert-palette
  std::string palette;                       // --palette FILE, for a conversion
  std::string writePalette;                  // --write-palette FILE, with --from-png
  bool zeroTransparent = false;              // --transparent-zero, with --to-png
  std::string scriptFile;                    // --script FILE ("-" is standard input)
  std::string screenshot;                    // --screenshot OUT.png
  bool squarePixels = false;
  std::optional<uint32_t> seed;  // --seed N: the random generator's seed instead of the clock's
  bool grabKeyboard = false;     // --grab-keyboard: the keyboard grabbed in a window too
  bool recover = false;          // --recover[=FILE]: continue the unsaved work of an ended run
  std::string recoverFile;       // the record --recover=FILE names; empty: the newest
  bool usage = false;  // -? or /? anywhere before "--": the usage line, whatever else is there
  bool help = false;
  bool version = false;
  std::vector<std::string> editorArguments;

  // The sprite sheets' options: --columns N with --to-sheet (0: a square-ish sheet), --cell WxH
  // and --frames N with --from-sheet (0: up to the last cell that is not empty).
  int columns = 0;
  int cellWidth = 0;
  int cellHeight = 0;
  int frames = 0;
};

extern const char* const RunOptionsHelp;

bool ParseRunOptions(const std::vector<std::string>& args, RunOptions* options, std::string* error);
uint32_t ClockSeed();
// A width or height from the command line that had to be brought into 1..161 is reported on
// standard error.
void WarnAboutSizes(const zorva::CommandLine& cl);
