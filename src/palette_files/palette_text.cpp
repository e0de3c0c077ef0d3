/*
 * Splits text into lines and takes numbers off them for the palette parsers. Lines and Trimmed
 * return views into the caller's text, which must outlive them.
 */
#include "palette_files/palette_text.h"

namespace zorva::palette_text {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string_view> Lines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // Without a line end, end is npos and substr takes all that is left.
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<int> TakeNumber(std::string_view* line, int largest) {
  std::string_view rest = *line;
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  size_t digits = 0;
  int value = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
    value = value * 10 + (rest[digits] - '0');
    // Checking after each digit stops a long run of digits before it can overflow: with a limit of
    // 255, "2560" fails at 256.
    if (value > largest) return std::nullopt;
    ++digits;
  }
  // "12a" is refused here. On every failure the caller's line is left as it was.
  if (digits == 0 || (digits < rest.size() && !IsBlank(rest[digits]))) return std::nullopt;
  *line = rest.substr(digits);
  return value;
}

std::string LineNumber(size_t index) { return "line " + std::to_string(index + 1); }

}  // namespace zorva::palette_text
