/*
 * Joins the title's parts in a fixed order, copying the leading name character by character so
 * that undecodable bytes can be replaced.
 */
#include "host/sdl/window_title.h"

#include "editor/text/utf8_text.h"

namespace zorva::sdl {

std::string WindowTitle(std::string_view fileName, bool keyboardGrabbed, std::string_view notice,
                        std::string_view editorNotice) {
  const std::string_view first = editorNotice.empty() ? fileName : editorNotice;
  std::string title;
  for (size_t pos = 0; pos < first.size();) {
    const size_t n = Utf8CharBytes(first, pos);
    if (Utf8CodePoint(first, pos) < 0) {
      title += "\xEF\xBF\xBD";
    } else {
      title.append(first.substr(pos, n));
    }
    pos += n;
  }
  // Still empty here means neither a name nor an editor notice, so the separator is left out.
  title += title.empty() ? "zorva" : " - zorva";
  if (keyboardGrabbed) title += " - keyboard grabbed, Scroll Lock frees it";
  if (!notice.empty()) title.append(" - ").append(notice);
  return title;
}

}  // namespace zorva::sdl
