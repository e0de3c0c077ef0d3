#include "editor/text/printable_text.h"

#include "editor/text/utf8_text.h"

namespace zorva {

std::string PrintableText(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    const size_t n = Utf8CharBytes(text, pos);
    const long code = Utf8CodePoint(text, pos);
    // C0 and C1 controls and DEL; a stray byte is shown as what it is.
    if (code < 0 || code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0) || code == '\\') {
      for (size_t i = 0; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(text[pos + i]);
        if (b == '\\') {
          out += "\\\\";
        } else {
          out += "\\x";
          out += Hex[b >> 4];
          out += Hex[b & 15];
        }
      }
    } else {
      out.append(text.substr(pos, n));
    }
    pos += n;
  }
  return out;
}

}  // namespace zorva
