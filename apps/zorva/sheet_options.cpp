/*
 * Reads the sheet options' values into RunOptions, then judges the options as a whole.
 * ParseSheetOption sees one option at a time, so it checks only the form and range of its value.
 * CheckSheetOptions needs the conversion and the leftover names, so it has to run once all
 * arguments are taken. Between the two, 0 in a field stands for an option not given, which works
 * because no accepted value is below 1.
 */
#include "sheet_options.h"

#include <charconv>
#include <optional>

#include "editor/core/picture.h"
#include "host/png/sprite_sheet.h"

namespace {

// Digits only, within low..high.
std::optional<int> ParseCount(std::string_view text, int low, int high) {
  int n = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, n);
  // from_chars skips no spaces and takes no plus sign, but it does read a minus; the callers' low
  // of 1 refuses what that gives. With "12a" it stops at the a, short of end, and a number too big
  // for int sets failure.
  if (text.empty() || failure != std::errc() || stop != end || n < low || n > high)
    return std::nullopt;
  return n;
}

}  // namespace

const char* ConversionOptionName(Conversion c) {
  switch (c) {
    case Conversion::None:
      break;
    case Conversion::ToPng:
      return "--to-png";
    case Conversion::FromPng:
      return "--from-png";
    case Conversion::Palette:
      return "--convert-palette";
    case Conversion::ToSheet:
      return "--to-sheet";
    case Conversion::FromSheet:
      return "--from-sheet";
  }
  return "";
}

// Any option other than --columns and --frames is read as --cell, so the caller must pass in only
// these three.
bool ParseSheetOption(const std::string& option, const std::string& value, RunOptions* o,
                      std::string* error) {
  const std::string most = std::to_string(zorva::MaxSheetFrames);
  if (option == "--columns") {
    const std::optional<int> n = ParseCount(value, 1, zorva::MaxSheetFrames);
    if (!n) *error = "--columns needs a whole number from 1 to " + most + ", not " + value;
    o->columns = n.value_or(0);
    return n.has_value();
  }
  if (option == "--frames") {
    const std::optional<int> n = ParseCount(value, 1, zorva::MaxSheetFrames);
    if (!n) *error = "--frames needs a whole number from 1 to " + most + ", not " + value;
    o->frames = n.value_or(0);
    return n.has_value();
  }
  // --cell WxH: a frame is a picture, so each side is 1..161.
  const size_t x = value.find_first_of("xX");
  // "16x24" splits at index 2 into 16 and 24. "16x" leaves an empty height and "16x24x2" a height
  // of "24x2", and ParseCount refuses both.
  const std::optional<int> w =
      x == std::string::npos ? std::nullopt : ParseCount(value.substr(0, x), 1, zorva::MaxSide);
  const std::optional<int> h =
      x == std::string::npos ? std::nullopt : ParseCount(value.substr(x + 1), 1, zorva::MaxSide);
  if (!w || !h) {
    *error = "--cell needs the size of a frame as WIDTHxHEIGHT, each from 1 to 161, not " + value;
    return false;
  }
  // Stored together or not at all, so CheckSheetOptions can tell from cellWidth alone whether
  // --cell was given.
  o->cellWidth = *w;
  o->cellHeight = *h;
  return true;
}

bool CheckSheetOptions(const RunOptions* o, std::string* error) {
  const bool toSheet = o->conversion == Conversion::ToSheet;
  const bool fromSheet = o->conversion == Conversion::FromSheet;
  if (o->columns != 0 && !toSheet) {
    *error = "--columns goes with --to-sheet";
    return false;
  }
  if ((o->cellWidth != 0 || o->frames != 0) && !fromSheet) {
    *error = "--cell and --frames go with --from-sheet";
    return false;
  }
  // The two tests above come first so that a stray sheet option is refused in every other run too;
  // the rules below bind sheet conversions alone.
  if (!toSheet && !fromSheet) return true;
  const std::string name = ConversionOptionName(o->conversion);
  if (o->recover) {
    *error = name + " runs without the editor; it cannot go with --recover";
    return false;
  }
  if (!o->scriptFile.empty()) {
    *error = name + " runs without the editor; it cannot go with --script";
    return false;
  }
  if (toSheet && !o->writePalette.empty()) {
    *error = "--write-palette goes with --from-png or --from-sheet";
    return false;
  }
  if (fromSheet && o->zeroTransparent) {
    *error = "--transparent-zero goes with --to-png or --to-sheet";
    return false;
  }
  if (fromSheet && o->cellWidth == 0) {
    *error = "--from-sheet needs --cell WIDTHxHEIGHT, the size of one frame";
    return false;
  }
  if (o->editorArguments.size() != 2) {
    *error = toSheet ? "--to-sheet needs two names: the sheet to write and the first picture "
                       "of the series"
                     : "--from-sheet needs two names: the sheet and the first picture of the "
                       "series to write";
    return false;
  }
  return true;
}
