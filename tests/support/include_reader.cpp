/*
 * Parses by consuming a view from the front: ReadInclude matches the fixed text around each
 * procedure and ReadDataLine takes the values, both through Take. The first mismatch discards
 * everything read; empty text gives an empty list.
 */
#include "support/include_reader.h"

#include "converter/include_writer.h"

namespace datinc {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // small letters are not what the writer writes
}

// Moves the caller's view only on a match, so a failed try leaves the text for the next check.
bool Take(std::string_view& text, std::string_view expected) {
  if (text.substr(0, expected.size()) != expected) return false;
  text.remove_prefix(expected.size());
  return true;
}

// One data line after its "\r\n  db ": up to 16 values; false when malformed.
bool ReadDataLine(std::string_view& text, std::vector<uint8_t>& bytes, int* count) {
  *count = 0;
  // A line needs at least one value; a comma after the sixteenth stays unread and fails the
  // caller's next match.
  do {
    if (text.size() < 3 || text[0] != '$') return false;
    int high = HexDigit(text[1]), low = HexDigit(text[2]);
    if (high < 0 || low < 0) return false;
    bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    text.remove_prefix(3);
    ++*count;
  } while (*count < ValuesPerLine && Take(text, ","));
  return true;
}

}  // namespace

std::optional<std::vector<IncludeProcedure>> ReadInclude(std::string_view text) {
  std::vector<IncludeProcedure> procedures;
  while (!text.empty()) {
    IncludeProcedure p;
    if (!Take(text, "procedure ")) return std::nullopt;
    size_t end = text.find("; assembler;\r\nasm");
    if (end == std::string_view::npos) return std::nullopt;
    p.name = std::string(text.substr(0, end));
    text.remove_prefix(end + 17);
    // Every line but the last holds all 16 values.
    bool shortLineSeen = false;
    while (Take(text, "\r\n  db ")) {
      int count = 0;
      // Twenty bytes must come as 16 and then 4: any line after a short one is refused.
      if (shortLineSeen || !ReadDataLine(text, p.bytes, &count)) return std::nullopt;
      shortLineSeen = count < ValuesPerLine;
    }
    if (!Take(text, "\r\nend;\r\n")) return std::nullopt;
    procedures.push_back(std::move(p));
  }
  return procedures;
}

}  // namespace datinc
