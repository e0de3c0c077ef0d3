/*
 * Turns the argument words into a RunOptions in two stages. ParseRunOptions walks the words,
 * filling fields and leaving those it does not own in editorArguments; the rules on combinations
 * are checked once all words are read, so the order of options does not matter to them. A failure
 * leaves the options half filled and ends the parse with false. The checks also guarantee the two
 * names that the PNG and palette conversions later index without looking.
 */
#include "run_options.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iostream>

#include "palette_files/palette_format.h"
#include "sheet_options.h"

// main prints this after UsageLine. The limits and defaults in it are plain text, tied to nothing:
// a change to the seed range in ParseSeed or to an option below has to be made here too.
const char* const RunOptionsHelp =
    "Options of this build:\n"
    "  --script FILE        run without a window, reading keys and mouse from FILE (- = stdin,\n"
    "                       at most 64 MiB)\n"
    "  --screenshot OUT.png with --script: write the screen as a PNG when the script ends\n"
    "  --square-pixels      show square pixels instead of the 4:3 shape of a VGA monitor\n"
    "  --seed N             start the random generator from N (0..4294967295) instead of the\n"
    "                       clock, so the random commands repeat from run to run\n"
    "  --grab-keyboard      grab the keyboard in a window too (Alt+F4, Alt+Tab reach the editor)\n"
    "  --recover            continue the newest unsaved work of a zorva that ended without\n"
    "                       saving it (killed, logged out, the display gone); with --script too\n"
    "  --recover=FILE       continue the recovery file FILE instead\n"
    "  --help               this text\n"
    "  --version            the version of zorva\n"
    "  -?, /?               the usage line alone, wherever it stands before \"--\"\n"
    "Other options with one \"-\" are ignored; long ones also take \"=value\", and \"--\" ends\n"
    "them.\n"
    "A file name may be up to 4095 bytes long, as Linux takes it; a longer one is refused.\n"
    "Ctrl-Z steps back through the changes of the picture, its size and its palette, one\n"
    "command at a time (the last 1000, fewer of those that change whole pictures), and\n"
    "Ctrl-Y or Ctrl-Shift-Z steps forward again; F2 still swaps with the one snapshot.\n"
    "In the window, F11 toggles full screen and F12 writes a screenshot\n"
    "zorva-YYYYMMDD-HHMMSS.png, its name shown over the picture for two seconds (a script's\n"
    "F12 line writes one too and names it on standard error). The keyboard is grabbed in full\n"
    "screen (and with --grab-keyboard); Scroll Lock grabs or frees it, so that keys such as\n"
    "Alt-F9, which many desktops take, reach the editor. The window opens on $DISPLAY (or\n"
    "$WAYLAND_DISPLAY); SDL_VIDEODRIVER picks SDL's video driver.\n"
    "While work is unsaved, the window keeps it in $XDG_STATE_HOME/zorva (default\n"
    "~/.local/state/zorva) within half a second, and at once on SIGTERM, SIGHUP, SIGINT, SIGQUIT\n"
    "or when the display goes away; quitting with yes or saving everything removes it.\n"
    "\n"
    "Converting without a window (exit code 0 when done, 1 when nothing could be written):\n"
    "  zorva --to-png PICTURE OUT.png     a picture file as an indexed PNG of its size\n"
    "  zorva --from-png IN.png PICTURE    a PNG of up to 161x161 pixels as a picture file\n"
    "  --palette FILE.PAL   the colours to use (default: DEFAULT.PAL in the current\n"
    "                       directory, else the built-in colour cube)\n"
    "  --write-palette FILE.PAL  with --from-png: also write the palette (an indexed PNG's own,\n"
    "                       else the one its colours were matched to)\n"
    "  --transparent-zero   with --to-png: colour 0 is transparent in the PNG\n"
    "An indexed PNG keeps its colour indices; other PNGs take the nearest palette colours, and\n"
    "pixels less than half opaque become colour 0.\n"
    "The editor opens a PNG the same way (an indexed one with its palette) and saves a picture\n"
    "named *.png as an indexed PNG; it neither opens nor saves over another program's file.\n"
    "\n"
    "Sprite sheets, the same way (--palette, --write-palette and --transparent-zero as above):\n"
    "  zorva --to-sheet OUT.png FIRST     a numbered series (FIRST, then the names Ctrl-PgUp\n"
    "                       steps to, up to the first missing one) as one indexed PNG, frames\n"
    "                       left to right in rows; all frames the size of the first\n"
    "  --columns N          with --to-sheet: N frames a row (default: a square-ish grid)\n"
    "  zorva --from-sheet IN.png FIRST --cell WxH  the sheet's cells of WxH pixels (1..161\n"
    "                       each) as the series from FIRST, row by row; picture files, or PNGs\n"
    "                       when FIRST ends in .png; empty cells (all colour 0) at the end are\n"
    "                       no frames\n"
    "  --frames N           with --from-sheet: exactly the first N cells, empty or not\n"
    "A sheet has at most 4000x4000 pixels and 1000 frames.\n"
    "\n"
    "Converting a palette file (exit codes as above):\n"
    "  zorva --convert-palette IN OUT     a palette file in another format\n"
    "  --format=FORMAT      with --convert-palette: write FORMAT (raw, jasc, gimp, act or hex)\n"
    "                       instead of the one OUT's extension says\n"
    "Palettes of other programs are read wherever a palette is (Shift-F9, DEFAULT.PAL,\n"
    "--palette): GIMP (.gpl), JASC-PAL (.pal), Adobe colour tables (.act) and hex lists\n"
    "(.hex, one RRGGBB a line), told by their content (an .act file by its name). A palette\n"
    "of fewer than 256 colours sets those and leaves the rest; 8-bit values are narrowed to\n"
    "the palette's 6 bits. Shift-F10, --write-palette and --convert-palette write GIMP, Adobe\n"
    "or hex for a name ending in .gpl, .act or .hex, and the raw 768 bytes for any other;\n"
    "JASC, which shares .pal with the raw file, only with --convert-palette --format=jasc.\n"
    "\n"
    "Exit codes: 0 done (also -?, --help, --version); 1 no window could be opened, a\n"
    "conversion wrote nothing, or nothing to recover; 2 a wrong command line (an unknown\n"
    "option, a value missing or wrong, options that do not go together, a name too long) or,\n"
    "with --script, a script or --screenshot that cannot be used; 128 + the signal when ended\n"
    "by SIGTERM, SIGHUP, SIGINT or SIGQUIT, the unsaved work kept.\n";

