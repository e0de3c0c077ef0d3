#include "converter/command_line.h"

#include "dosfs/dos_names.h"

namespace datinc {
namespace {

ConverterCommand Refuse(std::string message) {
  ConverterCommand command;
  command.message = std::move(message);
  return command;
}

}  // namespace

std::string DefaultOutputName(const std::string& inputName) {
  // The first "." of the name itself: one in a directory part ("..\BALL.SPR", "./ball.spr")
  // would otherwise cut the name down to ".INC". The new name is in capitals, as DOS gave it;
  // the directory part stays as typed, since on Linux another spelling can be another folder.
  std::string_view directory = dosfs::DirectoryPart(inputName);
  std::string_view name = dosfs::LastComponent(inputName);
  std::string_view stem = name.substr(0, name.find('.'));
  return std::string(directory) + dosfs::ToCapitals(stem) + ".INC";
}

ConverterCommand ParseConverterCommandLine(const std::vector<std::string>& allArgs) {
  // "--" ends the options, as in every Linux program: what follows is a name even when it
  // starts with "--", so a file called --help can be converted.
  std::vector<std::string> args;
  bool help = false, version = false, optionsEnded = false;
  for (const std::string& a : allArgs) {
    if (!optionsEnded && a == "--")
      optionsEnded = true;
    else if (!optionsEnded && a == "--help")
      help = true;
    else if (!optionsEnded && a == "--version")
      version = true;
    else
      args.push_back(a);
  }
  ConverterCommand command;
  if (help) {
    command.action = ConverterCommand::Action::ShowHelp;
    return command;
  }
  if (version) {
    command.action = ConverterCommand::Action::ShowVersion;
    return command;
  }
  if (args.empty()) return Refuse(SyntaxLine);
  // The shell expands an unquoted wildcard into many names; taking the second of them as the
  // output file would overwrite one of the inputs.
  if (args.size() > 2)
    return Refuse("Too many arguments: quote a wildcard, as in: datinc '*.SPR' ALL.INC");
  command.inputName = args[0];
  if (args.size() == 2) {
    command.outputName = args[1];
  } else if (command.inputName.find_first_of("*?") != std::string::npos) {
    return Refuse("Output filename required for multiple input files");
  } else {
    command.outputName = DefaultOutputName(command.inputName);
  }
  if (dosfs::ToCapitals(command.inputName) == dosfs::ToCapitals(command.outputName))
    return Refuse("Input file same as output file");
  command.action = ConverterCommand::Action::Convert;
  return command;
}

}  // namespace datinc
