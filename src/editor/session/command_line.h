// The editor's command line: [filename] [-w:width] [-h:height], with -x: and -y: as synonyms
// and "/" as another option prefix.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorva {

// The size of a new picture when the command line names none.
inline constexpr int16_t StartImageWidth = 32, StartImageHeight = 24;

inline constexpr const char* UsageLine = "Syntax: ZORVA [filename] [-w:width] [-h:height]";

struct CommandLine {
  bool showUsage = false;  // -? or /? somewhere: print the usage line and end
  std::string problem;     // why the editor cannot start on these arguments; empty when it can
  std::string FileName;    // whole: a name longer than MaxFileName is a problem, never cut
  std::optional<int16_t> width, height;  // as typed, before the range rule
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);

// A size from the command line brought into 1..161: too large becomes 161, and a value below 1
// (which also covers text that is no number) keeps the start value. Returns whether the value
// had to be changed, so the caller can say so.
bool FitCommandLineSize(std::optional<int16_t> typed, int16_t* size);

}  // namespace zorva
