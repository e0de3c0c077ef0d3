// The window host's environment while SDL's video starts, and only then. Xlib's input method
// and SDL's input-method support take most of SDL's start-up time, and the editor uses neither:
// it reads keys as a PC BIOS with a layout driver does, the characters from the X server's
// keyboard map, and never asks for text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zorva::sdl {

class VideoStartEnvironment {
 public:
  VideoStartEnvironment();
  // Every variable as it was before.
  ~VideoStartEnvironment();
  VideoStartEnvironment(const VideoStartEnvironment&) = delete;
  VideoStartEnvironment& operator=(const VideoStartEnvironment&) = delete;

 private:
  void Set(const char* name, const std::string& value);

  struct Saved {
    std::string name;
    std::optional<std::string> value;
  };
  std::vector<Saved> saved_;
  int emptyFile_ = -1;
};

}  // namespace zorva::sdl
