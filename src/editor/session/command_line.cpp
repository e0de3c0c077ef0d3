#include "editor/session/command_line.h"

#include "dosfs/file_service.h"
#include "editor/core/editor.h"
#include "editor/core/picture.h"
#include "editor/text/dos_number.h"

namespace zorva {

namespace {

char Capital(char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); }

bool SizeOption(const std::string& a) {
  if (a.size() < 3 || a[2] != ':') return false;
  const char letter = Capital(a[1]);
  return letter == 'W' || letter == 'X' || letter == 'H' || letter == 'Y';
}

// "-" always starts an option. "/" starts one only in the editor's own forms: on Linux every
// other argument that starts with "/" is an absolute path.
bool IsOption(const std::string& a) {
  if (a.empty()) return false;
  if (a[0] == '-') return true;
  return a[0] == '/' && ((a.size() >= 2 && a[1] == '?') || SizeOption(a));
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (const std::string& a : args) {
    if (!IsOption(a)) {
      // A name cut short would open another file, and a save would write under a name the
      // user never gave: refuse it instead.
      if (a.size() > MaxFileName)
        cl.problem = "the file name is too long: " + std::to_string(a.size()) +
                     " bytes, where Linux takes at most " + std::to_string(MaxFileName);
      else if (dosfs::NameIsTooLong(a))
        cl.problem = "the file name is too long: Linux takes at most " +
                     std::to_string(dosfs::LongestComponent) + " bytes between two slashes";
      else
        cl.FileName = a;
      continue;
    }
    if (a.size() >= 2 && a[1] == '?') {
      cl.showUsage = true;
      return cl;
    }
    if (SizeOption(a)) {
      const int16_t n = ParseDosInteger(std::string_view(a).substr(3));
      if (Capital(a[1]) == 'W' || Capital(a[1]) == 'X')
        cl.width = n;
      else
        cl.height = n;
    }
  }
  return cl;
}

bool FitCommandLineSize(std::optional<int16_t> typed, int16_t* size) {
  if (!typed) return false;
  if (*typed > MaxSide) {
    *size = MaxSide;
    return true;
  }
  if (*typed < 1) return true;
  *size = *typed;
  return false;
}

}  // namespace zorva
