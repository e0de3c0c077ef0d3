/*
 * Turns script text into events in one pass, line by line, and stops at the first bad line. The
 * first word of a line picks its form, apart from comments and quoted text, which are told apart
 * earlier. Key words and quoted characters both end in Press, which has BiosPair work out the key
 * pair; a pair line gives the two bytes itself. Caps, numlock and hold lines change the parser's
 * own state as well as adding an event, so the order of lines matters: a key is translated under
 * the state set above it.
 */
#include "host/script/script_parser.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "host/keyboard/bios_keyboard.h"
#include "host/script/quoted_text.h"

namespace zorva::script {

namespace {

using bioskeys::PcKey;
namespace sc = bioskeys::scan;

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    size_t j = i;
    while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
    if (j > i) words.push_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

// Reads the whole word as decimal, or as hexadecimal after 0x: "0x1F" gives 31. An empty word, one
// with something left over ("12a") and one too large for an int give nothing. A minus sign is
// accepted, so callers check both ends of their range.
std::optional<int> Number(std::string_view w) {
  int base = 10;
  if (w.size() > 2 && w[0] == '0' && (w[1] == 'x' || w[1] == 'X')) {
    w.remove_prefix(2);
    base = 16;
  }
  int v = 0;
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v, base);
  if (ec != std::errc() || end != w.data() + w.size()) return std::nullopt;
  return v;
}

// The named keys, by their lower-case names.
std::optional<PcKey> NamedKey(const std::string& name) {
  struct Named {
    const char* name;
    PcKey key;
  };
  // clang-format off
  static const Named Keys[] = {
      {"esc", {sc::Esc}},        {"enter", {sc::Enter}},    {"tab", {sc::Tab}},
      {"backspace", {sc::Backspace}}, {"space", {sc::Space}}, {"minus", {sc::Minus}},
      {"ins", {sc::Ins, true}},  {"del", {sc::Del, true}},  {"home", {sc::Home, true}},
      {"end", {sc::End, true}},  {"pgup", {sc::PgUp, true}}, {"pgdn", {sc::PgDn, true}},
      {"up", {sc::Up, true}},    {"down", {sc::Down, true}}, {"left", {sc::Left, true}},
      {"right", {sc::Right, true}},
  };
  // clang-format on
  for (const Named& n : Keys)
    if (name == n.name) return n.key;
  // The scan codes of F1 to F10 are consecutive, so "f10" is F1 + 9; "f11" falls through and is no
  // key.
  if (name.size() >= 2 && name[0] == 'f') {
    auto n = Number(std::string_view(name).substr(1));
    if (n && *n >= 1 && *n <= 10) return PcKey{static_cast<uint8_t>(sc::F1 + *n - 1)};
  }
  if (name.size() == 3 && name.compare(0, 2, "kp") == 0 &&
      std::isdigit(static_cast<unsigned char>(name[2])))
    return PcKey{sc::KeypadDigit(name[2] - '0')};
  return std::nullopt;
}

// The word as the message quotes it: cut short and with control bytes escaped, since the
// line may come from a file that is no script at all.
std::string Unknown(std::string_view word) { return "unknown word '" + QuotedText(word) + "'"; }

Event Make(Event::Kind kind, int line) {
  Event e;
  e.kind = kind;
  e.line = line;
  return e;
}

class Parser {
 public:
  ParseResult Run(std::string_view text) {
    int lineNumber = 0;
    while (!text.empty()) {
      const size_t nl = text.find('\n');
      std::string_view line = text.substr(0, nl);
      // A last line without a newline is still parsed; emptying text then ends the loop.
      text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
      ++lineNumber;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      // The events gathered so far are dropped, so a failed script yields only its error.
      if (!ParseLine(line, lineNumber)) return {{}, error_};
    }
    return {std::move(events_), {}};
  }

 private:
  bool Fail(int line, const std::string& what) {
    error_ = "line " + std::to_string(line) + ": " + what;
    return false;
  }

