/*
 * The cut comes before the escaping, so the quoted result can be longer than MaxQuotedBytes bytes.
 */
#include "host/script/quoted_text.h"

#include "editor/text/printable_text.h"
#include "editor/text/utf8_text.h"

namespace zorva::script {

std::string QuotedText(std::string_view text) {
  const std::string_view shown = Utf8PrefixBytes(text, MaxQuotedBytes);
  return PrintableText(shown) + (shown.size() < text.size() ? "..." : "");
}

}  // namespace zorva::script
