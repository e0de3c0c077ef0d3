// Names for F12 screenshots: zorva-YYYYMMDD-HHMMSS.png in local time, with -2, -3, ... when
// several are taken within one second, so no earlier screenshot is ever overwritten.
#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace zorva::sdl {

std::string ScreenshotName(const std::tm& localTime, int attempt);

// The first name for this moment for which exists() says no.
std::string FreeScreenshotName(const std::tm& localTime,
                               const std::function<bool(const std::string&)>& exists);

}  // namespace zorva::sdl
