// What a PNG's image data may cost, checked before libpng decodes any of it. libpng inflates
// the whole IDAT stream, also what comes after the image's last row, so a few megabytes of
// zeros can keep it busy for many seconds; this check inflates the stream once with its output
// capped at the exact number of bytes the image holds, so no file costs more than that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zorva {

// The eight bytes every PNG starts with.
inline constexpr size_t PngSignatureBytes = 8;

// More compressed image data than this is refused unread: a picture of 161x161 pixels needs
// at most about 200 KB of it even uncompressed.
inline constexpr uint64_t MaxImageData = 16 << 20;

enum class ImageDataVerdict {
  Unchecked,  // no usable header, or an image larger than the caller takes: libpng says why
  Fits,       // the stream inflates to no more than the image holds
  TooMuch,    // more than MaxImageData compressed bytes
  Overflows,  // the stream inflates to more than the image holds
  Broken,     // the compressed stream is damaged
};

struct ImageDataCheck {
  ImageDataVerdict verdict = ImageDataVerdict::Unchecked;
  std::string message;  // for TooMuch, Overflows and Broken
};

// The bytes of the filtered rows of an image, filter bytes included: (1 + row bytes) x height,
// summed over the seven passes when it is interlaced. Zero for a header no PNG may have.
uint64_t FilteredImageBytes(uint32_t width, uint32_t height, int bitDepth, int colourType,
                            bool interlaced);

// Checks the IDAT chunks of a PNG file held in memory (signature included). The image data is
// every IDAT chunk up to IEND or the end of the bytes, in file order, so it holds all the data
// libpng could ever inflate. Images wider or higher than maxSide are left unchecked.
ImageDataCheck CheckImageData(std::span<const uint8_t> png, uint32_t maxSide);

}  // namespace zorva
