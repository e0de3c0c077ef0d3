#include "converter/progress.h"

#include <algorithm>
#include <cstdio>

namespace datinc {
namespace {

// Long enough that a run over in a moment shows nothing; short enough that a user wondering
// whether anything happens sees it does.
constexpr double ShowAfter = 1.0;
// Redrawn ten times a second at most: a terminal that scrolls 4 GB of updates is slower than
// the conversion itself.
constexpr double RedrawEvery = 0.1;

size_t Characters(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The end of the name, cut before a whole character, with "..." in front.
std::string NameEnd(std::string_view name, size_t room) {
  if (Characters(name) <= room) return std::string(name);
  if (room <= 3) return std::string(room, '.');
  size_t pos = name.size(), kept = 0;
  while (pos > 0 && kept < room - 3) {
    --pos;
    if ((static_cast<unsigned char>(name[pos]) & 0xC0) != 0x80) ++kept;
  }
  return "..." + std::string(name.substr(pos));
}

// The name as the line shows it: a file may be called anything, and a control character in
// it (an escape sequence, a line feed) would act on the terminal. Each becomes "?", as ls
// shows it; C1 controls are caught in their UTF-8 form too.
std::string Printable(std::string_view name) {
  std::string shown;
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    const bool c1 = c == 0xC2 && i + 1 < name.size() &&
                    (static_cast<unsigned char>(name[i + 1]) & 0xE0) == 0x80;
    if (c < 0x20 || c == 0x7F || c1) {
      shown += '?';
      i += c1;
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

}  // namespace

std::string ByteCount(uint64_t bytes) {
  char text[32];
  if (bytes < 1024) {
    std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
  } else {
    const char* units[] = {"KiB", "MiB", "GiB", "TiB"};
    double v = static_cast<double>(bytes) / 1024.0;
    int u = 0;
    while (v >= 1024 && u < 3) {
      v /= 1024;
      ++u;
    }
    std::snprintf(text, sizeof text, "%.1f %s", v, units[u]);
  }
  return text;
}

Progress::Progress(std::ostream& err, Terminal terminal, std::function<double()> clock)
    : err_(err), terminal_(terminal), clock_(std::move(clock)) {}

void Progress::Start(int64_t totalBytes) {
  total_ = totalBytes;
  if (terminal_.isTerminal) started_ = clock_();
}

void Progress::File(std::string_view name) {
  file_ = Printable(name);
  MaybeShow();
}

void Progress::Advance(uint64_t bytes) {
  done_ += bytes;
  MaybeShow();
}

void Progress::MaybeShow() {
  if (!terminal_.isTerminal || finished_) return;
  const double now = clock_();
  if (now - started_ < ShowAfter || (shown_ && now - shownAt_ < RedrawEvery)) return;
  std::string line = ByteCount(done_);
  if (total_ >= 0) {
    const uint64_t total = static_cast<uint64_t>(total_);
    const int percent =
        total > 0 ? static_cast<int>(std::min<uint64_t>(done_, total) * 100 / total) : 100;
    line += " of " + ByteCount(total) + " (" + std::to_string(percent) + "%)";
  }
  // One column stays free: a line that fills the terminal's last column wraps on some.
  const size_t room = terminal_.columns > 1 ? static_cast<size_t>(terminal_.columns - 1) : 1;
  if (!file_.empty() && Characters(line) + 2 < room)
    line += "  " + NameEnd(file_, room - Characters(line) - 2);
  if (Characters(line) > room) line.resize(room);  // narrower than the figures, all ASCII
  const size_t width = Characters(line);
  // Blanks over what is left of a longer line before.
  err_ << '\r' << line << std::string(width < width_ ? width_ - width : 0, ' ') << std::flush;
  width_ = width;
  shown_ = true;
  shownAt_ = now;
}

void Progress::Finish() {
  if (finished_) return;
  finished_ = true;
  if (!shown_) return;
  err_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
}

}  // namespace datinc
