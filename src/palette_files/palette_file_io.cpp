/*
 * Connects the palette parsers and writers to the file service. ReadPaletteFile collects the
 * bytes, parses them and reduces the colours to 6 bits; ConvertPaletteFile builds on it and widens
 * them again through PaletteFileBytes where the format needs it. Both finish every check on the
 * input before an output is created.
 */
#include "palette_files/palette_file_io.h"

#include <array>
#include <memory>

#include "dosfs/file_service.h"
#include "palette_files/palette_reading.h"
#include "palette_files/palette_writing.h"

namespace zorva {

PaletteFileRead ReadPaletteFile(dosfs::FileService& files, std::string_view name) {
  PaletteFileRead read;
  const std::string shown(name);
  int code = dosfs::error::None;
  std::unique_ptr<dosfs::InputFile> file = files.OpenRead(name, &code);
  if (!file) {
    read.error = "cannot read " + shown + ": " + dosfs::ErrorMeaning(code);
    return read;
  }
  std::vector<uint8_t> bytes;
  std::array<uint8_t, 65536> buffer;
  // A file of exactly LargestPaletteFile bytes needs one more read to show that it ends there,
  // hence "<=". A short read does not end the loop; only 0 or an error does.
  while (bytes.size() <= LargestPaletteFile) {
    const long got = file->Read(buffer.data(), buffer.size());
    if (got < 0) {
      read.error = "cannot read " + shown + ": " + dosfs::ErrorMeaning(file->LastError());
      return read;
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + got);
  }
  // The last read can overshoot by nearly a whole buffer. The one byte kept beyond the limit is
  // what lets ParsePalette see that the file is too large.
  if (bytes.size() > LargestPaletteFile + 1) bytes.resize(LargestPaletteFile + 1);
  const PaletteParse parse = ParsePalette(bytes, name);
  if (!parse.palette) {
    read.error = shown + " " + parse.problem;
    return read;
  }
  read.ok = true;
  read.colours = SixBitColours(*parse.palette);
  return read;
}

bool ConvertPaletteFile(dosfs::FileService& files, const PaletteConversion& conversion,
                        std::string* error) {
  const PaletteFileRead read = ReadPaletteFile(files, conversion.input);
  if (!read.ok) {
    *error = read.error;
    return false;
  }
  // Equal names are caught without asking the service; SameFile is for one file under two
  // different names. This has to come before Create.
  if (conversion.output == conversion.input ||
      files.SameFile(conversion.output, conversion.input)) {
    *error = conversion.output + " is also the input; choose another name for the output";
    return false;
  }
  const PaletteFormat format = conversion.format.value_or(FormatForName(conversion.output));
  const std::vector<uint8_t> bytes = PaletteFileBytes(format, read.colours, conversion.output);
  int code = dosfs::error::None;
  std::unique_ptr<dosfs::OutputFile> out = files.Create(conversion.output, &code);
  if (!out) {
    *error = "cannot write " + conversion.output + ": " + dosfs::ErrorMeaning(code);
    return false;
  }
  // Success needs the commit as well as the write.
  if (!out->Write(bytes.data(), bytes.size()) || !out->Commit()) {
    *error = "cannot write " + conversion.output + ": " + dosfs::ErrorMeaning(out->LastError());
    return false;
  }
  return true;
}

}  // namespace zorva
