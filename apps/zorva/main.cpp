// zorva: picks a host (the SDL window, or a script with no window), runs the editor and maps
// the way it ended to an exit code.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/command_line.h"
#include "editor/core/editor.h"
#include "editor/core/editor_loop.h"
#include "editor/core/startup.h"
#include "editor/device/host.h"
#include "host/files/dos_file_service.h"
#include "host/png/png_writer.h"
#include "host/script/script_file.h"
#include "host/script/script_host.h"
#include "png_command.h"
#include "run_options.h"
#ifdef ZORVA_WITH_SDL
#include "host/sdl/sdl_host.h"
#endif

namespace {

using namespace zorva;

// Runs the editor to its end: the user quit, or the host's input ended.
void RunEditor(Editor& e, const CommandLine& cl) {
  try {
    StartEditor(e, cl);
    EditorLoop(e);
  } catch (const HostInputEnded&) {
  }
}

int RunScript(const RunOptions& options, const CommandLine& cl) {
  std::string text, error;
  if (!script::ReadScriptFile(options.scriptFile, &text, &error)) {
    std::cerr << "zorva: " << error << "\n";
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
  const auto shotFailed = [&](int error) {
    std::cerr << "zorva: cannot write screenshot " << options.screenshot << ": "
              << dosfs::ErrorMeaning(error) << "\n";
    return 2;
  };
  if (!options.screenshot.empty()) {
    int error = dosfs::error::None;
    shot = files.Create(options.screenshot, &error);
    if (!shot) return shotFailed(error);
  }
  ScriptHost host(std::move(parsed.events), options.seed.value_or(ClockSeed()));
  auto editor = std::make_unique<Editor>(host, files);
  RunEditor(*editor, cl);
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
  std::string why;
  std::unique_ptr<Host> host = CreateSdlHost(sdlOptions, &why);
  if (!host) {
    std::printf("VGA graphics adapter required!\n");
    std::fflush(stdout);
    std::cerr << "zorva: " << why << "\n";
    return 1;
  }
  dosfs::DosFileService files;
  auto editor = std::make_unique<Editor>(*host, files);
  RunEditor(*editor, cl);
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
  if (options.version) {
    std::printf("zorva %s\n", ZORVA_VERSION);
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
