#include "editor/files/picture_file.h"

#include <algorithm>
#include <vector>

#include "dosfs/file_service.h"
#include "editor/core/editor.h"
#include "editor/core/utf8_text.h"
#include "editor/device/host.h"
#include "editor/files/read_padded.h"
#include "editor/files/source_export.h"

namespace zorva {

void SetFileName(Editor& e, std::string_view name) {
  const std::string_view kept = Utf8PrefixBytes(name, MaxFileName);
  if (kept == e.FileName) return;
  e.FileName = kept;
  e.host.FileNameChanged(e.FileName);
}

bool FileExists(Editor& e, std::string_view name) { return e.files.FileExists(name); }

// A file can promise up to 255x255 pixels and the cursor can stand anywhere in the buffer, so
// a picture may not fit. A user who loads a big picture wants to see as much of it as fits, so
// it is clipped at column and row 160 and the size capped at 161; only a file that promises no
// pixels at all (width or height 0) is refused, since there is no picture to show.
bool LoadPicture(Editor& e, std::string_view name, bool addValues, bool skipZero) {
  const int left = e.CursorX, top = e.CursorY;
  if (!InBuffer(left, top)) return false;

  int error = dosfs::error::None;
  std::unique_ptr<dosfs::InputFile> file = e.files.OpenRead(name, &error);
  if (!file) return false;
  const std::optional<std::vector<uint8_t>> size = ReadPadded(*file, 2);
  if (!size) return false;
  const int width = (*size)[0], height = (*size)[1];
  if (width == 0 || height == 0) return false;
  // Rows below row 160 would be clipped anyway, so they are not read.
  const int rows = std::min(height, MaxSide - top);
  const int columns = std::min(width, MaxSide - left);
  const std::optional<std::vector<uint8_t>> pixels =
      ReadPadded(*file, static_cast<size_t>(rows) * width);
  if (!pixels) return false;

  if (left == 0 && top == 0) {
    e.ImageWidth = static_cast<int16_t>(columns);
    e.ImageHeight = static_cast<int16_t>(rows);
  } else {
    e.ImageWidth = std::max<int16_t>(e.ImageWidth, static_cast<int16_t>(left + columns));
    e.ImageHeight = std::max<int16_t>(e.ImageHeight, static_cast<int16_t>(top + rows));
  }

  for (int y = 0; y < rows; ++y) {
    const uint8_t* row = pixels->data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < columns; ++x) {
      uint8_t& p = e.Image.at(left + x, top + y);
      const uint8_t v = row[x];
      if (addValues) {
        p = static_cast<uint8_t>(p + v);
      } else if (!(skipZero && v == 0)) {
        p = v;
      }
    }
  }
  return true;
}

bool SavePicture(Editor& e, std::string_view name, SourceForm form) {
  const int width = std::clamp<int>(e.ImageWidth, 1, MaxSide);
  const int height = std::clamp<int>(e.ImageHeight, 1, MaxSide);
  std::vector<uint8_t> bytes;
  bytes.reserve(2 + static_cast<size_t>(width) * height);
  bytes.push_back(static_cast<uint8_t>(width));
  bytes.push_back(static_cast<uint8_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bytes.push_back(e.Image.at(x, y));
  }

  // The file service replaces the old file only once the new one is complete, so a full disk
  // fails the save and leaves the old picture as it was.
  int error = dosfs::error::None;
  std::unique_ptr<dosfs::OutputFile> out = e.files.Create(name, &error);
  if (!out) return false;
  if (!out->Write(bytes.data(), bytes.size())) return false;
  if (!out->Commit()) return false;

  if (form == FormNone) return true;
  return WriteSourceFile(e, name, form);
}

}  // namespace zorva
