// zorva's web page: the editor on the web host, with the files of the browser's storage as the
// current directory (page.js mounts it before this starts). The page passes its address's
// options as arguments: --seed N, --square-pixels, and the editor's own (a file to open).
#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dosfs/watched_files.h"
#include "editor/core/editor.h"
#include "editor/session/command_line.h"
#include "editor/session/editor_loop.h"
#include "editor/session/startup.h"
#include "host/files/dos_file_service.h"
#include "host/pngcodec/codec_image_formats.h"
#include "host/web/page_calls.h"
#include "host/web/web_host.h"

namespace {

// Digits only, within 32 bits, as the desktop takes --seed: a seed that is not what was typed
// would repeat nothing.
std::optional<uint32_t> ParseSeed(const std::string& text) {
  uint32_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, seed);
  if (text.empty() || failure != std::errc() || stop != end || text[0] == '+' || text[0] == '-')
    return std::nullopt;
  return seed;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zorva;
  WebHostOptions options;
  std::vector<std::string> editorArguments;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--seed" && i + 1 < args.size()) {
      options.seed = ParseSeed(args[++i]);
      if (!options.seed) std::cerr << "zorva: --seed takes a number 0..4294967295\n";
    } else if (args[i] == "--square-pixels") {
      options.squarePixels = true;
    } else {
      editorArguments.push_back(args[i]);
    }
  }
  const CommandLine cl = ParseCommandLine(editorArguments);
  dosfs::DosFileService disk;
  // Every completed save goes to the browser's storage at once, so a closed tab loses nothing
  // that was saved.
  dosfs::WatchedFiles files(disk, [] { web::PageFilesChanged(); });
  WebHost host(options, files);
  auto editor = std::make_unique<Editor>(host, files);
  // PNG files are read and written with a codec of our own: the web build has no libpng.
  const CodecImageFormats formats;
  editor->imageFormats = &formats;
  if (cl.problem.empty()) {
    StartEditor(*editor, cl);
    // Only DEFAULT.PAL and the file named have been read so far; the screen shows nothing of
    // why one was left unread, so the page says it.
    if (!editor->loadRefusal.empty()) host.ShowNotice(editor->loadRefusal);
    if (!editor->paletteRefusal.empty())
      host.ShowNotice(editor->paletteRefusal + "; the colours start black");
    EditorLoop(*editor);
    ShutdownEditor(*editor);
  } else {
    std::cerr << "zorva: " << cl.problem << "\n";
  }
  web::PageEnded();
  return 0;
}
