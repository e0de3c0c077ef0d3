#include "editor/commands/move_picture.h"

namespace zorva {

// Each loop runs away from the edge it copies towards, so every copy reads a pixel that has
// not been overwritten yet.
void MovePictureUp(Editor& e) {
  for (int y = 0; y < LastCell; ++y)
    for (int x = 0; x <= LastCell; ++x) e.Image.at(x, y) = e.Image.at(x, y + 1);
}

void MovePictureDown(Editor& e) {
  for (int y = LastCell; y > 0; --y)
    for (int x = LastCell; x >= 0; --x) e.Image.at(x, y) = e.Image.at(x, y - 1);
}

void MovePictureLeft(Editor& e) {
  for (int y = 0; y <= LastCell; ++y)
    for (int x = 0; x < LastCell; ++x) e.Image.at(x, y) = e.Image.at(x + 1, y);
}

void MovePictureRight(Editor& e) {
  for (int y = LastCell; y >= 0; --y)
    for (int x = LastCell; x > 0; --x) e.Image.at(x, y) = e.Image.at(x - 1, y);
}

}  // namespace zorva
