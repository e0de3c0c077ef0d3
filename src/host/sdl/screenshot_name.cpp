#include "host/sdl/screenshot_name.h"

#include <cstdio>

namespace zorva::sdl {

std::string ScreenshotName(const std::tm& t, int attempt) {
  char name[96];
  std::snprintf(name, sizeof name, "zorva-%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900,
                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  std::string result = name;
  if (attempt > 1) result += "-" + std::to_string(attempt);
  return result + ".png";
}

std::string FreeScreenshotName(const std::tm& localTime,
                               const std::function<bool(const std::string&)>& exists) {
  for (int attempt = 1;; ++attempt) {
    std::string name = ScreenshotName(localTime, attempt);
    if (!exists(name)) return name;
  }
}

}  // namespace zorva::sdl
