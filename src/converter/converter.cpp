/*
 * Carries one conversion from arguments to exit code, stopping at the first refusal or error. The
 * arguments become a command, its input name a set of files, and the set a list of procedure
 * names; each file is then opened, read through a counting wrapper when progress is wanted, and
 * written to the one output. The output is created only after the input set is accepted and
 * committed only after the last procedure, so an earlier return leaves it uncommitted.
 */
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
    "  datinc '*.SPR' SPRITES.INC\n"
    "Each procedure is named after its file without the first \".\". A name that is no valid\n"
    "Pascal identifier is made one: other characters become \"_\", a leading digit gets \"_\"\n"
    "before it, a reserved word \"_\" after it, and names equal to Pascal get \"_2\", \"_3\"...\n"
    "\"--\" ends the options: datinc -- --name.bin\n";

int Refuse(std::ostream& out, std::string_view message) {
  out << message << '\n';
  return 1;
}

// An input that tells the progress display of every block read.
class CountedInput final : public dosfs::InputFile {
 public:
  CountedInput(std::unique_ptr<dosfs::InputFile> input, Progress& progress)
      : input_(std::move(input)), progress_(progress) {}
  long Read(uint8_t* buffer, size_t size) override {
    const long n = input_->Read(buffer, size);
    // Zero or a negative result is passed on uncounted: cast to uint64_t, -1 would become an
    // enormous advance.
    if (n > 0) progress_.Advance(static_cast<uint64_t>(n));
    return n;
  }
  int LastError() const override { return input_->LastError(); }

 private:
  std::unique_ptr<dosfs::InputFile> input_;
  // Held by reference, so the Progress must outlive the wrapper; in RunConverter the wrapper dies
  // at the end of its loop pass.
  Progress& progress_;
};

int Failed(std::ostream& out, int error, std::string_view fileName) {
  // A nonzero exit code whatever the service reported.
  if (error == dosfs::error::None) error = dosfs::error::DiskWrite;
  out << RuntimeErrorReport(error, fileName) << '\n';
  return error;
}

}  // namespace

int RunConverter(const std::vector<std::string>& args, dosfs::FileService& files, std::ostream& out,
                 std::string_view version, Progress* progress) {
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

  FileSet set = FindInputFiles(files, command.inputName, command.outputName);
  if (set.problem == FileSet::Problem::NotFound)
    return Refuse(out, "File not found: " + dosfs::ToCapitals(command.inputName));
  if (set.problem == FileSet::Problem::SameAsOutput)
    return Refuse(out, "Input file same as output file");

  // Standard output and the progress line may share a terminal: the line goes first.
  const auto failed = [&](int error, std::string_view name) {
    if (progress) progress->Finish();
    return Failed(out, error, name);
  };
  if (progress) {
    int64_t total = 0;
    for (const std::string& name : set.names) {
      const int64_t size = files.FileSize(set.directory + name);
      // One size below zero turns the sum into -1 for good: sizes 100, -1, 50 give 100, -1, -1.
      total = size < 0 || total < 0 ? -1 : total + size;
    }
    progress->Start(total);
  }
  int error = dosfs::error::None;
  std::unique_ptr<dosfs::OutputFile> output = files.Create(command.outputName, &error);
  if (!output) return failed(error, command.outputName);
  IncludeWriter writer;
  // Made from the whole set in one call, since the "_2" and "_3" endings depend on the other
  // names. procedures[i] belongs to set.names[i], so neither list may be reordered or filtered
  // alone.
  const std::vector<std::string> procedures = ProcedureNames(set.names);
  for (size_t i = 0; i < set.names.size(); ++i) {
    const std::string& name = set.names[i];
    std::string path = set.directory + name;
    std::unique_ptr<dosfs::InputFile> input = files.OpenRead(path, &error);
    if (!input) return failed(error, path);
    if (progress) {
      progress->File(name);
      // The wrapper takes over the opened file, so the writer's reads are counted without the
      // writer knowing of any progress display.
      input = std::make_unique<CountedInput>(std::move(input), *progress);
    }
    error = writer.WriteIncludeProcedure(*output, *input, procedures[i]);
    // The writer cannot tell whose error it met; the output's own error names the output.
    if (error != dosfs::error::None)
      return failed(error, output->LastError() != dosfs::error::None ? command.outputName : path);
  }
  // A failed commit takes the same error path as a failed write, so exit code 0 from a conversion
  // means that Commit succeeded.
  if (!output->Commit()) return failed(output->LastError(), command.outputName);
  if (progress) progress->Finish();
  return 0;
}

}  // namespace datinc
