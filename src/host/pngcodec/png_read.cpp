#include "host/pngcodec/png_read.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "host/pngcodec/checksums.h"
#include "host/pngcodec/inflate.h"
#include "host/pngcodec/png_header.h"
#include "host/pngcodec/png_pixels.h"

namespace zorva::pngcodec {

namespace {

constexpr std::array<uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t ChunkHead = 8;  // length and type
constexpr size_t ChunkCrc = 4;
// The largest width or height anything is decoded at, whatever the caller takes.
constexpr uint32_t LargestSide = 1000000;

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

uint16_t BigEndian16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

bool IsType(const uint8_t* type, std::string_view name) {
  return std::memcmp(type, name.data(), 4) == 0;
}

// The first pass over the file: every IDAT chunk up to IEND or the end of the bytes, CRCs
// unchecked, and the header when the file starts with a usable one. What the image data holds
// is decided from this before the chunks are read in earnest, so a file of endless data costs
// no more than its image.
struct Scan {
  std::optional<PngHeader> header;
  std::vector<uint8_t> imageData;
  uint64_t imageBytes = 0;
};

Scan ScanChunks(std::span<const uint8_t> png) {
  Scan scan;
  size_t at = Signature.size();
  bool first = true;
  while (png.size() - at >= ChunkHead) {
    const uint32_t length = BigEndian32(png.data() + at);
    const uint8_t* type = png.data() + at + 4;
    const size_t start = at + ChunkHead;
    const size_t present = std::min<size_t>(length, png.size() - start);
    if (first && IsType(type, "IHDR") && present == 13) {
      const uint8_t* d = png.data() + start;
      if (d[10] == 0 && d[11] == 0 && d[12] <= 1)
        scan.header = PngHeader{BigEndian32(d), BigEndian32(d + 4), d[8], d[9], d[12] == 1};
    }
    first = false;
    if (IsType(type, "IDAT")) {
      scan.imageBytes += present;
      if (scan.imageBytes <= MaxImageData)
        scan.imageData.insert(scan.imageData.end(), png.begin() + static_cast<ptrdiff_t>(start),
                              png.begin() + static_cast<ptrdiff_t>(start + present));
    }
    if (IsType(type, "IEND") || present < length) break;
    if (png.size() - start - present < ChunkCrc) break;
    at = start + present + ChunkCrc;
  }
  return scan;
}

bool HeaderValid(const PngHeader& h) {
  return h.width >= 1 && h.height >= 1 && h.width <= LargestSide && h.height <= LargestSide &&
         DepthAllowed(h.colourType, h.bitDepth);
}

std::string SizeText(const PngHeader& h) {
  return std::to_string(h.width) + "x" + std::to_string(h.height);
}

bool IsLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A chunk's type as libpng names it in its messages: a byte that is no letter in hex.
std::string TypeText(const uint8_t* type) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string text;
  for (int i = 0; i < 4; ++i) {
    if (IsLetter(type[i])) {
      text += static_cast<char>(type[i]);
    } else {
      text += {'[', Hex[type[i] >> 4], Hex[type[i] & 15], ']'};
    }
  }
  return text;
}

// The second pass: the chunks in order, each checked, as a PNG reader must take them.
class ChunkReader {
 public:
  ChunkReader(std::span<const uint8_t> png, uint32_t maxSide) : png_(png), maxSide_(maxSide) {}

  // Reads up to IEND; false with the result set on the first fault.
  bool Read() {
    size_t at = Signature.size();
    for (;;) {
      if (png_.size() - at < ChunkHead) return Damaged("the file ends too early");
      const uint32_t length = BigEndian32(png_.data() + at);
      const uint8_t* type = png_.data() + at + 4;
      if (length > 0x7FFFFFFF) return Damaged("PNG unsigned integer out of range");
      if (!std::all_of(type, type + 4, IsLetter))
        return Damaged(TypeText(type) + ": invalid chunk type");
      const size_t start = at + ChunkHead;
      if (png_.size() - start < size_t{length} + ChunkCrc)
        return Damaged("the file ends too early");
      const std::span<const uint8_t> data = png_.subspan(start, length);
      const uint32_t crc = BigEndian32(png_.data() + start + length);
      name_.assign(reinterpret_cast<const char*>(type), 4);
      const bool critical = (type[0] & 0x20) == 0;
      if (Crc32(data, Crc32(png_.subspan(at + 4, 4))) != crc) {
        // A damaged ancillary chunk is left out, as readers do; a critical one stops the read.
        if (critical) return Damaged(name_ + ": CRC error");
      } else if (!Chunk(data, critical)) {
        return false;
      }
      if (ended_) return true;
      at = start + length + ChunkCrc;
    }
  }

