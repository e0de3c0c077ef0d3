#include "host/script/quoted_text.h"

namespace zorva::script {

std::string QuotedText(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string quoted;
  for (unsigned char c : text.substr(0, MaxQuotedBytes)) {
    if (c == '\\') {
      quoted += "\\\\";
    } else if (c >= 0x20 && c < 0x7F) {
      quoted += static_cast<char>(c);
    } else {
      quoted += "\\x";
      quoted += Hex[c >> 4];
      quoted += Hex[c & 15];
    }
  }
  if (text.size() > MaxQuotedBytes) quoted += "...";
  return quoted;
}

}  // namespace zorva::script
