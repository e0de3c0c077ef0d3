#include "host/png/sprite_sheet.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "dosfs/file_service.h"
#include "editor/core/picture.h"
#include "editor/files/foreign_formats.h"
#include "editor/files/picture_file.h"
#include "editor/files/read_padded.h"
#include "editor/files/series_name.h"
#include "host/png/conversion_files.h"
#include "host/png/picture_image.h"
#include "host/png/png_decoder.h"
#include "host/png/png_writer.h"
#include "host/pngcodec/colour_depth.h"
#include "host/pngcodec/colour_match.h"
#include "palette_files/palette_writing.h"

namespace zorva {

namespace {

using conversion::Bytes, conversion::LargestPngFile, conversion::Output, conversion::OutputsAreNew,
    conversion::ReadFile, conversion::WriteAll;

std::string SizeText(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

std::string NoSeries(const std::string& name) {
  return name + " does not end in a two-digit number, so it starts no series (such as " +
         "WALK00.SPR or walk00.png)";
}

// As the editor saves: never over a file of another program's format, and over a PNG only
// with a PNG. A file that cannot be read is left to the creation to decide.
bool ReplacesForeignFile(dosfs::FileService& files, const std::string& name, bool ownPng,
                         std::string* error) {
  int code = dosfs::error::None;
  std::unique_ptr<dosfs::InputFile> file = files.OpenRead(name, &code);
  if (!file) return false;
  const std::optional<std::vector<uint8_t>> start = ReadAtMost(*file, LargestPictureFile + 1);
  if (!start || (ownPng && HasPngSignature(*start))) return false;
  const std::optional<std::string_view> format = ForeignFormat(*start, start->size());
  if (!format) return false;
  *error = name + " is " + std::string(*format) + "; it is not written over";
  return true;
}

// A frame file as the editor opens it: a PNG (told by its signature) decoded, anything else a
// picture file, unless it is plainly another program's file.
struct FrameFile {
  bool png = false;
  DecodedPng decoded;
  PictureFileContent content;
};

std::optional<FrameFile> ReadFrame(dosfs::FileService& files, const std::string& name,
                                   std::string* error) {
  std::optional<Bytes> bytes = ReadFile(files, name, LargestPngFile, error);
  if (!bytes) return std::nullopt;
  FrameFile frame;
  if (HasPngSignature(bytes->data)) {
    if (bytes->more) {
      *error = name + " is too large for a picture of at most 161x161 pixels";
      return std::nullopt;
    }
    const PngDecodeResult decoded = DecodePng(bytes->data, MaxSide, &frame.decoded);
    if (decoded.problem != PngProblem::None) {
      *error = name + " " + PngProblemText(decoded);
      return std::nullopt;
    }
    frame.png = true;
    return frame;
  }
  const size_t size = bytes->more ? LargestPngFile + 1 : bytes->data.size();
  if (const std::optional<std::string_view> format = ForeignFormat(bytes->data, size)) {
    *error = name + " is " + std::string(*format) + ", not a picture file";
    return std::nullopt;
  }
  std::optional<PictureFileContent> content = ParsePictureFile(bytes->data);
  if (!content) {
    *error = name + " holds no picture: its width or height is 0";
    return std::nullopt;
  }
  frame.content = std::move(*content);
  return frame;
}

// The frame's colour indices: an indexed PNG's own, other PNGs' colours matched to the
// palette, a picture file's as the editor shows it; with a note when that is not the file.
PictureImage FrameImage(FrameFile& frame, const std::string& name, const ColourTable& palette,
                        std::vector<std::string>* notes) {
  if (!frame.png) {
    if (frame.content.clipped)
      notes->push_back(name + " is larger than 161x161; like the editor, the sheet shows its " +
                       "top-left 161x161 pixels");
    if (frame.content.padded)
      notes->push_back(name + " ends before its last pixel; like the editor, the sheet shows " +
                       "the missing pixels in colour 26");
    return std::move(frame.content.image);
  }
  DecodedPng& png = frame.decoded;
  PictureImage image{png.width, png.height, {}};
  if (png.indexed) {
    if (NarrowPngPalette(png.palette) != palette)
      notes->push_back(name + " has a palette of its own; its colour indices are kept and the " +
                       "sheet shows the palette of the first frame");
    image.pixels = std::move(png.pixels);
  } else {
    image.pixels = MatchColours(png.pixels, palette, png.transparency);
  }
  return image;
}

std::string SheetProblemText(const PngDecodeResult& result) {
  const std::string largest = SizeText(MaxSheetSide, MaxSheetSide);
  switch (result.problem) {
    case PngProblem::TooLarge:
      return "is " + result.message + "; a sheet has at most " + largest + " pixels";
    case PngProblem::TooMuchData:
      return "holds " + result.message + ", far more than a sheet of " + largest + " pixels needs";
    default:
      return PngProblemText(result);
  }
}

// The outputs are refused when any would write over an input or another program's file.
bool OutputsMayBeWritten(dosfs::FileService& files, const std::vector<Output>& outputs,
                         const std::vector<bool>& png, const std::vector<std::string>& inputs,
                         std::string* error) {
  for (size_t i = 0; i < outputs.size(); ++i) {
    if (!OutputsAreNew(files, {{outputs[i].name, {}}}, inputs, error)) return false;
    if (ReplacesForeignFile(files, outputs[i].name, png[i], error)) return false;
  }
  return true;
}

}  // namespace

int SquareColumns(int frames) {
  int columns = 1;
  while (columns * columns < frames) ++columns;
  return columns;
}

std::vector<std::string> SeriesNames(const std::string& first, int count) {
  std::vector<std::string> names;
  std::string name = first;
  for (int i = 0; i < count; ++i) {
    const std::optional<SeriesName> series = SplitSeriesName(name);
    if (!series) return {};
    names.push_back(name);
    // Ctrl-PgUp's step: the name's own last two digits plus one, so SHIP99 goes to SHIP100 and
    // that to SHIP101.
    name = series->WithNumber(series->number + 1);
  }
  return names;
}

ConversionReport SeriesToSheet(dosfs::FileService& files, const SheetRequest& request) {
  ConversionReport report;
  if (!SplitSeriesName(request.first)) {
    report.error = NoSeries(request.first);
    return report;
  }
  // FIRST must be there; the series goes on while the next name exists, as far as Ctrl-PgUp
  // would step without falling back to number 00.
  std::vector<std::string> names = {request.first};
  std::vector<PictureImage> frames;
  ColourTable palette{};
  while (true) {
    const std::string& name = names.back();
    std::optional<FrameFile> file = ReadFrame(files, name, &report.error);
    if (!file) return report;
    if (frames.empty()) {
      // The palette the editor shows once it has opened the first frame.
      if (file->png && file->decoded.indexed) {
        palette = NarrowPngPalette(file->decoded.palette);
        if (!request.palette.empty())
          report.notes.push_back(name + " has a palette of its own: the sheet shows it and " +
                                 request.palette + " is not used");
      } else if (!ChooseConversionPalette(files, request.palette, &palette, &report.error)) {
        return report;
      }
    }
    frames.push_back(FrameImage(*file, name, palette, &report.notes));
    const PictureImage& frame = frames.back();
    if (frame.width != frames[0].width || frame.height != frames[0].height) {
      report.error = name + " is " + SizeText(frame.width, frame.height) + " pixels, but " +
                     request.first + " is " + SizeText(frames[0].width, frames[0].height) +
                     ": every frame of a sheet has the size of the first";
      return report;
    }
    const std::vector<std::string> next = SeriesNames(name, 2);
    if (!files.FileExists(next[1])) break;
    if (frames.size() == MaxSheetFrames) {
      report.error = "the series from " + request.first + " goes on past " +
                     std::to_string(MaxSheetFrames) + " frames, the most a sheet holds";
      return report;
    }
    names.push_back(next[1]);
  }

  const int count = static_cast<int>(frames.size());
  const int width = frames[0].width, height = frames[0].height;
  // A series shorter than --columns makes one row of its own length, not a row with empty
  // cells.
  const int columns = request.columns > 0 ? std::min(request.columns, count) : SquareColumns(count);
  const int rows = (count + columns - 1) / columns;
  const long sheetWidth = static_cast<long>(columns) * width;
  const long sheetHeight = static_cast<long>(rows) * height;
  if (sheetWidth > MaxSheetSide || sheetHeight > MaxSheetSide) {
    report.error = "the sheet of " + std::to_string(count) + " frames of " +
                   SizeText(width, height) + " in " + std::to_string(columns) +
                   " columns would be " + std::to_string(sheetWidth) + "x" +
                   std::to_string(sheetHeight) + " pixels; a sheet has at most " +
                   SizeText(MaxSheetSide, MaxSheetSide) + " (--columns sets the frames a row)";
    return report;
  }
  PictureImage sheet{static_cast<int>(sheetWidth), static_cast<int>(sheetHeight), {}};
  sheet.pixels.assign(static_cast<size_t>(sheetWidth) * sheetHeight, 0);
  for (int i = 0; i < count; ++i) {
    const size_t left = static_cast<size_t>(i % columns) * width;
    const size_t top = static_cast<size_t>(i / columns) * height;
    for (int y = 0; y < height; ++y) {
      const auto row = frames[i].pixels.begin() + static_cast<long>(y) * width;
      std::copy(row, row + width, sheet.pixels.begin() + (top + y) * sheetWidth + left);
    }
  }

  const std::vector<Output> outputs = {
      {request.sheet, EncodePicturePng(sheet, palette, request.zeroTransparent)}};
  if (outputs[0].content.empty()) {
    report.error = "cannot make the PNG: out of memory";
    return report;
  }
  std::vector<std::string> inputs = names;
  if (!request.palette.empty()) inputs.push_back(request.palette);
  if (!OutputsMayBeWritten(files, outputs, {true}, inputs, &report.error)) return report;
  if (!WriteAll(files, outputs, &report.error)) return report;
  report.ok = true;
  return report;
}

ConversionReport SheetToSeries(dosfs::FileService& files, const SheetRequest& request) {
  ConversionReport report;
  if (!SplitSeriesName(request.first)) {
    report.error = NoSeries(request.first);
    return report;
  }
  const std::optional<Bytes> bytes = ReadFile(files, request.sheet, LargestPngFile, &report.error);
  if (!bytes) return report;
  if (bytes->more) {
    report.error = request.sheet + " is too large for a sheet of at most " +
                   SizeText(MaxSheetSide, MaxSheetSide) + " pixels";
    return report;
  }
  DecodedPng png;
  const PngDecodeResult decoded = DecodePng(bytes->data, MaxSheetSide, &png);
  if (decoded.problem != PngProblem::None) {
    report.error = request.sheet + " " + SheetProblemText(decoded);
    return report;
  }
  const int cellWidth = request.cellWidth, cellHeight = request.cellHeight;
  // A frame is a picture, so a cell is one too.
  if (cellWidth < 1 || cellWidth > MaxSide || cellHeight < 1 || cellHeight > MaxSide) {
    report.error = "a cell of " + SizeText(cellWidth, cellHeight) + " pixels is no picture; " +
                   "a picture has 1 to 161 pixels each way";
    return report;
  }
  // A sheet that is not a whole number of cells was laid out for another cell size (or with
  // margins), and cutting it anyway would give frames that are all off.
  if (png.width % cellWidth != 0 || png.height % cellHeight != 0) {
    report.error = request.sheet + " is " + SizeText(png.width, png.height) +
                   " pixels, not a whole number of cells of " + SizeText(cellWidth, cellHeight);
    return report;
  }

  std::vector<uint8_t> indices;
  ColourTable palette{};
  if (png.indexed) {
    indices = std::move(png.pixels);
    palette = NarrowPngPalette(png.palette);
    if (!request.palette.empty())
      report.notes.push_back(request.sheet + " has a palette of its own: its colour indices " +
                             "are kept and " + request.palette + " is not used");
  } else {
    if (!ChooseConversionPalette(files, request.palette, &palette, &report.error)) return report;
    indices = MatchColours(png.pixels, palette, png.transparency);
  }

  const int columns = png.width / cellWidth;
  const int cells = columns * (png.height / cellHeight);
  // Cell i, counted row by row from the top-left one.
  const auto cell = [&](int i) {
    PictureImage frame{cellWidth, cellHeight, {}};
    frame.pixels.reserve(static_cast<size_t>(cellWidth) * cellHeight);
    const size_t left = static_cast<size_t>(i % columns) * cellWidth;
    const size_t top = static_cast<size_t>(i / columns) * cellHeight;
    for (int y = 0; y < cellHeight; ++y) {
      const auto row = indices.begin() + static_cast<long>((top + y) * png.width + left);
      frame.pixels.insert(frame.pixels.end(), row, row + cellWidth);
    }
    return frame;
  };
  // Looked at in place: a sheet of small cells has many of them.
  const auto emptyCell = [&](int i) {
    const size_t left = static_cast<size_t>(i % columns) * cellWidth;
    const size_t top = static_cast<size_t>(i / columns) * cellHeight;
    for (int y = 0; y < cellHeight; ++y) {
      const auto row = indices.begin() + static_cast<long>((top + y) * png.width + left);
      if (std::any_of(row, row + cellWidth, [](uint8_t p) { return p != 0; })) return false;
    }
    return true;
  };
  int count = request.frames;
  if (count > cells) {
    report.error = request.sheet + " has " + std::to_string(cells) + " cells of " +
                   SizeText(cellWidth, cellHeight) + ", fewer than --frames " +
                   std::to_string(count) + " asks for";
    return report;
  }
  if (count == 0) {
    // Sheets are filled up to a whole row with empty cells; those are no frames. An empty
    // cell before the last drawn one is a frame (a pause in the animation), and a sheet with
    // nothing drawn is one empty frame.
    count = cells;
    while (count > 1 && emptyCell(count - 1)) --count;
  }
  if (count > MaxSheetFrames) {
    report.error = request.sheet + " holds " + std::to_string(count) + " frames of " +
                   SizeText(cellWidth, cellHeight) + "; a series from a sheet has at most " +
                   std::to_string(MaxSheetFrames) + " (--frames takes the first ones)";
    return report;
  }

  const std::vector<std::string> names = SeriesNames(request.first, count);
  std::vector<Output> outputs;
  std::vector<bool> pngOutputs;
  for (int i = 0; i < count; ++i) {
    // As the editor saves: a .png name is a PNG with the palette shown, any other a picture
    // file.
    const bool asPng = IsPngName(names[i]);
    const PictureImage frame = cell(i);
    outputs.push_back(
        {names[i], asPng ? EncodePicturePng(frame, palette, false) : PictureFileBytes(frame)});
    pngOutputs.push_back(asPng);
    if (outputs.back().content.empty()) {
      report.error = "cannot make the PNG: out of memory";
      return report;
    }
  }
  std::vector<std::string> inputs = {request.sheet};
  if (!request.palette.empty()) inputs.push_back(request.palette);
  if (!OutputsMayBeWritten(files, outputs, pngOutputs, inputs, &report.error)) return report;
  if (!request.writePalette.empty()) {
    // In the format the name asks for, as --write-palette of --from-png writes it.
    std::vector<Rgb> colours;
    for (size_t i = 0; i < palette.size(); i += 3)
      colours.push_back({palette[i], palette[i + 1], palette[i + 2]});
    const Output paletteFile{
        request.writePalette,
        PaletteFileBytes(FormatForName(request.writePalette), colours, request.writePalette)};
    for (const Output& frame : outputs)
      if (!OutputsAreNew(files, {{frame.name, {}}, {paletteFile.name, {}}}, inputs, &report.error))
        return report;
    if (ReplacesForeignFile(files, paletteFile.name, false, &report.error)) return report;
    outputs.push_back(paletteFile);
  }
  if (!WriteAll(files, outputs, &report.error)) return report;
  report.ok = true;
  return report;
}

}  // namespace zorva