  const PngDecodeResult& Result() const { return result_; }
  const PngHeader& Header() const { return header_; }
  const std::vector<uint8_t>& Palette() const { return palette_; }
  const std::optional<KeyColour>& Key() const { return key_; }

 private:
  bool Damaged(std::string message) {
    result_ = {PngProblem::Damaged, std::move(message)};
    return false;
  }

  bool Chunk(std::span<const uint8_t> data, bool critical) {
    const bool isHeader = name_ == "IHDR";
    if (!haveHeader_ && !isHeader) {
      // Chunks of no use are let pass even before the header, as libpng does.
      if (name_ == "IDAT") return Damaged("IDAT: Missing IHDR before IDAT");
      if (name_ == "PLTE" || name_ == "tRNS") return Damaged(name_ + ": missing IHDR");
      if (name_ == "IEND") return Damaged("IEND: out of place");
      if (critical) return Damaged(name_ + ": unhandled critical chunk");
      return true;
    }
    if (isHeader) return ReadHeader(data);
    if (name_ == "PLTE") return ReadPalette(data);
    if (name_ == "tRNS") {
      ReadTransparency(data);
      return true;
    }
    if (name_ == "IDAT") return FirstImageData();
    if (name_ == "IEND") {
      if (!haveImageData_) return Damaged("IEND: out of place");
      ended_ = true;
      return true;
    }
    // After the image data libpng lets one pass, and the desktop reads what libpng reads.
    if (critical && !haveImageData_) return Damaged(name_ + ": unhandled critical chunk");
    return true;
  }

  bool ReadHeader(std::span<const uint8_t> d) {
    if (haveHeader_) return Damaged("IHDR: out of place");
    if (d.size() != 13) return Damaged("IHDR: invalid");
    const uint32_t width = BigEndian32(d.data()), height = BigEndian32(d.data() + 4);
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF)
      return Damaged("PNG unsigned integer out of range");
    header_ = {width, height, d[8], d[9], d[12] == 1};
    if (!HeaderValid(header_) || d[10] != 0 || d[11] != 0 || d[12] > 1)
      return Damaged("Invalid IHDR data");
    haveHeader_ = true;
    return true;
  }

  bool ReadPalette(std::span<const uint8_t> d) {
    if (havePalette_) return Damaged("PLTE: duplicate");
    havePalette_ = true;
    // One after the image data comes too late to mean anything, and grey images have no use
    // for one: either is left out.
    if (haveImageData_ || (header_.colourType & 2) == 0) return true;
    const bool needed = header_.colourType == Indexed;
    if (d.size() > 768 || d.size() % 3 != 0) return needed ? Damaged("PLTE: invalid") : true;
    if (d.empty()) return Damaged("Invalid palette");
    if (!needed) return true;  // a suggestion for screens of few colours: nothing to us
    // Entries past what the bit depth can index are never used; they are left out.
    const size_t entries = std::min<size_t>(d.size() / 3, size_t{1} << header_.bitDepth);
    palette_.assign(d.begin(), d.begin() + static_cast<ptrdiff_t>(3 * entries));
    return true;
  }

  // A tRNS chunk that does not fit the image is left out, like any damaged ancillary chunk.
  void ReadTransparency(std::span<const uint8_t> d) {
    if (haveImageData_ || haveTransparency_) return;
    if (header_.colourType == Indexed) {
      // Alpha per palette entry: not used for indices, but it must follow the palette.
      haveTransparency_ = havePalette_ && !d.empty() && d.size() <= palette_.size() / 3;
      return;
    }
    if (header_.colourType == Grey && d.size() == 2) {
      key_ = KeyColour{BigEndian16(d.data()), 0, 0};
    } else if (header_.colourType == Rgb && d.size() == 6) {
      key_ = KeyColour{BigEndian16(d.data()), BigEndian16(d.data() + 2), BigEndian16(d.data() + 4)};
    } else {
      return;
    }
    haveTransparency_ = true;
  }

