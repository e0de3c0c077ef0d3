#include "host/keyboard/layout_keyboard.h"

#include <array>
#include <string>
#include <string_view>

#include "editor/device/cp437.h"

namespace bioskeys {
namespace {

// What the desktop's compose table makes of an accent: before Space, typed twice, and on
// the characters it goes with (0: nothing). Only the sequences whose result the font has are
// listed; the table composes many more, into characters the editor could not show anyway.
struct AccentRow {
  Accent accent;
  char32_t alone, doubled;
  std::u32string_view bases, composed;
};

// clang-format off
constexpr std::array<AccentRow, 7> Accents = {{
  //                   alone  doubled  bases         composed
  {Accent::Grave,      U'`',  U'`',    U"aeiou",     U"àèìòù"},
  {Accent::Acute,      U'\'', 0,       U"Eaeiou",    U"Éáéíóú"},
  {Accent::Circumflex, U'^',  U'^',    U"aeiou.2",   U"âêîôû·²"},
  {Accent::Tilde,      U'~',  U'~',    U"Nn",        U"Ññ"},
  {Accent::Diaeresis,  U'"',  0,       U"AOUaeiouy", U"ÄÖÜäëïöüÿ"},
  {Accent::Ring,       U'°',  U'°',    U"Aa",        U"Åå"},
  {Accent::Cedilla,    0,     0,       U"Cc",        U"Çç"},
}};
// clang-format on

static_assert(
    [] {
      for (const AccentRow& row : Accents)
        if (row.bases.size() != row.composed.size()) return false;
      return true;
    }(),
    "each base character has its composed character");

const AccentRow* RowOf(Accent a) {
  for (const AccentRow& row : Accents)
    if (row.accent == a) return &row;
  return nullptr;
}

std::optional<char32_t> Compose(Accent a, char32_t c) {
  const AccentRow* row = RowOf(a);
  if (!row) return std::nullopt;
  if (c == U' ') return row->alone ? std::optional<char32_t>(row->alone) : std::nullopt;
  const size_t at = row->bases.find(c);
  if (at == std::u32string_view::npos) return std::nullopt;
  return row->composed[at];
}

bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// Whether a US keyboard has a letter at this position (its Ctrl pair is that letter's).
bool UsLetterKey(PcKey key) {
  const std::optional<zorva::KeyPair> plain = BiosPair(key, Modifiers{});
  return plain && plain->ch >= 'a' && plain->ch <= 'z';
}

std::optional<zorva::KeyPair> Typed(char32_t c, PcKey key) {
  const std::optional<uint8_t> code = Cp437Code(c);
  if (!code) return std::nullopt;
  return zorva::KeyPair{*code, key.scan};
}

}  // namespace

bool FollowsLayout(PcKey key) {
  if (key.grey) return false;
  const uint8_t s = key.scan;
  return (s >= scan::Digit1 && s <= scan::Equals) || (s >= scan::Q && s <= scan::RightBracket) ||
         (s >= scan::A && s <= scan::Backquote) || (s >= scan::Backslash && s <= scan::Slash) ||
         s == scan::Space || s == scan::Iso102nd;
}

std::optional<uint8_t> Cp437Code(char32_t c) { return zorva::Cp437FromCodePoint(c); }

std::optional<zorva::KeyPair> LayoutKeyboard::Press(PcKey key, Modifiers m, LayoutSymbol typed) {
  if (!FollowsLayout(key) || m.alt || typed.kind == LayoutSymbol::Kind::Unknown) {
    const std::optional<zorva::KeyPair> pair = BiosPair(key, m);
    // A key that gives nothing (a modifier on its own) leaves the accent waiting.
    if (pair) pending_.reset();
    return pair;
  }
  const std::optional<Accent> accent = pending_;
  pending_.reset();
  if (m.ctrl) {
    // The control code of the letter the layout puts on the key, with the key's scan code;
    // Ctrl with the layout's other characters is the BIOS's Ctrl pair of the position, where
    // a US keyboard has one that is no letter's (Ctrl-2, Ctrl-6, Ctrl-minus, Ctrl-[...).
    if (typed.kind == LayoutSymbol::Kind::Character && IsAsciiLetter(typed.character))
      return zorva::KeyPair{static_cast<uint8_t>(typed.character & 0x1F), key.scan};
    if (UsLetterKey(key)) return std::nullopt;
    return BiosPair(key, m);
  }
  switch (typed.kind) {
    case LayoutSymbol::Kind::Nothing:
    case LayoutSymbol::Kind::Unknown:
      return std::nullopt;
    case LayoutSymbol::Kind::Dead:
      if (accent == typed.accent) {
        const AccentRow* row = RowOf(typed.accent);
        return row && row->doubled ? Typed(row->doubled, key) : std::nullopt;
      }
      pending_ = typed.accent;  // a second, different accent starts over
      return std::nullopt;
    case LayoutSymbol::Kind::Character:
      if (!accent) return Typed(typed.character, key);
      if (const std::optional<char32_t> c = Compose(*accent, typed.character))
        return Typed(*c, key);
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace bioskeys
