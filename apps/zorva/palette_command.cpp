#include "palette_command.h"

#include <iostream>

#include "host/files/dos_file_service.h"
#include "palette_files/palette_file_io.h"

int RunPaletteConversion(const RunOptions& options) {
  zorva::PaletteConversion conversion;
  conversion.input = options.editorArguments[0];
  conversion.output = options.editorArguments[1];
  // The option was checked with the others; an empty one leaves the format to the name.
  conversion.format = zorva::FormatNamed(options.paletteFormat);
  dosfs::DosFileService files;
  std::string error;
  if (!zorva::ConvertPaletteFile(files, conversion, &error)) {
    std::cerr << "zorva: " << error << "\n";
    return 1;
  }
  return 0;
}
