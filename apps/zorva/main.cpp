// zorva: picks a host (the SDL window, or a script with no window), runs the editor and maps
// the way it ended to an exit code.
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/editor.h"
#include "editor/device/host.h"
#include "editor/files/recovery_record.h"
#include "editor/session/command_line.h"
#include "editor/session/editor_loop.h"
#include "editor/session/startup.h"
#include "editor/version.h"
#include "host/files/dos_file_service.h"
#include "host/png/png_image_formats.h"
#include "host/png/png_writer.h"
#include "host/png/screenshot_file.h"
#include "host/recovery/recovery_directory.h"
#include "host/recovery/recovery_keeper.h"
#include "host/recovery/termination_signals.h"
#include "host/script/script_file.h"
#include "host/script/script_host.h"
#include "png_command.h"
#include "recovery_start.h"
#include "run_options.h"
#ifdef ZORVA_WITH_SDL
#include "window_module.h"
#endif

namespace {

using namespace zorva;

// What a run starts from: the command line, or an ended run's state with the palette editor's
// visit that was under way in it.
struct Start {
  explicit Start(const CommandLine& cl) : commandLine(cl) {}
  const CommandLine& commandLine;
  bool recovered = false;
  std::optional<PaletteEditorCall> paletteCall;
};

// Runs the editor to its end: the user quit, or the host's input ended. A HostEnding (a signal)
// is left to the caller, which keeps the unsaved work first.
void RunEditor(Editor& e, const Start& start) {
  try {
    if (start.recovered) {
      StartRecoveredEditor(e);
      ContinueEditorLoop(e, start.paletteCall);
    } else {
      StartEditor(e, start.commandLine);
      // The screen shows nothing when the named file is not loaded, as it always did; the
      // terminal is told why a file that is there was left unread (a window's title says it
      // too, until the next key).
      if (!e.loadRefusal.empty())
        std::cerr << "zorva: " << e.loadRefusal << "; the picture starts empty\n";
      // Only DEFAULT.PAL has been read so far; the original shows nothing when it cannot be.
      if (!e.paletteRefusal.empty())
        std::cerr << "zorva: " << e.paletteRefusal << "; the colours start black\n";
      EditorLoop(e);
    }
  } catch (const HostInputEnded&) {
  }
}

// Puts a record's state into the editor; false after saying why.
bool Restore(const RecordToRecover& record, Editor& e, Start* start) {
  std::string why;
  if (!RestoreRecovery(record.bytes, e, &start->paletteCall, &why)) {
    std::cerr << "zorva: cannot recover " << record.path << ": " << why << "\n";
    return false;
  }
  start->recovered = true;
  return true;
}

#ifdef ZORVA_WITH_SDL
// A record is checked on an editor of its own before any window opens, so a damaged one is
// refused without a window flashing up.
bool RecordIsSound(const RecordToRecover& record) {
  ScriptHost nobody({}, 0);
  dosfs::DosFileService files;
  auto editor = std::make_unique<Editor>(nobody, files);
  const CommandLine none;
  Start start(none);
  return Restore(record, *editor, &start);
}
#endif

int RunScript(const RunOptions& options, const CommandLine& cl) {
  std::string text, readError;
  if (!script::ReadScriptFile(options.scriptFile, &text, &readError)) {
    std::cerr << "zorva: " << readError << "\n";
    return 2;
  }
  script::ParseResult parsed = script::ParseScript(text);
  if (!parsed.error.empty()) {
    std::cerr << "zorva: script " << options.scriptFile << ": " << parsed.error << "\n";
    return 2;
  }
  dosfs::DosFileService files;
  // The screenshot is created before the run, so a path that cannot be written is found by a
  // real attempt before anything happens; it appears under its name only when complete.
  std::unique_ptr<dosfs::OutputFile> shot;
  const auto shotFailed = [&](int why) {
    std::cerr << "zorva: cannot write screenshot " << options.screenshot << ": "
              << dosfs::ErrorMeaning(why) << "\n";
    return 2;
  };
  if (!options.screenshot.empty()) {
    int error = dosfs::error::None;
    shot = files.Create(options.screenshot, &error);
    if (!shot) return shotFailed(error);
  }
  ScriptHost host(std::move(parsed.events), options.seed.value_or(ClockSeed()));
  // F12 as in the window: a file of its own named for the moment, and its name said.
  host.OnScreenshot([&files](const Vga& screen) {
    std::string name;
    const int error = SaveScreenshot(screen, files, &name);
    if (error == dosfs::error::None)
      std::cerr << "zorva: screenshot " << name << "\n";
    else
      std::cerr << "zorva: cannot write screenshot " << name << ": " << dosfs::ErrorMeaning(error)
                << "\n";
  });
  auto editor = std::make_unique<Editor>(host, files);
  const PngImageFormats formats;
  editor->imageFormats = &formats;
  // A script run only reads a record: it keeps none of its own, and leaves the record it
  // continued as it found it.
  Start start(cl);
  if (options.recover) {
    RecordToRecover record;
    std::string why;
    if (!FindRecordToRecover(options, recovery::RecoveryDirectory(), false, &record, &why)) {
      std::cerr << "zorva: " << why << "\n";
      return 1;
    }
    if (!Restore(record, *editor, &start)) return 1;
  }
  RunEditor(*editor, start);
  int status = 0;
  if (shot && !WriteScreenPng(editor->vga, *shot)) status = shotFailed(shot->LastError());
  ShutdownEditor(*editor);
  return status;
}

int RunWindow(const RunOptions& options, const CommandLine& cl) {
#ifdef ZORVA_WITH_SDL
  SdlHostOptions sdlOptions;
  sdlOptions.squarePixels = options.squarePixels;
  sdlOptions.seed = options.seed;
  sdlOptions.grabKeyboard = options.grabKeyboard;
  const std::string directory = recovery::RecoveryDirectory();
  RecordToRecover record;
  std::string why;
  if (options.recover) {
    if (!FindRecordToRecover(options, directory, true, &record, &why)) {
      std::cerr << "zorva: " << why << "\n";
      return 1;
    }
    if (!RecordIsSound(record)) return 1;
  } else {
    // Said on standard error and in the title, never on the emulated screen, which belongs to
    // the original's layout.
    const std::vector<recovery::EndedRun> ended = recovery::FindEndedRuns(directory);
    std::cerr << EndedRunsNotice(ended);
    sdlOptions.titleNotice = EndedRunsTitleNotice(ended);
  }
  const WindowHostMaker makeHost = OpenWindowModule(&why);
  if (!makeHost) {
    std::cerr << "zorva: " << why << "\n";
    return 1;
  }
  std::unique_ptr<Host> host(makeHost(sdlOptions, &why));
  if (!host) {
    std::printf("VGA graphics adapter required!\n");
    std::fflush(stdout);
    std::cerr << "zorva: " << why << "\n";
    return 1;
  }
  dosfs::DosFileService files;
  auto editor = std::make_unique<Editor>(*host, files);
  const PngImageFormats formats;
  editor->imageFormats = &formats;
  Start start(cl);
  if (options.recover && !Restore(record, *editor, &start)) return 1;
  const bool adopted = record.adopted != nullptr;
  std::unique_ptr<recovery::RunRecord> own =
      adopted ? std::move(record.adopted)
              : std::make_unique<recovery::RunRecord>(directory, recovery::NewRunId());
  recovery::RecoveryKeeper keeper(*editor, std::move(own), adopted);
  host->SetIdleWork(&keeper);
  {
    // Destroyed before the host it wakes.
    recovery::TerminationSignals signals([&host](int signal) { host->EndRun(signal); });
    try {
      RunEditor(*editor, start);
    } catch (const HostEnding& ending) {
      // The host has kept the work already, in the wait where the signal found the editor.
      recovery::TerminationSignals::EndBy(ending.signal);
    }
  }
  keeper.RunEnded();
  host->SetIdleWork(nullptr);
  ShutdownEditor(*editor);
  return 0;
#else
  (void)options;
  (void)cl;
  std::printf("VGA graphics adapter required!\n");
  std::cerr << "zorva: built without a window host; use --script\n";
  return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  RunOptions options;
  std::string error;
  if (!ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc), &options, &error)) {
    std::cerr << "zorva: " << error << "\n";
    return 2;
  }
  if (options.usage) {
    std::printf("%s\n", UsageLine);
    return 0;
  }
  if (options.version) {
    std::printf("zorva %.*s\n", static_cast<int>(ZorvaVersion.size()), ZorvaVersion.data());
    return 0;
  }
  if (options.conversion != Conversion::None && !options.help) return RunConversion(options);
  const CommandLine cl = ParseCommandLine(options.editorArguments);
  if (cl.showUsage || options.help) {
    std::printf("%s\n", UsageLine);
    if (options.help) std::printf("%s", RunOptionsHelp);
    return 0;
  }
  if (!cl.problem.empty()) {
    std::cerr << "zorva: " << cl.problem << "\n";
    return 2;
  }
  WarnAboutSizes(cl);
  return options.scriptFile.empty() ? RunWindow(options, cl) : RunScript(options, cl);
}