  bool ParseLine(std::string_view line, int n) {
    const std::vector<std::string_view> words = Words(line);
    // A "#" on its own is the key; anything else starting with "#" is a comment.
    if (words.empty() || (words[0][0] == '#' && !(words.size() == 1 && words[0].size() == 1)))
      return true;
    // A quoted text types its characters; everything between the outer quotes counts.
    const size_t open = line.find('"');
    // Only blanks may stand before the opening quote: shift+" is not a text and goes on to
    // ParseKey.
    if (open != std::string_view::npos && Words(line.substr(0, open)).empty()) {
      // The last quote on the line closes the text, so inner quotes are typed like other
      // characters. A lone quote is both first and last, and fails.
      const size_t close = line.rfind('"');
      if (close == open || !Words(line.substr(close + 1)).empty())
        return Fail(n, "unterminated text");
      for (char c : line.substr(open + 1, close - open - 1))
        if (!TypeCharacter(c, 0, n)) return false;
      return true;
    }
    const std::string head = Lower(words[0]);
    if (head == "pair") return ParsePair(words, n);
    if (head == "caps" || head == "numlock") return ParseLock(words, n, head == "caps");
    if (head == "hold") return ParseHold(words, n);
    if (head == "mouse" || head == "click") return ParseMouse(words, n, head == "click");
    if (words.size() != 1) return Fail(n, Unknown(words[0]));
    // F12 is the window's key, not the editor's: it never reaches the keyboard.
    if (head == "f12") {
      events_.push_back(Make(Event::Kind::Screenshot, n));
      return true;
    }
    // The word is passed in its own case, not as head: "A" needs Shift and "a" does not.
    return ParseKey(words[0], n);
  }

  bool ParsePair(const std::vector<std::string_view>& w, int n) {
    if (w.size() != 3) return Fail(n, "pair needs two numbers");
    auto c = Number(w[1]), s = Number(w[2]);
    if (!c || !s || *c < 0 || *c > 255 || *s < 0 || *s > 255) return Fail(n, "bad number in pair");
    // The pair goes out as given: locks and a held Shift do not alter it, and keyShift stays 0.
    Event e = Make(Event::Kind::Key, n);
    e.pair = {static_cast<uint8_t>(*c), static_cast<uint8_t>(*s)};
    events_.push_back(e);
    return true;
  }

  bool ParseLock(const std::vector<std::string_view>& w, int n, bool caps) {
    const std::string v = w.size() == 2 ? Lower(w[1]) : "";
    if (v != "on" && v != "off") return Fail(n, "expected on or off");
    Event e = Make(caps ? Event::Kind::Caps : Event::Kind::NumLock, n);
    e.on = v == "on";
    (caps ? caps_ : numLock_) = e.on;
    events_.push_back(e);
    return true;
  }

  // A new hold replaces the one before, so at most one Shift is held at a time; "none" leaves the
  // event's hold at 0.
  bool ParseHold(const std::vector<std::string_view>& w, int n) {
    const std::string v = w.size() == 2 ? Lower(w[1]) : "";
    Event e = Make(Event::Kind::Hold, n);
    if (v == "lshift")
      e.hold = shift_flag::LeftShift;
    else if (v == "rshift")
      e.hold = shift_flag::RightShift;
    else if (v != "none")
      return Fail(n, "expected lshift, rshift or none");
    hold_ = e.hold;
    events_.push_back(e);
    return true;
  }

