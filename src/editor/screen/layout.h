// Where the editor screen's parts sit, in screen pixels.
#pragma once

#include <cstddef>

namespace zorva::layout {

inline constexpr int GridLeft = 1, GridTop = 5;  // top-left pixel of the first cell
inline constexpr int GridWidth = 260, GridHeight = 160;
inline constexpr int MarkColumnX = 269;
inline constexpr int PanelLeft = 270, PanelTop = 4, PanelRight = 319, PanelBottom = 197;
inline constexpr int SwatchLeft = 271, SwatchTop = 5, SwatchSize = 6;
inline constexpr int InfoX = 44, InfoY = 190;
inline constexpr size_t InfoCells = 28;  // x 44 to 267

}  // namespace zorva::layout
