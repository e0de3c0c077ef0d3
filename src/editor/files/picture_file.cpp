#include "editor/files/picture_file.h"

#include <algorithm>
#include <vector>

#include "dosfs/file_service.h"
#include "editor/core/editor.h"
#include "editor/core/saved_content.h"
#include "editor/device/host.h"
#include "editor/files/foreign_formats.h"
#include "editor/files/image_formats.h"
#include "editor/files/read_padded.h"
#include "editor/files/save_guard.h"
#include "editor/files/source_export.h"
#include "editor/text/utf8_text.h"

namespace zorva {

namespace {

// Far more than any PNG of 161x161 pixels needs, even with large metadata; a larger file is
// not a picture of ours and is refused before it fills the memory.
constexpr size_t LargestPngFile = 64 << 20;

// Lays a picture of width x height into Image with its top-left pixel at (left, top), which
// is in the buffer. With (left, top) at (0, 0) its size becomes the picture size, elsewhere the
// picture only grows to hold it. A user who loads a big picture wants to see as much of it as
// fits, so it is clipped at column and row 160 and the size capped at 161. pixel(x, y) is the
// colour at (x, y) of what is laid.
template <typename Pixel>
void LayPicture(Document& doc, int left, int top, int width, int height, Pixel pixel,
                bool addValues, bool skipZero) {
  const int rows = std::min(height, MaxSide - top);
  const int columns = std::min(width, MaxSide - left);
  if (left == 0 && top == 0) {
    doc.ImageWidth = static_cast<int16_t>(columns);
    doc.ImageHeight = static_cast<int16_t>(rows);
  } else {
    doc.ImageWidth = std::max<int16_t>(doc.ImageWidth, static_cast<int16_t>(left + columns));
    doc.ImageHeight = std::max<int16_t>(doc.ImageHeight, static_cast<int16_t>(top + rows));
  }
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      uint8_t& p = doc.Image.at(left + x, top + y);
      const uint8_t v = pixel(x, y);
      if (addValues) {
        p = static_cast<uint8_t>(p + v);
      } else if (!(skipZero && v == 0)) {
        p = v;
      }
    }
  }
  // Only a load that replaces the whole picture leaves it equal to a file.
  if (left == 0 && top == 0 && !addValues && !skipZero) MarkPictureSaved(doc);
}

// A picture file promises up to 255x255 pixels; only a file that promises none (width or
// height 0) is refused, since there is no picture to show. Bytes past its end read as 26.
bool LayPictureFile(Editor& e, const std::vector<uint8_t>& bytes, bool addValues, bool skipZero) {
  const auto byteAt = [&](size_t i) { return i < bytes.size() ? bytes[i] : PastEndByte; };
  const int width = byteAt(0), height = byteAt(1);
  if (width == 0 || height == 0) return false;
  LayPicture(
      e, e.CursorX, e.CursorY, width, height,
      [&](int x, int y) { return byteAt(2 + static_cast<size_t>(y) * width + x); }, addValues,
      skipZero);
  return true;
}

// A PNG loads as --from-png reads it. Replacing, the file's own palette comes with it, as a
// palette file's load would bring it, so the picture shows its colours and a save keeps them.
// The skip-zero and add loads lay colour indices over a picture that keeps its colours, as
// they do with a picture file, so they leave the palette alone: the PNG of a sprite then
// gives the same picture as the sprite's picture file.
bool LayPng(Editor& e, std::string_view name, dosfs::InputFile& file, std::vector<uint8_t> bytes,
            bool addValues, bool skipZero) {
  if (!e.imageFormats) {
    e.loadRefusal = std::string(name) + " is a PNG image, and this editor reads no PNG";
    return false;
  }
  const std::optional<std::vector<uint8_t>> rest = ReadAtMost(file, LargestPngFile + 1);
  if (!rest) return false;
  bytes.insert(bytes.end(), rest->begin(), rest->end());
  if (bytes.size() > LargestPngFile) {
    e.loadRefusal = std::string(name) + " is too large for a picture of at most 161x161 pixels";
    return false;
  }
  ImportedPicture picture;
  std::string problem;
  if (!e.imageFormats->ReadPng(bytes, e.Palette, &picture, &problem)) {
    e.loadRefusal = std::string(name) + " " + problem;
    return false;
  }
  LayPicture(
      e, e.CursorX, e.CursorY, picture.width, picture.height,
      [&](int x, int y) { return picture.pixels[static_cast<size_t>(y) * picture.width + x]; },
      addValues, skipZero);
  if (picture.palette && !addValues && !skipZero) {
    e.Palette = *picture.palette;
    e.vga.SetAllColours(e.Palette);
    MarkPaletteSaved(e);
  }
  return true;
}