  bool FirstImageData() {
    if (haveImageData_) return true;
    haveImageData_ = true;
    if (header_.colourType == Indexed && !havePalette_)
      return Damaged("IDAT: Missing PLTE before IDAT");
    // Checked before any pixel is decoded, so a huge image costs nothing.
    if (header_.width > maxSide_ || header_.height > maxSide_) {
      result_ = {PngProblem::TooLarge, SizeText(header_) + " pixels"};
      return false;
    }
    return true;
  }

  std::span<const uint8_t> png_;
  uint32_t maxSide_;
  PngDecodeResult result_;
  std::string name_;
  PngHeader header_;
  std::vector<uint8_t> palette_;
  std::optional<KeyColour> key_;
  bool haveHeader_ = false, havePalette_ = false, haveTransparency_ = false;
  bool haveImageData_ = false, ended_ = false;
};

// What is wrong with image data that gives more than the image holds, or is no stream at all.
std::optional<PngDecodeResult> Refusal(const InflateResult& inflated, const PngHeader& h) {
  if (inflated.status == InflateStatus::Overflows)
    return PngDecodeResult{PngProblem::Damaged, "the image data inflates to more than a " +
                                                    SizeText(h) + " image holds"};
  if (inflated.status == InflateStatus::Broken)
    return PngDecodeResult{PngProblem::Damaged, "the image data is damaged: " + inflated.message};
  return std::nullopt;
}

}  // namespace

PngDecodeResult ReadPng(std::span<const uint8_t> bytes, int maxSide, DecodedPng* out) {
  if (bytes.size() < Signature.size() ||
      !std::equal(Signature.begin(), Signature.end(), bytes.begin()))
    return {PngProblem::NotPng, "not a PNG file"};
  *out = DecodedPng{};
  const uint32_t side = static_cast<uint32_t>(std::max(maxSide, 0));
  Scan scan = ScanChunks(bytes);
  if (scan.imageBytes > MaxImageData)
    return {PngProblem::TooMuchData, "more than 16 MiB of image data"};

  // The image data first, when the header allows an image the caller takes: so a stream that
  // would give more than the image holds is refused whatever else the file has.
  std::vector<uint8_t> filtered;
  std::optional<InflateResult> inflated;
  if (scan.header && HeaderValid(*scan.header) && scan.header->width <= side &&
      scan.header->height <= side) {
    inflated = Inflate(scan.imageData, FilteredBytes(*scan.header), &filtered);
    if (const auto refused = Refusal(*inflated, *scan.header)) return *refused;
  }

  ChunkReader chunks(bytes, side);
  if (!chunks.Read()) return chunks.Result();
  const PngHeader& h = chunks.Header();
  // A file whose header is not its first chunk is inflated only now, once its chunks are known
  // to be whole; as bounded as before.
  if (!inflated) {
    inflated = Inflate(scan.imageData, FilteredBytes(h), &filtered);
    if (const auto refused = Refusal(*inflated, h)) return *refused;
  }
  // Short of its rows, or cut before its checksum.
  if (filtered.size() < FilteredBytes(h) || inflated->status == InflateStatus::Short)
    return {PngProblem::Damaged, "Not enough image data"};

  std::string problem;
  out->pixels = Pixels(h, filtered, chunks.Key(), &problem);
  if (!problem.empty()) return {PngProblem::Damaged, problem};
  out->width = static_cast<int>(h.width);
  out->height = static_cast<int>(h.height);
  out->indexed = h.colourType == Indexed;
  if (out->indexed) {
    out->palette = chunks.Palette();
  } else {
    out->transparency = (h.colourType & 4) != 0 || chunks.Key().has_value();
  }
  return {};
}

}  // namespace zorva::pngcodec
