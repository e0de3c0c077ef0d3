/*
 * Converts a picture file to a PNG and back, holding all results in memory until WriteAll.
 * PictureToPng parses, chooses a palette, scales and encodes. PngToPicture decodes, then keeps an
 * indexed image's indices or matches other pixels to the chosen palette, and adds a palette file
 * when asked. A step that fails leaves its reason in the report and returns at once; ok turns true
 * only after WriteAll succeeds.
 */
#include "host/png/png_conversion.h"

#include <algorithm>
#include <optional>

#include "dosfs/file_service.h"
#include "editor/core/picture.h"
#include "editor/palette/cube_palette.h"
#include "host/png/conversion_files.h"
#include "host/png/picture_image.h"
#include "host/png/picture_scale.h"
#include "host/png/png_decoder.h"
#include "host/png/png_writer.h"
#include "host/pngcodec/colour_depth.h"
#include "host/pngcodec/colour_match.h"
#include "palette_files/palette_file_io.h"
#include "palette_files/palette_writing.h"

namespace zorva {

namespace {

using conversion::Bytes, conversion::LargestPngFile, conversion::Output, conversion::ReadFile,
    conversion::WriteAll;

constexpr char DefaultPaletteName[] = "DEFAULT.PAL";
// The largest picture file a width and a height byte can describe; bytes past it are never
// pixels, so they are not read.
constexpr size_t LargestPictureFile = 2 + 255 * 255;

}  // namespace

bool ChooseConversionPalette(dosfs::FileService& files, const std::string& name,
                             ColourTable* palette, std::string* error) {
  std::string file = name;
  if (file.empty()) {
    // Only an absent DEFAULT.PAL falls back to the cube. One that exists but cannot be read fails
    // below like a palette given by name, so the colours never change silently.
    if (!files.FileExists(DefaultPaletteName)) {
      *palette = CubePalette();
      return true;
    }
    file = DefaultPaletteName;
  }
  const PaletteFileRead read = ReadPaletteFile(files, file);
  if (!read.ok) {
    *error = read.error;
    return false;
  }
  // As the editor starts with such a DEFAULT.PAL: a raw file gives every colour as read (a
  // short one 26 past its end, values shown through their low 6 bits); a palette of fewer
  // colours leaves the rest black, the editor's palette before any file is read.
  palette->fill(0);
  for (size_t i = 0; i < read.colours.size(); ++i) {
    (*palette)[3 * i] = read.colours[i].red;
    (*palette)[3 * i + 1] = read.colours[i].green;
    (*palette)[3 * i + 2] = read.colours[i].blue;
  }
  return true;
}

ConversionReport PictureToPng(dosfs::FileService& files, const ConversionRequest& request) {
  ConversionReport report;
  const std::optional<Bytes> bytes =
      ReadFile(files, request.input, LargestPictureFile, &report.error);
  if (!bytes) return report;
  const std::optional<PictureFileContent> content = ParsePictureFile(bytes->data);
  if (!content) {
    report.error = request.input + " holds no picture: its width or height is 0";
    return report;
  }
  ColourTable palette{};
  if (!ChooseConversionPalette(files, request.palette, &palette, &report.error)) return report;
  const std::vector<Output> outputs = {
      {request.output, EncodePicturePng(ScalePictureUp(content->image, request.scale), palette,
                                        request.zeroTransparent)}};
  // Even the smallest PNG has a signature, so empty content can only mean that encoding failed. It
  // must be caught before WriteAll, which would write an empty file.
  if (outputs[0].content.empty()) {
    report.error = "cannot make the PNG: out of memory";
    return report;
  }
  std::vector<std::string> inputs = {request.input};
  if (!request.palette.empty()) inputs.push_back(request.palette);
  if (!WriteAll(files, outputs, &report.error, &inputs)) return report;
  // These notes come after the write, so a failed conversion reports its error alone.
  if (content->clipped)
    report.notes.push_back(request.input + " is larger than 161x161; like the editor, the PNG " +
                           "shows its top-left 161x161 pixels");
  if (content->padded)
    report.notes.push_back(request.input + " ends before its last pixel; like the editor, the " +
                           "PNG shows the missing pixels in colour 26");
  report.ok = true;
  return report;
}

ConversionReport PngToPicture(dosfs::FileService& files, const ConversionRequest& request) {
  ConversionReport report;
  const std::optional<Bytes> bytes = ReadFile(files, request.input, LargestPngFile, &report.error);
  if (!bytes) return report;
  // A PNG cut at the limit would decode as damaged, so its size is reported instead. A picture
  // file needs no such test, as its surplus bytes are never pixels.
  if (bytes->more) {
    report.error = request.input + " is too large for a picture of at most 161x161 pixels";
    return report;
  }
  DecodedPng png;
  const PngDecodeResult decoded = DecodePng(bytes->data, MaxSide, &png);
  if (decoded.problem != PngProblem::None) {
    report.error = request.input + " " + PngProblemText(decoded);
    return report;
  }

  PictureImage image{png.width, png.height, {}};
  std::vector<uint8_t> palette;
  if (png.indexed) {
    // The decoder unpacks indices of 1, 2 or 4 bits to one byte each, which is already the
    // picture's layout.
    image.pixels = std::move(png.pixels);
    // The table keeps its full size however few colours the PNG has: 16 colours fill 48 components
    // and the rest stay 0.
    const ColourTable own = NarrowPngPalette(png.palette);
    palette.assign(own.begin(), own.end());
    if (!request.palette.empty())
      report.notes.push_back(request.input + " has a palette of its own: its colour indices are " +
                             "kept and " + request.palette + " is not used");
  } else {
    ColourTable table{};
    if (!ChooseConversionPalette(files, request.palette, &table, &report.error)) return report;
    // Here the decoder gives four bytes a pixel, red, green, blue and alpha, while the picture
    // needs one index for each.
    image.pixels = MatchColours(png.pixels, table, png.transparency);
    palette.assign(table.begin(), table.end());
  }

  std::vector<Output> outputs = {{request.output, PictureFileBytes(image)}};
  if (!request.writePalette.empty()) {
    // In the format the name asks for, as the palette save key writes it.
    std::vector<Rgb> colours;
    // Reading three components at a time is in range because both branches above fill palette from
    // a whole ColourTable.
    for (size_t i = 0; i < palette.size(); i += 3)
      colours.push_back({palette[i], palette[i + 1], palette[i + 2]});
    outputs.push_back({request.writePalette, PaletteFileBytes(FormatForName(request.writePalette),
                                                              colours, request.writePalette)});
  }
  std::vector<std::string> inputs = {request.input};
  // A named palette counts as an input even when an indexed PNG left it unread, so no output may
  // replace it.
  if (!request.palette.empty()) inputs.push_back(request.palette);
  if (!WriteAll(files, outputs, &report.error, &inputs)) return report;
  report.ok = true;
  return report;
}

}  // namespace zorva
