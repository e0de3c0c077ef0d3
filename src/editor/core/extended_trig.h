// Sine and cosine in the software real arithmetic, so that a figure built on them has the
// same points on every processor, whatever its maths library gives. Within two units in the
// last place of the true values over the ellipse's angles; exact at 0 (sine 0, cosine 1).
#pragma once

#include "editor/core/extended_real.h"

namespace zorva {

struct SineCosine {
  ExtendedReal sine, cosine;
};

// |a| below 48 radians.
SineCosine SineAndCosine(ExtendedReal a);

}  // namespace zorva
