// Pictures made larger by a whole factor, each pixel a square of that many pixels a side: the
// icon's large sizes keep their hard pixel edges instead of being blurred.
#pragma once

#include "host/png/picture_image.h"

namespace zorva {

// The picture factor times as wide and as high (factor 1 and less: the picture as it is).
PictureImage ScalePictureUp(const PictureImage& picture, int factor);

}  // namespace zorva
