/*
 * Rebuilds pixels from inflated rows. Pixels walks the data once, pass after pass; each row is
 * unfiltered in place and then handed to the Spreader, which puts its samples where they belong in
 * the full image. The order matters, since a row's filter refers to the finished bytes of the row
 * above.
 */
#include "host/pngcodec/png_pixels.h"

#include <algorithm>
#include <cstdlib>

namespace zorva::pngcodec {

namespace {

// Picks the neighbour closest to a + b - c: for 10, 20 and 15 that is 15, so c. Ties go to a, then
// b; another order would give other bytes than the encoder predicted from.
uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  if (pb <= pc) return static_cast<uint8_t>(b);
  return static_cast<uint8_t>(c);
}

// Undoes one row's filter; `above` is the previous row of the same pass, or empty for its first.
bool Unfilter(int type, std::span<uint8_t> row, std::span<const uint8_t> above, size_t step) {
  const size_t n = row.size();
  // Neighbours outside the image count as 0. Those to the left are already unfiltered, because the
  // loops below run upwards.
  auto up = [&](size_t i) -> int { return above.empty() ? 0 : above[i]; };
  auto left = [&](size_t i) -> int { return i >= step ? row[i - step] : 0; };
  auto upLeft = [&](size_t i) -> int { return i >= step && !above.empty() ? above[i - step] : 0; };
  switch (type) {
    case 0:
      return true;
    case 1:
      for (size_t i = step; i < n; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - step]);
      return true;
    case 2:
      for (size_t i = 0; i < n; ++i) row[i] = static_cast<uint8_t>(row[i] + up(i));
      return true;
    case 3:
      // The sum is halved as an int, not cut to 8 bits first: 200 and 100 give 150.
      for (size_t i = 0; i < n; ++i) row[i] = static_cast<uint8_t>(row[i] + (left(i) + up(i)) / 2);
      return true;
    case 4:
      for (size_t i = 0; i < n; ++i)
        row[i] = static_cast<uint8_t>(row[i] + Paeth(left(i), up(i), upLeft(i)));
      return true;
    default:
      return false;
  }
}

// Sample `index` of a row of samples of `depth` bits.
uint32_t Sample(std::span<const uint8_t> row, size_t index, int depth) {
  switch (depth) {
    case 16:
      return uint32_t{row[2 * index]} << 8 | row[2 * index + 1];
    case 8:
      return row[index];
    default: {
      const size_t bit = index * static_cast<size_t>(depth);
      // The leftmost pixel sits in the high bits: at depth 2, sample 1 starts at bit 2 and is
      // shifted down by 4.
      const int shift = 8 - depth - static_cast<int>(bit % 8);
      return (row[bit / 8] >> shift) & ((1u << depth) - 1);
    }
  }
}

// A sample as 8 bits: low depths scaled up so their largest value is 255, 16 bits rounded to
// the nearest 8-bit value.
uint8_t To8(uint32_t sample, int depth) {
  switch (depth) {
    case 1:
      return static_cast<uint8_t>(sample * 255);
    case 2:
      return static_cast<uint8_t>(sample * 85);
    case 4:
      return static_cast<uint8_t>(sample * 17);
    case 8:
      return static_cast<uint8_t>(sample);
    default:
      // Rounds without a division: 128 gives 0, 129 gives 1 and 65535 gives 255. The largest sum
      // still fits 32 bits.
      return static_cast<uint8_t>((sample * 255 + 32895) >> 16);
  }
}

class Spreader {
 public:
  Spreader(const PngHeader& h, const std::optional<KeyColour>& key) : h_(h), key_(key) {
    const size_t pixels = size_t{h.width} * h.height;
    out_.assign(h.colourType == Indexed ? pixels : 4 * pixels, 0);
    // The key compares with samples of the file's depth; below 16 bits only its low bits count.
    if (key_ && h.bitDepth < 16) {
      // At depth 4 the mask is 15, so a key of 0x12 matches sample 2.
      const uint16_t mask = static_cast<uint16_t>((1u << h.bitDepth) - 1);
      key_->red &= mask;
      key_->green &= mask;
      key_->blue &= mask;
    }
  }

  void Row(const Pass& p, uint32_t passRow, std::span<const uint8_t> row, uint32_t pixels) {
    const int channels = Channels(h_.colourType);
    const int depth = h_.bitDepth;
    // In the pass {2, 0, 4, 4}, pixel 2 of row 1 lands at x = 10, y = 4.
    const size_t y = p.yStart + size_t{passRow} * p.yStep;
    for (uint32_t i = 0; i < pixels; ++i) {
      const size_t x = p.xStart + size_t{i} * p.xStep;
      const size_t at = y * h_.width + x;
      const size_t first = size_t{i} * static_cast<size_t>(channels);
      if (h_.colourType == Indexed) {
        out_[at] = static_cast<uint8_t>(Sample(row, first, depth));
        continue;
      }
      uint8_t* px = out_.data() + 4 * at;
      const bool colour = h_.colourType == Rgb || h_.colourType == Rgba;
      const uint32_t r = Sample(row, first, depth);
      const uint32_t g = colour ? Sample(row, first + 1, depth) : r;
      const uint32_t b = colour ? Sample(row, first + 2, depth) : r;
      px[0] = To8(r, depth);
      px[1] = To8(g, depth);
      px[2] = To8(b, depth);
      if (h_.colourType == GreyAlpha || h_.colourType == Rgba) {
        px[3] = To8(Sample(row, first + static_cast<size_t>(channels) - 1, depth), depth);
      } else {
        // Compares the samples as stored, before To8, since different 16-bit samples can round to
        // the same 8 bits.
        const bool keyed =
            key_ && r == key_->red && (!colour || (g == key_->green && b == key_->blue));
        px[3] = keyed ? 0 : 255;
      }
    }
  }

  // Moves the image out, so it is called once, after the last row.
  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  PngHeader h_;
  std::optional<KeyColour> key_;
  std::vector<uint8_t> out_;
};

}  // namespace

std::vector<uint8_t> Pixels(const PngHeader& h, std::span<uint8_t> data,
                            const std::optional<KeyColour>& key, std::string* problem) {
  Spreader spread(h, key);
  // Filters work on whole bytes: a pixel's worth, or one byte below 8 bits a pixel.
  const size_t step =
      std::max<size_t>(1, static_cast<size_t>(Channels(h.colourType) * h.bitDepth) / 8);
  // Runs on through all passes, as their rows follow each other without a gap.
  size_t at = 0;
  auto pass = [&](const Pass& p) {
    const uint32_t width = p.Width(h.width), rows = p.Height(h.height);
    // Has to agree with FilteredBytes, which counts nothing for an empty pass.
    if (width == 0 || rows == 0) return true;
    const size_t rowBytes = RowBytes(h, width);
    std::span<const uint8_t> above;
    for (uint32_t r = 0; r < rows; ++r) {
      const int type = data[at];
      const std::span<uint8_t> row = data.subspan(at + 1, rowBytes);
      if (!Unfilter(type, row, above, step)) return false;
      spread.Row(p, r, row, width);
      // A view into data, so the next row sees the unfiltered bytes. Each pass starts again with
      // it empty.
      above = row;
      at += 1 + rowBytes;
    }
    return true;
  };
  bool ok = true;
  if (h.interlaced) {
    // After a failed pass the others are skipped, as at no longer marks the start of one.
    for (const Pass& p : Adam7) ok = ok && pass(p);
  } else {
    ok = pass(WholeImage);
  }
  if (!ok) {
    *problem = "bad adaptive filter value";
    return {};
  }
  return spread.Take();
}

}  // namespace zorva::pngcodec