  bool ParseMouse(const std::vector<std::string_view>& w, int n, bool click) {
    if (w.size() < 3) return Fail(n, "expected X and Y");
    auto x = Number(w[1]), y = Number(w[2]);
    if (!x || !y || *x < 0 || *x > 319 || *y < 0 || *y > 199)
      return Fail(n, "bad position (x 0..319, y 0..199)");
    Event e = Make(Event::Kind::Mouse, n);
    e.mouse.x = *x * 2;  // the driver counts 640 across in this mode
    e.mouse.y = *y;
    for (size_t i = 3; i < w.size(); ++i) {
      const std::string b = Lower(w[i]);
      if (b == "left")
        e.mouse.left = true;
      else if (b == "right")
        e.mouse.right = true;
      else
        return Fail(n, Unknown(w[i]));
    }
    // Without a button word a click means the left button; four words are the command, X, Y and
    // one button.
    if (click) {
      if (w.size() > 4) return Fail(n, "click takes one button");
      if (w.size() == 3) e.mouse.left = true;
    }
    events_.push_back(e);
    // A click is two events at one position, pressed and then released. ScriptHost hands out one
    // mouse event per reading, so both states are seen.
    if (click) {
      e.mouse.left = e.mouse.right = false;
      events_.push_back(e);
    }
    return true;
  }

  bool ParseKey(std::string_view word, int n) {
    uint8_t shift = 0;
    bioskeys::Modifiers m;
    // A single character is always a printable key, so "+" on its own is the plus key.
    while (word.size() > 1) {
      // Takes one modifier off the front per pass: "ctrl++" becomes "+" with ctrl set. A plus at
      // the very end has no key after it, so "ctrl+" leaves the loop whole and is reported as an
      // unknown word.
      const size_t plus = word.find('+');
      if (plus == std::string_view::npos || plus + 1 == word.size()) break;
      const std::string mod = Lower(word.substr(0, plus));
      if (mod == "shift" || mod == "lshift")
        shift |= shift_flag::LeftShift;
      else if (mod == "rshift")
        shift |= shift_flag::RightShift;
      else if (mod == "ctrl")
        m.ctrl = true;
      else if (mod == "alt")
        m.alt = true;
      else
        return Fail(n, Unknown(word));
      word.remove_prefix(plus + 1);
    }
    if (word.size() == 1) return TypeCharacter(word[0], shift, n, m);
    const std::optional<PcKey> key = NamedKey(Lower(word));
    if (!key) return Fail(n, Unknown(word));
    return Press(*key, shift, m, n);
  }

  // A printable character as typed on a US keyboard: with left Shift where the layout needs
  // it, except that Caps Lock swaps that need for letters.
  bool TypeCharacter(char c, uint8_t shift, int n, bioskeys::Modifiers m = {}) {
    const auto typed = bioskeys::UsLayoutKey(c);
    if (!typed) return Fail(n, "no key types '" + QuotedText(std::string_view(&c, 1)) + "'");
    // With Caps Lock on, "A" needs no Shift and "a" gets left Shift. A Shift written on the line
    // stays in shift either way.
    bool needShift = typed->shift;
    if (caps_ && std::isalpha(static_cast<unsigned char>(c))) needShift = !needShift;
    if (needShift) shift |= shift_flag::LeftShift;
    return Press(PcKey{typed->scan}, shift, m, n);
  }

  bool Press(PcKey key, uint8_t shift, bioskeys::Modifiers m, int n) {
    // Left or right, held or for this key alone, a Shift counts the same in the translation.
    m.shift = (shift | hold_) != 0;
    m.capsLock = caps_;
    m.numLock = numLock_;
    const auto pair = bioskeys::BiosPair(key, m);
    if (!pair) return Fail(n, "the keyboard gives no key for this combination");
    Event e = Make(Event::Kind::Key, n);
    e.pair = *pair;
    // Only the key's own Shift goes here; a held one has its Hold event, and
    // ScriptHost::ShiftFlags joins the two.
    e.keyShift = shift;
    events_.push_back(e);
    return true;
  }

  std::vector<Event> events_;
  std::string error_;
  bool caps_ = false, numLock_ = false;
  uint8_t hold_ = 0;
};

}  // namespace

// A new Parser for each call, so locks and a held Shift do not carry over from an earlier script.
ParseResult ParseScript(std::string_view text) { return Parser().Run(text); }

}  // namespace zorva::script
