/*
 * Carries the parsed options over into one request, runs the conversion they ask for and turns its
 * report into lines on standard error and an exit code.
 */
#include "sheet_command.h"

#include <iostream>

#include "host/files/dos_file_service.h"
#include "host/png/sprite_sheet.h"

int RunSheetConversion(const RunOptions& options) {
  zorva::SheetRequest request;
  // Both indexes rely on CheckSheetOptions having passed: it lets a sheet conversion through only
  // with exactly two names left over.
  request.sheet = options.editorArguments[0];
  request.first = options.editorArguments[1];
  request.palette = options.palette;
  request.writePalette = options.writePalette;
  request.zeroTransparent = options.zeroTransparent;
  request.columns = options.columns;
  request.cellWidth = options.cellWidth;
  request.cellHeight = options.cellHeight;
  request.frames = options.frames;
  dosfs::DosFileService files;
  const zorva::ConversionReport report = options.conversion == Conversion::ToSheet
                                             ? zorva::SeriesToSheet(files, request)
                                             : zorva::SheetToSeries(files, request);
  // Notes come before the verdict, so a failed run shows them too.
  for (const std::string& note : report.notes) std::cerr << "zorva: note: " << note << "\n";
  if (!report.ok) {
    std::cerr << "zorva: " << report.error << "\n";
    return 1;
  }
  return 0;
}
