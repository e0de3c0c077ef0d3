#include "converter/converter.h"

#include <memory>

#include "converter/command_line.h"
#include "converter/file_set.h"
#include "converter/include_writer.h"
#include "converter/run_error.h"
#include "dosfs/dos_names.h"

namespace datinc {
namespace {

constexpr char HelpText[] =
    "Writes each input file as a Pascal procedure of assembler data holding its bytes, all\n"
    "into one include file. Without an output file the input name up to its first \".\",\n"
    "followed by \".INC\", is used. Quote a wildcard so that datinc, not the shell, expands it:\n"
    "  datinc '*.SPR' SPRITES.INC\n";

int Refuse(std::ostream& out, std::string_view message) {
  out << message << '\n';
  return 1;
}

int Failed(std::ostream& out, int error, std::string_view file_name) {
  // A nonzero exit code whatever the service reported.
  if (error == dosfs::error::None) error = dosfs::error::DiskWrite;
  out << RuntimeErrorReport(error, file_name) << '\n';
  return error;
}

}  // namespace

int RunConverter(const std::vector<std::string>& args, dosfs::FileService& files, std::ostream& out,
                 std::string_view version) {
  ConverterCommand command = ParseConverterCommandLine(args);
  switch (command.action) {
    case ConverterCommand::Action::ShowHelp:
      out << SyntaxLine << '\n' << HelpText;
      return 0;
    case ConverterCommand::Action::ShowVersion:
      out << "datinc " << version << '\n';
      return 0;
    case ConverterCommand::Action::Refuse:
      return Refuse(out, command.message);
    case ConverterCommand::Action::Convert:
      break;
  }

  FileSet set = FindInputFiles(files, command.input_name, command.output_name);
  if (set.problem == FileSet::Problem::NotFound)
    return Refuse(out, "File not found: " + dosfs::ToCapitals(command.input_name));
  if (set.problem == FileSet::Problem::SameAsOutput)
    return Refuse(out, "Input file same as output file");

  int error = dosfs::error::None;
  std::unique_ptr<dosfs::OutputFile> output = files.Create(command.output_name, &error);
  if (!output) return Failed(out, error, command.output_name);
  IncludeWriter writer;
  for (const std::string& name : set.names) {
    std::string path = set.directory + name;
    std::unique_ptr<dosfs::InputFile> input = files.OpenRead(path, &error);
    if (!input) return Failed(out, error, path);
    error = writer.WriteIncludeProcedure(*output, *input, name);
    // The writer cannot tell whose error it met; the output's own error names the output.
    if (error != dosfs::error::None)
      return Failed(out, error,
                    output->LastError() != dosfs::error::None ? command.output_name : path);
  }
  if (!output->Commit()) return Failed(out, output->LastError(), command.output_name);
  return 0;
}

}  // namespace datinc
