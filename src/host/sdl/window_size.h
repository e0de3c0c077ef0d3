// The window's size at start: the largest whole-number scale of the picture that sits
// comfortably on the desktop, which is what a user of a 4K screen and of a small laptop expect
// alike.
#pragma once

namespace zorva::sdl {

// The scale (1 or more) for a desktop whose usable area (without panels and docks) is
// usableWidth x usableHeight; a usable area of 0x0 means it is not known. The picture is
// 320x240 at scale 1 (320x200 with square pixels).
int InitialWindowScale(int usableWidth, int usableHeight, bool squarePixels);

}  // namespace zorva::sdl