// The file's first bytes: enough to tell a PNG or another foreign format from a picture file,
// and all of any picture file.
std::optional<std::vector<uint8_t>> ReadStart(dosfs::InputFile& file) {
  return ReadAtMost(file, LargestPictureFile + 1);
}

// The pixels a save writes, row by row, and their size: the picture's, within 1..161.
std::vector<uint8_t> SavedPixels(const Document& doc, int* width, int* height) {
  *width = std::clamp<int>(doc.ImageWidth, 1, MaxSide);
  *height = std::clamp<int>(doc.ImageHeight, 1, MaxSide);
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(*width) * *height);
  for (int y = 0; y < *height; ++y) {
    for (int x = 0; x < *width; ++x) pixels.push_back(doc.Image.at(x, y));
  }
  return pixels;
}

std::vector<uint8_t> PictureFileContent(const Document& doc) {
  int width = 0, height = 0;
  const std::vector<uint8_t> pixels = SavedPixels(doc, &width, &height);
  std::vector<uint8_t> bytes(2 + pixels.size());
  bytes[0] = static_cast<uint8_t>(width);
  bytes[1] = static_cast<uint8_t>(height);
  std::copy(pixels.begin(), pixels.end(), bytes.begin() + 2);
  return bytes;
}

// The picture with the palette the screen shows, as --to-png writes it.
std::vector<uint8_t> PngContent(const Editor& e) {
  if (!e.imageFormats) return {};
  int width = 0, height = 0;
  const std::vector<uint8_t> pixels = SavedPixels(e, &width, &height);
  return e.imageFormats->WritePng(width, height, pixels, e.Palette);
}

bool WriteWhole(dosfs::FileService& files, std::string_view name,
                const std::vector<uint8_t>& bytes) {
  int error = dosfs::error::None;
  std::unique_ptr<dosfs::OutputFile> out = files.Create(name, &error);
  return out && out->Write(bytes.data(), bytes.size()) && out->Commit();
}

}  // namespace

void SetFileName(Editor& e, std::string_view name) {
  const std::string_view kept = Utf8PrefixBytes(name, MaxFileName);
  if (kept == e.FileName) return;
  e.FileName = kept;
  e.host.FileNameChanged(e.FileName);
}

bool IsPngName(std::string_view name) {
  constexpr std::string_view Png = ".png";
  if (name.size() < Png.size()) return false;
  const std::string_view end = name.substr(name.size() - Png.size());
  return std::equal(end.begin(), end.end(), Png.begin(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

bool LoadPicture(Editor& e, std::string_view name, bool addValues, bool skipZero) {
  e.loadRefusal.clear();
  if (!InBuffer(e.CursorX, e.CursorY)) return false;

  int error = dosfs::error::None;
  std::unique_ptr<dosfs::InputFile> file = e.files.OpenRead(name, &error);
  if (!file) return false;
  std::optional<std::vector<uint8_t>> start = ReadStart(*file);
  if (!start) return false;
  if (HasPngSignature(*start))
    return LayPng(e, name, *file, std::move(*start), addValues, skipZero);
  if (const std::optional<std::string_view> format = ForeignFormat(*start, start->size())) {
    e.loadRefusal = std::string(name) + " is " + std::string(*format) + ", not a picture file";
    return false;
  }
  return LayPictureFile(e, *start, addValues, skipZero);
}

bool SavePicture(Editor& e, std::string_view name, SourceForm form) {
  const bool png = IsPngName(name);
  // Checked before anything is written, so a refused save leaves every file as it was.
  if (WouldReplaceForeignFile(e.files, name, png)) return false;
  if (form != FormNone && WouldReplaceForeignFile(e.files, SourceFileName(name), false))
    return false;
  const std::vector<uint8_t> bytes = png ? PngContent(e) : PictureFileContent(e);
  if (bytes.empty()) return false;

  // The file service replaces the old file only once the new one is complete, so a full disk
  // fails the save and leaves the old picture as it was.
  if (!WriteWhole(e.files, name, bytes)) return false;
  MarkPictureSaved(e);
  if (png) MarkPaletteSaved(e);  // the PNG holds the palette too
  // The source text does not depend on the picture file's format: a .png save writes it too.
  if (form == FormNone) return true;
  return WriteSourceFile(e.files, e, name, form);
}

}  // namespace zorva
