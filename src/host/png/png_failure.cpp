/*
 * Copies libpng's error text, cut to 199 characters, into the caller's PngFailure before the jump,
 * which itself carries only 1.
 */
#include "host/png/png_failure.h"

#include <cstdio>

namespace zorva::png_detail {

void RecordErrorAndJump(png_structp png, png_const_charp message) {
  auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
  std::snprintf(failure->message, sizeof failure->message, "%s", message ? message : "error");
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

}  // namespace zorva::png_detail