namespace {

// Digits only, within 32 bits: a seed that is not what was typed would repeat nothing.
std::optional<uint32_t> ParseSeed(const std::string& text) {
  uint32_t seed = 0;
  const char* end = text.data() + text.size();
  // For an unsigned type from_chars takes neither a sign nor leading spaces. "12x" converts but
  // stops at the x, short of end; 4294967296 fails as out of range; both give nullopt.
  const auto [stop, failure] = std::from_chars(text.data(), end, seed);
  if (text.empty() || failure != std::errc() || stop != end) return std::nullopt;
  return seed;
}

// --convert-palette takes only its two names and --format.
bool CheckPaletteConversion(const RunOptions* o, std::string* error) {
  if (!o->palette.empty() || !o->writePalette.empty() || o->zeroTransparent) {
    *error = "--palette, --write-palette and --transparent-zero go with --to-png or --from-png";
    return false;
  }
  if (o->recover || !o->scriptFile.empty()) {
    *error = "--convert-palette runs without the editor; it cannot go with --recover or --script";
    return false;
  }
  // An empty format means --format was not given, since value() in ParseRunOptions refuses an
  // empty word; any other name must be one FormatNamed knows.
  if (!o->paletteFormat.empty() && !zorva::FormatNamed(o->paletteFormat)) {
    *error = "--format takes raw, jasc, gimp, act or hex, not " + o->paletteFormat;
    return false;
  }
  // RunPaletteConversion reads editorArguments[0] and [1] without looking at the size, so this
  // count is what makes that valid.
  if (o->editorArguments.size() != 2) {
    *error = "--convert-palette needs two names: the palette file and the one to write";
    return false;
  }
  return true;
}

// Checks which options may stand together; a run without a conversion passes through here too. The
// order matters: each early return narrows the conversions left, until the last tests deal with
// --to-png and --from-png alone.
bool CheckConversion(const RunOptions* o, std::string* error) {
  const bool toPng = o->conversion == Conversion::ToPng;
  const bool fromPng = o->conversion == Conversion::FromPng;
  // Tested before the branches below, because sheet conversions and runs without a conversion
  // return early and would skip it.
  if (o->conversion != Conversion::Palette && !o->paletteFormat.empty()) {
    *error = "--format goes with --convert-palette";
    return false;
  }
  // Called whatever the conversion is, None included, so it also sees sheet options given without
  // a sheet conversion.
  if (!CheckSheetOptions(o, error)) return false;
  if (o->conversion == Conversion::ToSheet || o->conversion == Conversion::FromSheet) return true;
  if (o->conversion == Conversion::Palette) return CheckPaletteConversion(o, error);
  if (o->conversion == Conversion::None) {
    if (!o->palette.empty() || !o->writePalette.empty() || o->zeroTransparent) {
      *error = "--palette, --write-palette and --transparent-zero go with --to-png or --from-png";
      return false;
    }
    return true;
  }
  const char* const name = toPng ? "--to-png" : "--from-png";
  if (o->recover) {
    *error = std::string(name) + " runs without the editor; it cannot go with --recover";
    return false;
  }
  if (!o->scriptFile.empty()) {
    *error = std::string(name) + " runs without the editor; it cannot go with --script";
    return false;
  }
  if (toPng && !o->writePalette.empty()) {
    *error = "--write-palette goes with --from-png";
    return false;
  }
  if (fromPng && o->zeroTransparent) {
    *error = "--transparent-zero goes with --to-png";
    return false;
  }
  // RunConversion takes the first name as input and the second as output without checking the
  // size; one name or three are refused here.
  if (o->editorArguments.size() != 2) {
    *error = toPng ? "--to-png needs two names: the picture file and the PNG to write"
                   : "--from-png needs two names: the PNG and the picture file to write";
    return false;
  }
  return true;
}

}  // namespace

