/*
 * Saving or loading is remembered as a full copy, and unsaved work is found by comparing bytes
 * with that copy, so undoing an edit makes the picture count as saved again.
 */
#include "editor/core/saved_content.h"

#include <algorithm>

namespace zorva {

void MarkPictureSaved(Document& doc) {
  doc.lastSaved.width = doc.ImageWidth;
  doc.lastSaved.height = doc.ImageHeight;
  doc.lastSaved.image = doc.Image;
}

void MarkPaletteSaved(Editor& e) { e.lastSaved.palette = e.Palette; }

bool PictureUnsaved(const Document& doc) {
  const SavedContent& saved = doc.lastSaved;
  if (saved.width != doc.ImageWidth || saved.height != doc.ImageHeight) return true;
  // Clamped to 0..161 so the row pointers stay inside the buffers; a size of zero or less compares
  // no pixels.
  const int width = std::clamp<int>(doc.ImageWidth, 0, MaxSide);
  const int height = std::clamp<int>(doc.ImageHeight, 0, MaxSide);
  for (int y = 0; y < height; ++y) {
    const uint8_t* now = &doc.Image.bytes[static_cast<size_t>(y) * MaxSide];
    const uint8_t* then = &saved.image.bytes[static_cast<size_t>(y) * MaxSide];
    if (!std::equal(now, now + width, then)) return true;
  }
  return false;
}

bool PaletteUnsaved(const Editor& e) { return e.Palette != e.lastSaved.palette; }

}  // namespace zorva
