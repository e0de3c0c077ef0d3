#include "host/png/png_conversion.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "dosfs/commit_all.h"
#include "dosfs/file_service.h"
#include "editor/core/picture.h"
#include "editor/palette/cube_palette.h"
#include "host/png/colour_depth.h"
#include "host/png/colour_match.h"
#include "host/png/picture_image.h"
#include "host/png/png_decoder.h"
#include "host/png/png_writer.h"
#include "palette_files/palette_file_io.h"
#include "palette_files/palette_writing.h"

namespace zorva {

namespace {

constexpr char DefaultPaletteName[] = "DEFAULT.PAL";
// The largest picture file a width and a height byte can describe; bytes past it are never
// pixels, so they are not read.
constexpr size_t LargestPictureFile = 2 + 255 * 255;
// Far more than any PNG of 161x161 pixels needs, even with large metadata; a bigger file is
// not a picture of ours and is refused before it fills the memory.
constexpr size_t LargestPngFile = 64 << 20;

struct Bytes {
  std::vector<uint8_t> data;
  bool more = false;  // the file goes on past the limit
};

std::optional<Bytes> ReadFile(dosfs::FileService& files, const std::string& name, size_t limit,
                              std::string* error) {
  int code = dosfs::error::None;
  std::unique_ptr<dosfs::InputFile> file = files.OpenRead(name, &code);
  if (!file) {
    *error = "cannot read " + name + ": " + dosfs::ErrorMeaning(code);
    return std::nullopt;
  }
  Bytes bytes;
  std::array<uint8_t, 65536> buffer;
  while (bytes.data.size() <= limit) {
    const long got = file->Read(buffer.data(), buffer.size());
    if (got < 0) {
      *error = "cannot read " + name + ": " + dosfs::ErrorMeaning(file->LastError());
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.data.insert(bytes.data.end(), buffer.begin(), buffer.begin() + got);
  }
  if (bytes.data.size() > limit) {
    bytes.data.resize(limit);
    bytes.more = true;
  }
  return bytes;
}

// One file to write and its content. All of them are created before any is written, so a
// name that cannot be created stops the run before anything changes, and all are written and
// flushed before any is committed, so that a full disk on the last one changes nothing either.
struct Output {
  std::string name;
  std::vector<uint8_t> content;
};

bool WriteAll(dosfs::FileService& files, const std::vector<Output>& outputs, std::string* error) {
  std::vector<std::unique_ptr<dosfs::OutputFile>> created;
  for (const Output& o : outputs) {
    int code = dosfs::error::None;
    created.push_back(files.Create(o.name, &code));
    if (!created.back()) {
      *error = "cannot write " + o.name + ": " + dosfs::ErrorMeaning(code);
      return false;
    }
  }
  std::vector<dosfs::OutputFile*> set;
  for (size_t i = 0; i < outputs.size(); ++i) {
    const std::vector<uint8_t>& content = outputs[i].content;
    if (!created[i]->Write(content.data(), content.size())) {
      *error =
          "cannot write " + outputs[i].name + ": " + dosfs::ErrorMeaning(created[i]->LastError());
      return false;
    }
    set.push_back(created[i].get());
  }
  size_t failed = 0;
  if (!dosfs::CommitAll(set, &failed)) {
    *error = "cannot write " + outputs[failed].name + ": " +
             dosfs::ErrorMeaning(created[failed]->LastError());
    return false;
  }
  return true;
}

// Refuses to write over an input: the conversion would destroy what it reads.
bool OutputsAreNew(dosfs::FileService& files, const std::vector<Output>& outputs,
                   const std::vector<std::string>& inputs, std::string* error) {
  for (size_t i = 0; i < outputs.size(); ++i) {
    for (const std::string& in : inputs) {
      if (outputs[i].name == in || files.SameFile(outputs[i].name, in)) {
        *error = outputs[i].name + " is also an input; choose another name for the output";
        return false;
      }
    }
    for (size_t j = 0; j < i; ++j) {
      if (outputs[i].name == outputs[j].name || files.SameFile(outputs[i].name, outputs[j].name)) {
        *error = "the picture and the palette cannot both be written to " + outputs[i].name;
        return false;
      }
    }
  }
  return true;
}

}  // namespace

std::string PngProblemText(const PngDecodeResult& result) {
  switch (result.problem) {
    case PngProblem::None:
      break;
    case PngProblem::NotPng:
      return "is not a PNG file";
    case PngProblem::TooLarge:
      return "is " + result.message + "; a picture has at most 161x161 pixels";
    case PngProblem::TooMuchData:
      return "holds " + result.message + ", far more than a picture of 161x161 pixels needs";
    case PngProblem::Damaged:
      return "is a damaged or incomplete PNG file: " + result.message;
  }
  return "is a PNG file";
}

bool ChooseConversionPalette(dosfs::FileService& files, const std::string& name,
                             ColourTable* palette, std::string* error) {
  std::string file = name;
  if (file.empty()) {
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
      {request.output, EncodePicturePng(content->image, palette, request.zeroTransparent)}};
  if (outputs[0].content.empty()) {
    report.error = "cannot make the PNG: out of memory";
    return report;
  }
  std::vector<std::string> inputs = {request.input};
  if (!request.palette.empty()) inputs.push_back(request.palette);
  if (!OutputsAreNew(files, outputs, inputs, &report.error)) return report;
  if (!WriteAll(files, outputs, &report.error)) return report;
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
    image.pixels = std::move(png.pixels);
    const ColourTable own = NarrowPngPalette(png.palette);
    palette.assign(own.begin(), own.end());
    if (!request.palette.empty())
      report.notes.push_back(request.input + " has a palette of its own: its colour indices are " +
                             "kept and " + request.palette + " is not used");
  } else {
    ColourTable table{};
    if (!ChooseConversionPalette(files, request.palette, &table, &report.error)) return report;
    image.pixels = MatchColours(png.pixels, table, png.transparency);
    palette.assign(table.begin(), table.end());
  }

  std::vector<Output> outputs = {{request.output, PictureFileBytes(image)}};
  if (!request.writePalette.empty()) {
    // In the format the name asks for, as the palette save key writes it.
    std::vector<Rgb> colours;
    for (size_t i = 0; i < palette.size(); i += 3)
      colours.push_back({palette[i], palette[i + 1], palette[i + 2]});
    outputs.push_back({request.writePalette, PaletteFileBytes(FormatForName(request.writePalette),
                                                              colours, request.writePalette)});
  }
  std::vector<std::string> inputs = {request.input};
  if (!request.palette.empty()) inputs.push_back(request.palette);
  if (!OutputsAreNew(files, outputs, inputs, &report.error)) return report;
  if (!WriteAll(files, outputs, &report.error)) return report;
  report.ok = true;
  return report;
}

}  // namespace zorva
