/*
 * Copies and overlays whole buffers, whatever the picture's current size.
 */
#include "editor/commands/spare_picture.h"

#include "editor/core/undo.h"

namespace zorva {

void StoreSparePicture(Editor& e) { *e.SpareImage = e.Image; }

void OverlaySparePicture(Editor& e) {
  // Must precede the loop, which overwrites pixels.
  SaveUndo(e);
  const Picture& spare = *e.SpareImage;
  for (int i = 0; i < ImageBytes; ++i)
    if (spare.bytes[i] != 0) e.Image.bytes[i] = spare.bytes[i];
}

}  // namespace zorva
