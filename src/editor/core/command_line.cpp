/*
 * Parses the arguments into a file name, sizes and a usage flag; the sizes stay as typed until
 * FitCommandLineSize checks them.
 */
#include "editor/core/command_line.h"

#include "editor/core/dos_number.h"
#include "editor/core/editor.h"
#include "editor/core/picture.h"

namespace zorva {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (const std::string& a : args) {
    if (!a.empty() && (a[0] == '-' || a[0] == '/')) {
      if (a.size() >= 2 && a[1] == '?') {
        cl.showUsage = true;
        // Arguments after this one are not read.
        return cl;
      }
      if (a.size() >= 3 && a[2] == ':') {
        const char letter = static_cast<char>(a[1] >= 'a' && a[1] <= 'z' ? a[1] - 32 : a[1]);
        const int16_t n = ParseDosInteger(std::string_view(a).substr(3));
        if (letter == 'W' || letter == 'X') cl.width = n;
        if (letter == 'H' || letter == 'Y') cl.height = n;
      }
      // A switch that matches nothing is skipped, not taken as a file name.
      continue;
    }
    // With several names the last one wins.
    cl.FileName = a.substr(0, MaxFileName);
  }
  return cl;
}

// True means the typed size was out of range: above MaxSide it becomes MaxSide, below 1 *size
// keeps its value.
bool FitCommandLineSize(std::optional<int16_t> typed, int16_t* size) {
  if (!typed) return false;
  if (*typed > MaxSide) {
    *size = MaxSide;
    return true;
  }
  if (*typed < 1) return true;
  *size = *typed;
  return false;
}

}  // namespace zorva
