#include "editor/core/saved_content.h"

#include <algorithm>

namespace zorva {

void MarkPictureSaved(Editor& e) {
  e.LastSaved.width = e.ImageWidth;
  e.LastSaved.height = e.ImageHeight;
  e.LastSaved.image = e.Image;
}

void MarkPaletteSaved(Editor& e) { e.LastSaved.palette = e.Palette; }

bool PictureUnsaved(const Editor& e) {
  const SavedContent& saved = e.LastSaved;
  if (saved.width != e.ImageWidth || saved.height != e.ImageHeight) return true;
  const int width = std::clamp<int>(e.ImageWidth, 0, MaxSide);
  const int height = std::clamp<int>(e.ImageHeight, 0, MaxSide);
  for (int y = 0; y < height; ++y) {
    const uint8_t* now = &e.Image.bytes[static_cast<size_t>(y) * MaxSide];
    const uint8_t* then = &saved.image.bytes[static_cast<size_t>(y) * MaxSide];
    if (!std::equal(now, now + width, then)) return true;
  }
  return false;
}

bool PaletteUnsaved(const Editor& e) { return e.Palette != e.LastSaved.palette; }

}  // namespace zorva
