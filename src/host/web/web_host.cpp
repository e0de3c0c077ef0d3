// The web host. Every wait of the editor ends up here: the host draws the screen when it
// changed, then sleeps until the page hands it an event. Nothing is drawn or polled while
// nothing happens.
#include "host/web/web_host.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

#include "host/keyboard/dom_codes.h"
#include "host/sdl/frame_clock.h"
#include "host/sdl/frame_scaler.h"
#include "host/web/page_calls.h"

namespace zorva {
namespace {

int64_t NowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The DAC as the canvas takes its pixels: bytes red, green, blue, alpha in memory.
sdl::Palette32 RgbaPalette(const Vga& vga) {
  sdl::Palette32 rgba = sdl::ArgbPalette(vga);
  for (uint32_t& c : rgba) c = (c & 0xFF00FF00u) | (c >> 16 & 0xFFu) | (c & 0xFFu) << 16;
  return rgba;
}

}  // namespace

WebHost::WebHost(WebHostOptions options, dosfs::FileService& files)
    : options_(std::move(options)), files_(files) {
  Resize(0, 0);
  web::PageAttach(this);
}

WebHost::~WebHost() { web::PageAttach(nullptr); }

void WebHost::AttachScreen(const Vga& screen) {
  screen_ = &screen;
  exposed_ = true;
}

KeyPair WebHost::ReadKey() {
  // A read of a key alone: button changes wait on, unread, and count for nothing here.
  while (!input_.HasKey()) {
    PresentIfChanged();
    SleepUntilEvent(true);
  }
  return input_.TakeKey();
}

void WebHost::WaitForKey() {
  for (;;) {
    input_.DropMouseReadings();
    if (input_.HasKey()) return;
    PresentIfChanged();
    SleepUntilEvent(true);
  }
}

void WebHost::WaitRetrace() {
  const bool drawn = PresentIfChanged();
  if (!drawn && events_ == eventsAtRetrace_) {
    // Nothing was drawn and nothing happened since the last frame: the editor's next pass
    // would do just what this one did, so sleep until something happens rather than wake up
    // 70 times a second. (The retrace wait serves only the input wait.)
    eventsAtRetrace_ = events_;
    // Input that came with the last event and is still unread is handled first.
    if (input_.Empty()) SleepUntilEvent(true);
    return;
  }
  eventsAtRetrace_ = events_;
  const int64_t now = NowMicros();
  const int64_t left = sdl::NextFrameBoundary(now) - now;
  Sleep(static_cast<int>((left + 999) / 1000), false, Settled());
}

void WebHost::Delay(int milliseconds) {
  PresentIfChanged();
  Sleep(std::max(milliseconds, 0), false, Settled());
}

uint32_t WebHost::ClockSeed() {
  if (options_.seed) return *options_.seed;
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch() /
                               std::chrono::microseconds(1));
}

void WebHost::MouseCrossShown(bool shown) { crossShown_ = shown; }

void WebHost::FileNameChanged(std::string_view name) { web::PageTitle(name); }

void WebHost::ShowNotice(std::string_view notice) { web::PageNotice(notice); }

void WebHost::SleepUntilEvent(bool idle) {
  const uint64_t before = events_;
  while (events_ == before) Sleep(-1, true, idle);
}

// A pause of the input wait (a frame, or a held button's repeat) counts as waiting once the
// editor has made a whole pass since the last event, with nothing unread: whatever that input
// changed is on the canvas by then.
bool WebHost::Settled() const { return input_.Empty() && events_ == eventsAtSleep_; }

void WebHost::Sleep(int timeoutMs, bool wakeable, bool idle) {
  eventsAtSleep_ = events_;
  // The browser's pointer shows whenever the editor draws no cross of its own. Decided here,
  // as the editor erases and redraws its cross on every pass of its input wait.
  if (pointerShown_ == crossShown_) {
    pointerShown_ = !crossShown_;
    web::PagePointerShown(pointerShown_);
  }
  web::PageSleep(timeoutMs, idle, wakeable);
}

bool WebHost::KeyDown(std::string_view code, std::string_view key, bioskeys::DomModifiers m,
                      bool repeat) {
  ++events_;
  const std::optional<KeyPair> pair = keyboard_.KeyDown(code, key, m);
  if (pair) {
    input_.Key(*pair, keyboard_.ShiftFlags(), repeat);
  } else {
    input_.Flags(keyboard_.ShiftFlags());
  }
  // Every key of a PC keyboard is the editor's, also those the BIOS drops: a browser would
  // otherwise scroll, search or leave the page on them.
  return pair || bioskeys::PcKeyForDomCode(code);
}

