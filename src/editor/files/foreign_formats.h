// Files that are plainly something else than a picture file: images of other programs,
// documents, programs and archives, told by the bytes they start with. A picture file has no
// signature of its own, only its size (two bytes, then that many pixels), so loading one of
// these as a picture would show noise, and saving over it would destroy it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zorva {

// The largest picture file: 255 x 255 pixels after its two size bytes. Read this many bytes
// and one more, and a file's start also tells whether it can have a picture file's size.
inline constexpr size_t LargestPictureFile = 2 + 255 * 255;

// Whether the bytes start with the eight-byte PNG signature.
bool HasPngSignature(std::span<const uint8_t> start);

// What the file is ("a GIF image") when it starts with another format's signature and is not
// the size its first two bytes give a picture file (a real picture of 66x77 pixels starts with
// "BM"); `start` holds its first bytes, `size` its size in bytes (any size above
// LargestPictureFile will do for a larger file). A PNG is always a PNG: its signature is eight
// bytes no picture starts with, while a PNG of exactly 2 + 137 x 80 bytes is common enough.
std::optional<std::string_view> ForeignFormat(std::span<const uint8_t> start, size_t size);

}  // namespace zorva
