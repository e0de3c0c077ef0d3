// Whole-screen and whole-picture comparisons that say where they differ. When the two sides
// differ, the failure gives the number of differing pixels, the box around them and the first
// one in row order with both values, and both sides are written as indexed PNG files into the
// test's output directory; the message names the files. Equal sides write nothing.
//
//   EXPECT_TRUE(SameScreen(e().vga, expected_vga_or_pixels));
//   EXPECT_TRUE(SamePicture(e().Image, expected_picture)) << "after the load";
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>

#include "editor/core/picture.h"
#include "editor/core/vga.h"

namespace zorva::testing {

using SurfacePixels = std::array<uint8_t, SurfaceWidth * SurfaceHeight>;

// The whole 384x200 surface, hidden columns included (the PNG files show the visible 320x200,
// both in the actual screen's colours, so the two pictures compare colour for colour).
::testing::AssertionResult SameScreen(const Vga& actual, const Vga& expected);
::testing::AssertionResult SameScreen(const Vga& actual, const SurfacePixels& expected);

// The whole 161x161 buffer, outside the picture's size too (the PNG files show the buffer in
// the top-left corner, in the colours of the built-in 6x6x6 cube).
::testing::AssertionResult SamePicture(const Picture& actual, const Picture& expected);

// Where the running test writes its files: ZORVA_BINARY_DIR/test-output/<Suite>.<Test>/, with
// each "/" of a parameterised name made a "_". The first file a test writes in a run empties
// the directory, so it never mixes files of two runs.
std::filesystem::path TestOutputDir();

}  // namespace zorva::testing
