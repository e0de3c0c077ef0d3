#include "editor/text/utf8_text.h"

#include <vector>

namespace zorva {

namespace {

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of a valid sequence at pos, or 0 when the bytes there are none (overlong forms,
// surrogates and values past U+10FFFF included).
size_t ValidSequence(std::string_view s, size_t pos) {
  const auto at = [&](size_t i) { return static_cast<unsigned char>(s[pos + i]); };
  const size_t left = s.size() - pos;
  const unsigned char lead = at(0);
  if (lead < 0x80) return 1;
  size_t n;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (left < n || at(1) < low || at(1) > high) return 0;
  for (size_t i = 2; i < n; ++i)
    if (!Continuation(at(i))) return 0;
  return n;
}

}  // namespace

size_t Utf8CharBytes(std::string_view text, size_t pos) {
  if (pos >= text.size()) return 0;
  const size_t n = ValidSequence(text, pos);
  return n == 0 ? 1 : n;
}

long Utf8CodePoint(std::string_view text, size_t pos) {
  const size_t n = ValidSequence(text, pos);
  if (n == 0) return -1;
  const auto at = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  if (n == 1) return at(0);
  static constexpr unsigned char LeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
  long cp = at(0) & LeadMask[n];
  for (size_t i = 1; i < n; ++i) cp = (cp << 6) | (at(i) & 0x3F);
  return cp;
}

size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  for (size_t pos = 0; pos < text.size(); pos += Utf8CharBytes(text, pos)) ++count;
  return count;
}

std::string_view Utf8Prefix(std::string_view text, size_t count) {
  size_t pos = 0;
  for (; pos < text.size() && count > 0; --count) pos += Utf8CharBytes(text, pos);
  return text.substr(0, pos);
}

std::string_view Utf8PrefixBytes(std::string_view text, size_t bytes) {
  if (text.size() <= bytes) return text;
  size_t pos = 0;
  for (size_t next; (next = pos + Utf8CharBytes(text, pos)) <= bytes;) pos = next;
  return text.substr(0, pos);
}

std::string_view Utf8Suffix(std::string_view text, size_t count) {
  // Character starts are found walking forwards: a stray continuation byte is a character of
  // its own, which a backward walk could not tell.
  std::vector<size_t> starts;
  for (size_t pos = 0; pos < text.size(); pos += Utf8CharBytes(text, pos)) starts.push_back(pos);
  if (count >= starts.size()) return text;
  return text.substr(starts[starts.size() - count]);
}

}  // namespace zorva