bool ParseRunOptions(const std::vector<std::string>& args, RunOptions* o, std::string* error) {
  // The editor's -? wins over everything around it, also over an option that is misspelt or
  // lacks its value: whoever typed it asks how to run the program.
  for (const std::string& arg : args) {
    // After "--" a word is a name, so "-- -?" does not ask for the usage line.
    if (arg == "--") break;
    if (arg.size() >= 2 && (arg[0] == '-' || arg[0] == '/') && arg[1] == '?') {
      o->usage = true;
      // Nothing else has been parsed at this return: the other fields are untouched, so the caller
      // has to look at usage before them.
      return true;
    }
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      // What follows is no option of ours even when it starts with "--": a file name for a
      // conversion, or the editor's own command line.
      o->editorArguments.insert(o->editorArguments.end(), args.begin() + i + 1, args.end());
      break;
    }
    // --name=value is --name value, as GNU programs take it.
    const size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    // "--seed=5" has equals at 6 and gives a = "--seed"; without an equals sign substr(0, npos) is
    // the whole word. Words with one dash are not split.
    const std::string a = arg.substr(0, equals);
    const bool joined = equals != std::string::npos;
    // Fetches an option's value, from behind the first equals sign ("--script=a=b" gives "a=b") or
    // from the next word, which it consumes by advancing i. That word is taken whatever it looks
    // like, so "--script --seed" names a file "--seed". False with *error set when there is none.
    auto value = [&](std::string* out) {
      if (joined) {
        *out = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        *out = args[++i];
      } else {
        *error = a + " needs a value";
        return false;
      }
      // Covers both forms, "--script=" and an empty next word; later code can therefore read an
      // empty string such as scriptFile or palette as not given.
      if (out->empty()) {
        *error = a + " needs a value";
        return false;
      }
      return true;
    };
    auto flag = [&](bool* out) {
      if (joined) {
        *error = a + " takes no value";
        return false;
      }
      *out = true;
      return true;
    };
    // Picks the conversion. The same one twice is accepted, two different ones are not, since the
    // options hold a single conversion.
    auto conversion = [&](Conversion c) {
      if (o->conversion != Conversion::None && o->conversion != c) {
        // A pair with a sheet conversion in it is named exactly. min and max put the two in enum
        // order, so "--to-sheet --to-png" and "--to-png --to-sheet" give the same message.
        const bool sheet = c == Conversion::ToSheet || c == Conversion::FromSheet ||
                           o->conversion == Conversion::ToSheet ||
                           o->conversion == Conversion::FromSheet;
        *error = sheet
                     ? std::string(ConversionOptionName(std::min(o->conversion, c))) + " and " +
                           ConversionOptionName(std::max(o->conversion, c)) + " cannot go together"
                     : "--to-png, --from-png and --convert-palette cannot go together";
        return false;
      }
      bool given = false;
      if (!flag(&given)) return false;
      o->conversion = c;
      return true;
    };
    // The helpers set *error before they return false, so the branches just hand on the result and
    // the test after them stops the parse.
    bool ok = true;
    if (a == "--script") {
      ok = value(&o->scriptFile);
    } else if (a == "--screenshot") {
      ok = value(&o->screenshot);
    } else if (a == "--seed") {
      std::string text;
      ok = value(&text);
      if (ok) {
        o->seed = ParseSeed(text);
        if (!o->seed) {
          *error = "--seed needs a whole number from 0 to 4294967295, not " + text;
          return false;
        }
      }
    } else if (a == "--square-pixels") {
      ok = flag(&o->squarePixels);
    } else if (a == "--grab-keyboard") {
      ok = flag(&o->grabKeyboard);
    } else if (a == "--recover") {
      // Only the joined form takes a file: a word after --recover is the editor's file name,
      // which is refused below.
      o->recover = true;
      if (joined) {
        o->recoverFile = arg.substr(equals + 1);
        // An empty recoverFile tells FindRecordToRecover to take the newest record, so
        // "--recover=" may not slip through as that.
        if (o->recoverFile.empty()) {
          *error = "--recover= needs the name of a recovery file";
          return false;
        }
      }
    } else if (a == "--help") {
      ok = flag(&o->help);
    } else if (a == "--version") {
      ok = flag(&o->version);
    } else if (a == "--to-png") {
      ok = conversion(Conversion::ToPng);
    } else if (a == "--from-png") {
      ok = conversion(Conversion::FromPng);
    } else if (a == "--convert-palette") {
      ok = conversion(Conversion::Palette);
    } else if (a == "--format") {
      ok = value(&o->paletteFormat);
    } else if (a == "--to-sheet") {
      ok = conversion(Conversion::ToSheet);
    } else if (a == "--from-sheet") {
      ok = conversion(Conversion::FromSheet);
    } else if (a == "--columns" || a == "--cell" || a == "--frames") {
      std::string text;
      // The && keeps ParseSheetOption from running on a missing value, so the message value()
      // wrote stands.
      ok = value(&text) && ParseSheetOption(a, text, o, error);
    } else if (a == "--palette") {
      ok = value(&o->palette);
    } else if (a == "--write-palette") {
      ok = value(&o->writePalette);
    } else if (a == "--transparent-zero") {
      ok = flag(&o->zeroTransparent);
    } else if (a.rfind("--", 0) == 0) {
      // The editor's own options use one "-" or "/"; a misspelt long option is an error
      // rather than silently nothing.
      *error = "unknown option " + a + " (try --help)";
      return false;
    } else {
      // Words with a single dash come here as well. The order typed is kept, which the conversions
      // rely on: for PNG and palette files, input first and output second.
      o->editorArguments.push_back(arg);
    }
    if (!ok) return false;
  }
  // A conversion is exempt because it needs its names; CheckConversion refuses --recover for the
  // PNG and palette ones in its own words.
  if (o->recover && !o->editorArguments.empty() && o->conversion == Conversion::None) {
    *error = "--recover continues the picture of the recovery file; give no file name or size";
    return false;
  }
  if (!o->screenshot.empty() && o->scriptFile.empty()) {
    *error = "--screenshot needs --script";
    return false;
  }
  // --help and --version skip the combination checks, so "--to-png --help" succeeds without names.
  // main keeps to this: it answers --version before looking at the conversion and runs none with
  // --help, so the uncounted names are not indexed.
  return o->help || o->version || CheckConversion(o, error);
}

uint32_t ClockSeed() {
  // The cast keeps the low 32 bits of the tick count, the part that changes fastest from one run
  // to the next.
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void WarnAboutSizes(const zorva::CommandLine& cl) {
  // size starts at the default and FitCommandLineSize may change it; the adjusted copy serves the
  // message and is then dropped, as cl is const. Reading *typed relies on the function returning
  // false when no size was typed.
  auto warn = [](const char* what, std::optional<int16_t> typed, int16_t start) {
    int16_t size = start;
    if (zorva::FitCommandLineSize(typed, &size))
      std::cerr << "zorva: " << what << " " << *typed << " is outside 1..161, using " << size
                << "\n";
  };
  warn("width", cl.width, zorva::StartImageWidth);
  warn("height", cl.height, zorva::StartImageHeight);
}
