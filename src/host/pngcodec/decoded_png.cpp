/*
 * Turns a reader's result into what the editor uses: a picture, or the end of a sentence saying
 * why there is none.
 */
#include "host/pngcodec/decoded_png.h"

#include <optional>
#include <utility>

#include "host/pngcodec/colour_depth.h"
#include "host/pngcodec/colour_match.h"

namespace zorva {

std::string PngProblemText(const PngDecodeResult& result) {
  switch (result.problem) {
    case PngProblem::None:
      break;
    case PngProblem::NotPng:
      return "is not a PNG file";
    case PngProblem::TooLarge:
      // The 161 is spelled out in the text, so it must agree with the MaxSide given to the
      // readers.
      return "is " + result.message + "; a picture has at most 161x161 pixels";
    case PngProblem::TooMuchData:
      return "holds " + result.message + ", far more than a picture of 161x161 pixels needs";
    case PngProblem::Damaged:
      return "is a damaged or incomplete PNG file: " + result.message;
  }
  return "is a PNG file";
}

ImportedPicture ImportDecodedPng(DecodedPng png, const ColourTable& current) {
  ImportedPicture out{png.width, png.height, {}, std::nullopt};
  if (png.indexed) {
    out.pixels = std::move(png.pixels);
    out.palette = NarrowPngPalette(png.palette);
  } else {
    // Four bytes per pixel become one index into `current`, so `out.palette` stays unset.
    out.pixels = MatchColours(png.pixels, current, png.transparency);
  }
  return out;
}

}  // namespace zorva
