/*
 * Names and saves a screenshot: the local time gives the name, an attempt number tells apart those
 * of one second, and the encoded screen goes to the file service under the first name not taken.
 */
#include "host/png/screenshot_file.h"

#include <cstdio>
#include <memory>

#include "dosfs/file_service.h"
#include "host/png/png_writer.h"

namespace zorva {

std::string ScreenshotName(const std::tm& t, int attempt) {
  // The whole name is formatted into one buffer: GCC 12 at -O3 takes the inlined
  // "-" + std::string concatenation for an overlapping copy (a false -Wrestrict).
  char name[96];
  // tm_year counts from 1900 and tm_mon from 0, so 99 and 0 print as 1999 and 01. The returned
  // length is where the next piece goes.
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
  // Ends only once exists() says no.
  for (int attempt = 1;; ++attempt) {
    std::string name = ScreenshotName(localTime, attempt);
    if (!exists(name)) return name;
  }
}

int SaveScreenshot(const Vga& vga, dosfs::FileService& files, std::string* name) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  *name = FreeScreenshotName(local, [&files](const std::string& n) { return files.FileExists(n); });
  int error = dosfs::error::None;
  std::unique_ptr<dosfs::OutputFile> out = files.Create(*name, &error);
  // Without a file, error keeps what Create left in it.
  if (out && !WriteScreenPng(vga, *out)) error = out->LastError();
  return error;
}

}  // namespace zorva
