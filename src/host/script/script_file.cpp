#include "host/script/script_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zorva::script {

namespace {

std::string SizeText(size_t bytes) {
  if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0)
    return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

// The script's descriptor, closed on every way out unless it is standard input.
class ScriptDescriptor {
 public:
  explicit ScriptDescriptor(const std::string& name)
      : own_(name != "-"), fd_(own_ ? ::open(name.c_str(), O_RDONLY | O_CLOEXEC) : STDIN_FILENO) {}
  ~ScriptDescriptor() {
    if (own_ && fd_ >= 0) ::close(fd_);
  }
  ScriptDescriptor(const ScriptDescriptor&) = delete;
  ScriptDescriptor& operator=(const ScriptDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  bool own_;
  int fd_;
};

// Reads what there is, up to size bytes; the error number, or 0.
int ReadSome(int fd, char* buffer, size_t size, size_t* got) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0) {
      *got = static_cast<size_t>(n);
      return 0;
    }
    if (errno != EINTR) return errno;
  }
}

}  // namespace

bool ReadScriptFile(const std::string& name, std::string* text, std::string* error, size_t limit) {
  text->clear();
  const auto cannot = [&](int why) {
    text->clear();
    *error = "cannot read script " + name + ": " + std::strerror(why);
    return false;
  };
  const ScriptDescriptor script(name);
  if (script.get() < 0) return cannot(errno);
  constexpr size_t Chunk = 64 * 1024;
  size_t got = 0;
  do {
    const size_t old = text->size();
    if (old == limit) {
      // One byte more tells a script of exactly the limit from a longer one, without
      // growing the text past the limit.
      char probe;
      if (const int why = ReadSome(script.get(), &probe, 1, &got)) return cannot(why);
      if (got == 0) break;
      text->clear();
      *error =
          "script " + name + " is larger than " + SizeText(limit) + ", the most a script may hold";
      return false;
    }
    text->resize(old + std::min(Chunk, limit - old));
    const int why = ReadSome(script.get(), text->data() + old, text->size() - old, &got);
    text->resize(old + got);
    if (why) return cannot(why);
  } while (got > 0);
  return true;
}

}  // namespace zorva::script
