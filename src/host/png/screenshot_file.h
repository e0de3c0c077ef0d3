// F12 screenshots: zorva-YYYYMMDD-HHMMSS.png in local time, with -2, -3, ... when several are
// taken within one second, so no earlier screenshot is ever overwritten.
#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "editor/core/vga.h"

namespace dosfs {
class FileService;
}

namespace zorva {

std::string ScreenshotName(const std::tm& localTime, int attempt);

// The first name for this moment for which exists() says no.
std::string FreeScreenshotName(const std::tm& localTime,
                               const std::function<bool(const std::string&)>& exists);

// Writes the visible screen under the first free name of this moment in the current directory,
// through the file service (whole or not at all). The name goes to *name either way; the
// result is the file service's error code, dosfs::error::None when it was written.
int SaveScreenshot(const Vga& vga, dosfs::FileService& files, std::string* name);

}  // namespace zorva
