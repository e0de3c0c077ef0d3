#include "host/png/png_decoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/png/png_failure.h"
#include "host/png/png_image_data.h"

namespace zorva {

namespace {

using png_detail::PngFailure;

// No chunk of a small picture's PNG and no buffer of libpng's needs more; a damaged length
// field must not allocate gigabytes before the read finds that the bytes are not there.
constexpr png_alloc_size_t LargestAllocation = 8 << 20;

// libpng turns a refused allocation into an "out of memory" error of the file being read.
png_voidp LimitedMalloc(png_structp, png_alloc_size_t size) {
  return size > LargestAllocation ? nullptr : std::malloc(size);
}

void Free(png_structp, png_voidp memory) { std::free(memory); }

struct Source {
  const uint8_t* data;
  size_t size;
  size_t position;
};

// libpng reads through this; running out of bytes is a damaged file like any other.
void ReadFromMemory(png_structp png, png_bytep out, size_t count) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (count > source->size - source->position) png_error(png, "the file ends too early");
  std::memcpy(out, source->data + source->position, count);
  source->position += count;
}

struct Frame {
  Source* source;
  png_uint_32 maxSide;
  DecodedPng* out;
  std::vector<png_bytep>* rows;
  PngFailure* failure;
  bool tooLarge;
};

// A libpng error jumps back into this function, so it keeps to plain data: the vectors it
// fills belong to the caller, and nothing here needs a destructor run.
bool Decode(Frame* f) {
  png_structp png =
      png_create_read_struct_2(PNG_LIBPNG_VER_STRING, f->failure, png_detail::RecordErrorAndJump,
                               png_detail::IgnoreWarning, nullptr, LimitedMalloc, Free);
  if (!png) {
    std::snprintf(f->failure->message, sizeof f->failure->message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::snprintf(f->failure->message, sizeof f->failure->message, "out of memory");
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, f->source, ReadFromMemory);
  png_set_sig_bytes(png, PngSignatureBytes);
  png_set_chunk_malloc_max(png, LargestAllocation);
  // Of the chunks, only the header, the palette, transparency and the image data are of use.
  // The others are skipped unread: compressed text and colour profiles would each be
  // inflated, up to a thousand of them in one file.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  // Checked before any pixel is decoded, so a huge image costs nothing.
  if (width > f->maxSide || height > f->maxSide) {
    std::snprintf(f->failure->message, sizeof f->failure->message, "%ux%u pixels",
                  static_cast<unsigned>(width), static_cast<unsigned>(height));
    f->tooLarge = true;
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  const int colourType = png_get_color_type(png, info);
  f->out->indexed = colourType == PNG_COLOR_TYPE_PALETTE;
  if (f->out->indexed) {
    png_colorp colours = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &colours, &count) != PNG_INFO_PLTE) png_error(png, "no palette");
    f->out->palette.clear();
    for (int i = 0; i < count && i < 256; ++i) {
      f->out->palette.push_back(colours[i].red);
      f->out->palette.push_back(colours[i].green);
      f->out->palette.push_back(colours[i].blue);
    }
    png_set_packing(png);  // 1, 2 and 4 bits per index become one byte each
  } else {
    f->out->transparency =
        (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);  // grey below 8 bits to 8, a transparent colour to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);  // only where there is no alpha yet
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const size_t pixelBytes = f->out->indexed ? 1 : 4;
  const size_t rowBytes = pixelBytes * width;
  if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row size");
  f->out->pixels.assign(rowBytes * height, 0);
  f->rows->resize(height);
  for (png_uint_32 y = 0; y < height; ++y) (*f->rows)[y] = f->out->pixels.data() + y * rowBytes;
  png_read_image(png, f->rows->data());
  // Up to the end chunk: a file cut short after its pixels is still a truncated file.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  f->out->width = static_cast<int>(width);
  f->out->height = static_cast<int>(height);
  return true;
}

}  // namespace

PngDecodeResult DecodePng(std::span<const uint8_t> bytes, int maxSide, DecodedPng* out) {
  if (bytes.size() < PngSignatureBytes || png_sig_cmp(bytes.data(), 0, PngSignatureBytes) != 0)
    return {PngProblem::NotPng, "not a PNG file"};
  *out = DecodedPng{};
  const ImageDataCheck data = CheckImageData(bytes, static_cast<uint32_t>(maxSide));
  switch (data.verdict) {
    case ImageDataVerdict::Unchecked:
    case ImageDataVerdict::Fits:
      break;
    case ImageDataVerdict::TooMuch:
      return {PngProblem::TooMuchData, data.message};
    case ImageDataVerdict::Overflows:
    case ImageDataVerdict::Broken:
      return {PngProblem::Damaged, data.message};
  }
  Source source{bytes.data(), bytes.size(), PngSignatureBytes};
  std::vector<png_bytep> rows;
  PngFailure failure;
  Frame frame{&source, static_cast<png_uint_32>(maxSide), out, &rows, &failure, false};
  if (Decode(&frame)) return {};
  if (frame.tooLarge) return {PngProblem::TooLarge, failure.message};
  return {PngProblem::Damaged, failure.message};
}

}  // namespace zorva
