// The converter's command line: what to convert into what, or why not, decided from the
// arguments alone before any file is touched.
#pragma once

#include <string>
#include <vector>

namespace datinc {

inline constexpr char SyntaxLine[] = "syntax: DATINC <inputfile(s)> [<outputfile[.INC]>]";

struct ConverterCommand {
  enum class Action { Convert, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Refuse;
  std::string inputName;   // as typed
  std::string outputName;  // as typed, or made from the input name
  std::string message;     // why a run is refused
};

// The output name when none is given: the input name up to the first "." of its last
// component in capitals, then ".INC".
std::string DefaultOutputName(const std::string& inputName);

// args are the arguments after the program name; --help and --version may stand anywhere
// before a "--", which ends the options.
ConverterCommand ParseConverterCommandLine(const std::vector<std::string>& args);

}  // namespace datinc
