#include "host/sdl/window_title.h"

#include "editor/text/utf8_text.h"

namespace zorva::sdl {

std::string WindowTitle(std::string_view fileName, bool keyboardGrabbed, std::string_view notice) {
  std::string title;
  for (size_t pos = 0; pos < fileName.size();) {
    const size_t n = Utf8CharBytes(fileName, pos);
    if (Utf8CodePoint(fileName, pos) < 0) {
      title += "\xEF\xBF\xBD";
    } else {
      title.append(fileName.substr(pos, n));
    }
    pos += n;
  }
  title += title.empty() ? "zorva" : " - zorva";
  if (keyboardGrabbed) title += " - keyboard grabbed, Scroll Lock frees it";
  if (!notice.empty()) title.append(" - ").append(notice);
  return title;
}

}  // namespace zorva::sdl
