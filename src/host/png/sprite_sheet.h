// Sprite sheets of zorva's command line: a numbered series of pictures (the names Ctrl-PgUp
// steps through) as one indexed PNG of equal cells, frames left to right and wrapped into rows,
// and such a sheet cut back into the series. Both read everything and decide everything before
// they create a file, and commit all their files together, so a failure writes nothing.
#pragma once

#include <string>
#include <vector>

#include "host/png/png_conversion.h"

namespace dosfs {
class FileService;
}

namespace zorva {

// The largest sheet, each way. About the 4096 pixels every graphics card takes as a texture,
// and small enough that the image data of any sheet, even of noise, stays within what the PNG
// reader takes (png_image_data.h), so every sheet written can be read back.
inline constexpr int MaxSheetSide = 4000;
// The most frames a series of one sheet has: far more than a two-digit series, while a sheet
// of small cells cannot make hundreds of thousands of files by mistake.
inline constexpr int MaxSheetFrames = 1000;

struct SheetRequest {
  std::string sheet;    // the PNG: written by SeriesToSheet, read by SheetToSeries
  std::string first;    // the series' first name, which ends in two digits (WALK00.SPR, WALK00.PNG)
  std::string palette;  // as ConversionRequest::palette
  std::string writePalette;      // SheetToSeries: also write the sheet's palette here
  bool zeroTransparent = false;  // SeriesToSheet: colour 0 fully transparent in the sheet
  int columns = 0;               // SeriesToSheet: frames per row; 0 for SquareColumns
  int cellWidth = 0;             // SheetToSeries: the size of a frame, 1..161 each
  int cellHeight = 0;
  int frames = 0;  // SheetToSeries: how many; 0 for up to the last cell that is not empty
};

// The columns of a sheet when none are asked for: a square-ish grid (the smallest number of
// columns whose square holds every frame), as sheet packers lay frames out by default. A long
// series in one row would soon pass the width every texture takes.
int SquareColumns(int frames);

// The names of the series from `first` on, as many as asked, each the one Ctrl-PgUp steps to
// from the one before (WALK09 is followed by WALK10, SHIP99 by SHIP100). Empty when `first`
// does not end in two digits.
std::vector<std::string> SeriesNames(const std::string& first, int count);

// FIRST and the following names of its series that exist, up to the first that is missing, as
// one sheet: every frame the size of the first, read as the editor opens it (a picture file,
// or a PNG, whose colours are matched to the palette unless it is indexed), the sheet's
// palette the one the editor shows (the first frame's own when it is an indexed PNG, else
// --palette, DEFAULT.PAL or the cube), cells past the last frame colour 0.
ConversionReport SeriesToSheet(dosfs::FileService& files, const SheetRequest& request);

// The sheet cut into cells of cellWidth x cellHeight, row by row, each written under the next
// name of the series from FIRST: a PNG with the sheet's palette when FIRST ends in .png (as
// the editor saves such a name), else a picture file. The sheet must be a whole number of
// cells. Without `frames`, empty cells (every pixel colour 0) after the last frame are not
// frames; an empty cell before it is, and the first cell always is.
ConversionReport SheetToSeries(dosfs::FileService& files, const SheetRequest& request);

}  // namespace zorva
