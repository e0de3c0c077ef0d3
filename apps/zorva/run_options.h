// The options of this Linux build that come on top of the editor's own command line: how to
// run (window or script) and what to show. They are taken out before the editor sees the rest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/command_line.h"

struct RunOptions {
  std::string scriptFile;  // --script FILE ("-" is standard input)
  std::string screenshot;  // --screenshot OUT.png
  bool squarePixels = false;
  bool grabKeyboard = false;  // --grab-keyboard: the keyboard grabbed in a window too
  bool help = false;
  std::vector<std::string> editorArguments;
};

extern const char* const RunOptionsHelp;

bool ParseRunOptions(const std::vector<std::string>& args, RunOptions* options, std::string* error);
// Whether a file can be created at path (its directory exists and takes new files), checked
// before the run so a bad path costs nothing.
bool CanWriteFileAt(const std::string& path, std::string* why);
uint32_t ClockSeed();
// A width or height from the command line that had to be brought into 1..161 is reported on
// standard error.
void WarnAboutSizes(const zorva::CommandLine& cl);