void WebHost::KeyUp(std::string_view code, bioskeys::DomModifiers m) {
  ++events_;
  keyboard_.KeyUp(code, m);
  input_.Flags(keyboard_.ShiftFlags());
}

void WebHost::KeyboardLost() {
  ++events_;
  keyboard_.Released();
  input_.Flags(keyboard_.ShiftFlags());
}

void WebHost::Press(KeyPair pair) {
  ++events_;
  input_.Key(pair, keyboard_.ShiftFlags(), false);
}

void WebHost::MouseMoved(int x, int y) {
  ++events_;
  const MouseReading at = DriverPosition(x, y);
  input_.MouseMoved(at.x, at.y);
}

void WebHost::MouseButton(bool right, bool down, int x, int y) {
  ++events_;
  const MouseReading at = DriverPosition(x, y);
  input_.MouseButton(right, down, at.x, at.y);
}

void WebHost::Resize(int width, int height) {
  ++events_;
  sdl::ScreenLayout layout = sdl::LayoutScreen(width, height, options_.squarePixels);
  // The canvas is the picture's size: the page centres it.
  layout.x = layout.y = 0;
  if (layout.width == layout_.width && layout.height == layout_.height && !picture_.empty()) return;
  layout_ = layout;
  picture_.assign(static_cast<size_t>(layout_.width) * static_cast<size_t>(layout_.height), 0);
  exposed_ = true;
}

int WebHost::Store(std::string_view name, const uint8_t* data, size_t size) {
  int error = dosfs::error::None;
  std::unique_ptr<dosfs::OutputFile> out = files_.Create(name, &error);
  if (!out) return error;
  if (!out->Write(data, size) || !out->Commit()) return out->LastError();
  return dosfs::error::None;
}

const std::vector<uint32_t>& WebHost::Screenshot() {
  screenshot_.assign(VisibleWidth * VisibleHeight, 0);
  if (!screen_) return screenshot_;
  const sdl::Palette32 palette = RgbaPalette(*screen_);
  const uint8_t* surface = screen_->Surface().data();
  for (int y = 0; y < VisibleHeight; ++y) {
    for (int x = 0; x < VisibleWidth; ++x)
      screenshot_[y * VisibleWidth + x] = palette[surface[y * SurfaceWidth + x]];
  }
  return screenshot_;
}

MouseReading WebHost::DriverPosition(int x, int y) const {
  const sdl::ScreenPixel p = sdl::WindowToScreen(layout_, x, y);
  MouseReading r;
  r.x = p.x * 2;
  r.y = p.y;
  return r;
}

// Draws the screen when it looks different from what the canvas shows, or the canvas needs
// repainting; true when it drew. Only the rows between the first and the last that changed
// are converted and handed to the canvas.
bool WebHost::PresentIfChanged() {
  if (!screen_) return false;
  if (!exposed_ && screen_->Generation() == shownGeneration_) return false;
  shownGeneration_ = screen_->Generation();
  bool full = exposed_;
  for (int i = 0; i < 256 && !full; ++i) full = screen_->Dac(i) != shownDac_[i];
  const uint8_t* surface = screen_->Surface().data();
  int first = 0, end = VisibleHeight;
  if (!full) {
    first = VisibleHeight;
    end = 0;
    for (int y = 0; y < VisibleHeight; ++y) {
      if (std::memcmp(surface + y * SurfaceWidth, &shownPixels_[y * VisibleWidth], VisibleWidth) !=
          0) {
        first = std::min(first, y);
        end = y + 1;
      }
    }
    if (first >= end) return false;
  }
  const int pictureFirst = sdl::FirstPictureRow(first, layout_.height);
  const int pictureEnd =
      end == VisibleHeight ? layout_.height : sdl::FirstPictureRow(end, layout_.height);
  sdl::ScaleRows(*screen_, RgbaPalette(*screen_), layout_, pictureFirst, pictureEnd,
                 picture_.data(), layout_.width * 4);
  web::PagePresent(picture_.data(), layout_.width, layout_.height, layout_.scale,
                   options_.squarePixels, pictureFirst, pictureEnd);
  for (int y = first; y < end; ++y)
    std::memcpy(&shownPixels_[y * VisibleWidth], surface + y * SurfaceWidth, VisibleWidth);
  for (int i = 0; i < 256; ++i) shownDac_[i] = screen_->Dac(i);
  exposed_ = false;
  return true;
}

}  // namespace zorva
