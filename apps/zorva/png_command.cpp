/*
 * Turns the checked options into one conversion and its result into an exit code. Palette and
 * sheet conversions go to their own commands; the PNG ones are done here through a
 * ConversionRequest.
 */
#include "png_command.h"

#include <iostream>

#include "host/files/dos_file_service.h"
#include "host/png/png_conversion.h"
#include "palette_command.h"
#include "sheet_command.h"

int RunConversion(const RunOptions& options) {
  if (options.conversion == Conversion::Palette) return RunPaletteConversion(options);
  if (options.conversion == Conversion::ToSheet || options.conversion == Conversion::FromSheet)
    return RunSheetConversion(options);
  zorva::ConversionRequest request;
  // Both names exist because CheckConversion lets a PNG conversion through with exactly two.
  request.input = options.editorArguments[0];
  request.output = options.editorArguments[1];
  request.palette = options.palette;
  request.writePalette = options.writePalette;
  request.zeroTransparent = options.zeroTransparent;
  dosfs::DosFileService files;
  const zorva::ConversionReport report = options.conversion == Conversion::ToPng
                                             ? zorva::PictureToPng(files, request)
                                             : zorva::PngToPicture(files, request);
  // Notes come before the verdict, so they are shown for a failed conversion too.
  for (const std::string& note : report.notes) std::cerr << "zorva: note: " << note << "\n";
  if (!report.ok) {
    std::cerr << "zorva: " << report.error << "\n";
    return 1;
  }
  return 0;
}
