/*
 * Packs the undoable part of the editor into one flat block and unpacks it again. Capture and
 * restore share the offsets below, so a field added to one needs its place in the other, in the
 * offsets and in TrackedBytes. ValidTracked is the check for a block from elsewhere; PutTracked
 * makes none itself.
 */
#include "editor/core/tracked_state.h"

#include <algorithm>

namespace zorva {

namespace {

// Each offset is the previous one plus that field's size: palette at 25921, saved palette at
// 26689, width at 27457, text colour at 27463, 27464 bytes in all.
constexpr size_t PaletteAt = ImageBytes;
constexpr size_t SavedAt = PaletteAt + 768;
constexpr size_t WidthAt = SavedAt + 768;
constexpr size_t HeightAt = WidthAt + 2;
constexpr size_t ShownAt = HeightAt + 2;
constexpr size_t FrameAt = ShownAt + 1;
constexpr size_t TextAt = FrameAt + 1;
static_assert(TextAt + 1 == TrackedBytes);
static_assert(TrackedBytes <= 0xFFFF, "the history's runs address a state with 16 bits");

// Goes through uint16_t so a negative value keeps its bit pattern: -1 is stored as FF FF, 161 as
// A1 00.
void PutI16(std::vector<uint8_t>& out, size_t at, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  out[at] = static_cast<uint8_t>(u & 0xFF);
  out[at + 1] = static_cast<uint8_t>(u >> 8);
}

int16_t GetI16(std::span<const uint8_t> in, size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>(in[at] | in[at + 1] << 8));
}

}  // namespace

std::vector<uint8_t> CaptureTracked(const Editor& e) {
  // Taken after every key: appended in order, not zeroed first and then overwritten.
  static_assert(sizeof e.Image.bytes == PaletteAt && sizeof e.Palette == 768 &&
                sizeof e.SavedPalette == 768);
  std::vector<uint8_t> s;
  s.reserve(TrackedBytes);
  s.insert(s.end(), e.Image.bytes.begin(), e.Image.bytes.end());
  s.insert(s.end(), e.Palette.begin(), e.Palette.end());
  s.insert(s.end(), e.SavedPalette.begin(), e.SavedPalette.end());
  // Adds the last 7 bytes, which the indexed writes below need to exist.
  s.resize(TrackedBytes);
  PutI16(s, WidthAt, e.ImageWidth);
  PutI16(s, HeightAt, e.ImageHeight);
  s[ShownAt] = e.DefaultPaletteShown ? 1 : 0;
  s[FrameAt] = e.FrameColour;
  s[TextAt] = e.TextColour;
  return s;
}

void PutTracked(Editor& e, std::span<const uint8_t> s) {
  std::copy_n(s.begin(), ImageBytes, e.Image.bytes.begin());
  std::copy_n(s.begin() + PaletteAt, 768, e.Palette.begin());
  std::copy_n(s.begin() + SavedAt, 768, e.SavedPalette.begin());
  e.ImageWidth = GetI16(s, WidthAt);
  e.ImageHeight = GetI16(s, HeightAt);
  e.DefaultPaletteShown = s[ShownAt] != 0;
  e.FrameColour = s[FrameAt];
  e.TextColour = s[TextAt];
  // The display keeps its own colour table, so a restored palette shows only once copied there.
  e.vga.SetAllColours(e.Palette);
}

bool ValidTracked(std::span<const uint8_t> s) {
  // Must come first: the reads below index without a bounds check.
  if (s.size() != TrackedBytes) return false;
  const int16_t w = GetI16(s, WidthAt), h = GetI16(s, HeightAt);
  return w >= 1 && w <= MaxSide && h >= 1 && h <= MaxSide && s[ShownAt] <= 1;
}

}  // namespace zorva
