#include "host/sdl/screenshot_name.h"

#include <cstdio>

namespace zorva::sdl {

std::string ScreenshotName(const std::tm& t, int attempt) {
  // The whole name is formatted into one buffer: GCC 12 at -O3 takes the inlined
  // "-" + std::string concatenation for an overlapping copy (a false -Wrestrict).
  char name[96];
  int length = std::snprintf(name, sizeof name, "zorva-%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900,
                             t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  if (attempt > 1) {
    length += std::snprintf(name + length, sizeof name - length, "-%d", attempt);
  }
  std::snprintf(name + length, sizeof name - length, ".png");
  return name;
}

std::string FreeScreenshotName(const std::tm& localTime,
                               const std::function<bool(const std::string&)>& exists) {
  for (int attempt = 1;; ++attempt) {
    std::string name = ScreenshotName(localTime, attempt);
    if (!exists(name)) return name;
  }
}

}  // namespace zorva::sdl
