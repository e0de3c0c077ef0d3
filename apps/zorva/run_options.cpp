#include "run_options.h"

#include <charconv>
#include <chrono>
#include <iostream>

const char* const RunOptionsHelp =
    "Options of this build:\n"
    "  --script FILE        run without a window, reading keys and mouse from FILE (- = stdin)\n"
    "  --screenshot OUT.png with --script: write the screen as a PNG when the script ends\n"
    "  --square-pixels      show square pixels instead of the 4:3 shape of a VGA monitor\n"
    "  --seed N             start the random generator from N (0..4294967295) instead of the\n"
    "                       clock, so the random commands repeat from run to run\n"
    "  --grab-keyboard      grab the keyboard in a window too (Alt+F4, Alt+Tab reach the editor)\n"
    "  --help               this text\n"
    "In the window, F11 toggles full screen and F12 writes a screenshot. The keyboard is\n"
    "grabbed in full screen (and with --grab-keyboard); Scroll Lock grabs or frees it.\n";

namespace {

// Digits only, within 32 bits: a seed that is not what was typed would repeat nothing.
std::optional<uint32_t> ParseSeed(const std::string& text) {
  uint32_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, seed);
  if (text.empty() || failure != std::errc() || stop != end) return std::nullopt;
  return seed;
}

}  // namespace

bool ParseRunOptions(const std::vector<std::string>& args, RunOptions* o, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) {
        *error = a + " needs a value";
        return false;
      }
      *out = args[++i];
      return true;
    };
    if (a == "--script") {
      if (!value(&o->scriptFile)) return false;
    } else if (a == "--screenshot") {
      if (!value(&o->screenshot)) return false;
    } else if (a == "--seed") {
      std::string text;
      if (!value(&text)) return false;
      o->seed = ParseSeed(text);
      if (!o->seed) {
        *error = "--seed needs a whole number from 0 to 4294967295, not " + text;
        return false;
      }
    } else if (a == "--square-pixels") {
      o->squarePixels = true;
    } else if (a == "--grab-keyboard") {
      o->grabKeyboard = true;
    } else if (a == "--help") {
      o->help = true;
    } else if (a.rfind("--", 0) == 0) {
      // The editor's own options use one "-" or "/"; a misspelt long option is an error
      // rather than silently nothing.
      *error = "unknown option " + a + " (try --help)";
      return false;
    } else {
      o->editorArguments.push_back(a);
    }
  }
  if (!o->screenshot.empty() && o->scriptFile.empty()) {
    *error = "--screenshot needs --script";
    return false;
  }
  return true;
}

uint32_t ClockSeed() {
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void WarnAboutSizes(const zorva::CommandLine& cl) {
  auto warn = [](const char* what, std::optional<int16_t> typed, int16_t start) {
    int16_t size = start;
    if (zorva::FitCommandLineSize(typed, &size))
      std::cerr << "zorva: " << what << " " << *typed << " is outside 1..161, using " << size
                << "\n";
  };
  warn("width", cl.width, zorva::StartImageWidth);
  warn("height", cl.height, zorva::StartImageHeight);
}
