// The window host. Every wait of the editor ends up here: the host presents the screen when it
// changed, then sleeps on SDL's event queue, turning each event into BIOS keys, shift flags and
// mouse readings as it comes. Nothing is drawn or polled while nothing happens.
#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "editor/core/vga.h"
#include "host/files/dos_file_service.h"
#include "host/png/png_writer.h"
#include "host/png/screenshot_file.h"
#include "host/sdl/app_icon.h"
#include "host/sdl/display_check.h"
#include "host/sdl/frame_clock.h"
#include "host/sdl/frame_presenter.h"
#include "host/sdl/input_queue.h"
#include "host/sdl/key_mapping.h"
#include "host/sdl/screen_layout.h"
#include "host/sdl/shown_frame.h"
#include "host/sdl/video_start.h"
#include "host/sdl/window_notice.h"
#include "host/sdl/window_size.h"
#include "host/sdl/window_title.h"
#include "host/sdl/x11_errors.h"
#include "host/sdl/x11_event_wait.h"
#include "host/sdl/x11_layout.h"
#include "host/sdl/x11_window.h"

namespace zorva {
namespace {

using sdl::FramePresenter;
using sdl::InputQueue;

int64_t NowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

void SetAppIcon(SDL_Window* window);

class SdlHost final : public Host {
 public:
  SdlHost(SDL_Window* window, std::unique_ptr<FramePresenter> presenter, SdlHostOptions options)
      : window_(window),
        presenter_(std::move(presenter)),
        options_(std::move(options)),
        layout_(sdl::X11Layout::ForWindow(window)),
        grabInWindow_(options_.grabKeyboard) {
    input_.Flags(sdl::ShiftFlagsFromSdl(SDL_GetModState()));
    ApplyKeyboardGrab();
  }

  ~SdlHost() override {
    // Requests still on the way to the window may now fail; that is no failure of the quit.
    sdl::X11ShutdownBegins();
    presenter_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }

  void AttachScreen(const Vga& screen) override {
    screen_ = &screen;
    exposed_ = true;
  }

  bool KeyWaiting() override {
    Pump();
    return input_.KeyWaiting();
  }

  KeyPair ReadKey() override {
    for (;;) {
      Pump();
      if (input_.HasKey()) return input_.TakeKey();
      PresentIfChanged();
      SleepUntilEvent();
    }
  }

  void WaitForKey() override { WaitFor(false); }
  void WaitForKeyOrDrop() override { WaitFor(true); }

  uint8_t ShiftFlags() override { return input_.CurrentFlags(); }

  bool ResetMouse() override { return true; }

  MouseReading ReadMouse() override {
    Pump();
    return input_.TakeMouse();
  }

  void WaitRetrace() override {
    Pump();
    const bool drawn = PresentIfChanged();
    if (!drawn && handled_ == handledAtRetrace_) {
      // Nothing was drawn and nothing happened since the last frame: the editor's next pass
      // would do just what this one did, so sleep until something happens rather than wake
      // up 70 times a second. (The retrace wait serves only the input wait.)
      SleepUntilEvent();
    } else {
      SleepUntil(sdl::NextFrameBoundary(NowMicros()));
    }
    handledAtRetrace_ = handled_;
  }

  void Delay(int milliseconds) override {
    Pump();
    PresentIfChanged();
    SleepUntil(NowMicros() + int64_t{std::max(milliseconds, 0)} * 1000);
  }

  void SetIdleWork(IdleWork* work) override {
    idleWork_ = work;
    sdl::InstallX11ConnectionLostHandler(
        [](void* host) {
          if (IdleWork* w = static_cast<SdlHost*>(host)->idleWork_) w->Ending();
        },
        this);
  }

  // A user event wakes the sleep (SDL's, or ours with its own wake-up); the flag says why.
  void EndRun(int signal) override {
    endSignal_.store(signal);
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
    eventWait_.Wake();
  }

  uint32_t ClockSeed() override {
    if (options_.seed) return *options_.seed;
    return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch() /
                                 std::chrono::microseconds(1));
  }

  void QuitQuestionShown(bool shown) override { input_.SetQuitQuestionShown(shown); }

  void MouseCrossShown(bool shown) override { crossShown_ = shown; }

  void FileNameChanged(std::string_view name) override {
    fileName_ = name;
    ShowTitle();
  }

  void ShowNotice(std::string_view notice) override {
    notice_ = notice;
    ShowTitle();
  }

  bool DropWaiting() override {
    Pump();
    return !drops_.empty();
  }

  std::optional<FileDrop> TakeDrop() override {
    Pump();
    if (drops_.empty()) return std::nullopt;
    FileDrop drop = std::move(drops_.front());
    drops_.pop_front();
    return drop;
  }

 private:
  void WaitFor(bool orDrop) {
    for (;;) {
      Pump();
      input_.DropMouseReadings();
      if (input_.HasKey() || (orDrop && !drops_.empty())) return;
      PresentIfChanged();
      SleepUntilEvent();
    }
  }

  // The editor asks for keys and the mouse many times in one pass; reading the display
  // connection each time costs SDL several system calls. It is read at most once within
  // PumpInterval, and always after a sleep; what waits in SDL's queue is taken every time.
  static constexpr int64_t PumpInterval = 1000;  // µs

  void Pump() {
    if (const int64_t now = NowMicros(); now - pumpedAt_ >= PumpInterval) {
      SDL_PumpEvents();
      pumpedAt_ = now;
    }
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      // SDL's own mark of the end of a poll is nothing that happened.
      if (event.type != SDL_POLLSENTINEL) Handle(event);
    }
    // The work is kept here, in the wait, while a palette editor visit under way is still
    // part of the state: unwinding ends it.
    if (const int signal = endSignal_.load()) {
      if (idleWork_) idleWork_->Ending();
      throw HostEnding{signal};
    }
  }

  // The desktop's pointer shows whenever the editor draws no cross of its own: in prompts and
  // questions, which read keys only. Decided when the host goes to sleep, since the editor
  // erases and redraws its cross on every pass of its input wait.
  void ShowPointer() {
    if (pointerShown_ != crossShown_) return;
    pointerShown_ = !crossShown_;
    SDL_ShowCursor(pointerShown_ ? SDL_ENABLE : SDL_DISABLE);
  }

  // The idle work decides how long the sleep may last: for ever, unless it has something to
  // do a moment after the last input.
  void SleepUntilEvent() {
    ShowPointer();
    int timeout = -1;
    if (idleWork_) {
      timeout = idleWork_->Idle(handled_ != handledAtIdle_);
      handledAtIdle_ = handled_;
    }
    // Awake when the window's notice is to go.
    if (const int64_t left = windowNotice_.Remaining(NowMicros()); left > 0) {
      const int ms = static_cast<int>(left / 1000) + 1;
      timeout = timeout < 0 ? ms : std::min(timeout, ms);
    }
    if (eventWait_.Usable()) {
      eventWait_.Wait(timeout);
    } else {
      SDL_Event event;
      if (timeout < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeout))
        Handle(event);
    }
    pumpedAt_ = 0;
    Pump();
  }

  // Events that come meanwhile wait in the display connection and SDL's queue, in order; they
  // are taken when the sleep ends, so a burst of keys does not wake the editor once per event.
  void SleepUntil(int64_t deadline) {
    ShowPointer();
    const int64_t now = NowMicros();
    if (deadline > now) std::this_thread::sleep_for(std::chrono::microseconds(deadline - now));
    pumpedAt_ = 0;
    Pump();
  }

  void Handle(const SDL_Event& event) {
    ++handled_;
    switch (event.type) {
      case SDL_KEYDOWN:
        KeyDown(event.key);
        break;
      case SDL_KEYUP:
        input_.Flags(sdl::ShiftFlagsFromSdl(event.key.keysym.mod));
        break;
      case SDL_KEYMAPCHANGED:
        if (layout_) layout_->Reload();
        break;
      case SDL_MOUSEMOTION: {
        const MouseReading at = DriverPosition(event.motion.x, event.motion.y);
        input_.MouseMoved(at.x, at.y);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
          const MouseReading at = DriverPosition(event.button.x, event.button.y);
          input_.MouseButton(event.button.button == SDL_BUTTON_RIGHT,
                             event.type == SDL_MOUSEBUTTONDOWN, at.x, at.y);
        }
        break;
      case SDL_WINDOWEVENT:
        WindowEvent(event.window);
        break;
      case SDL_QUIT:
        input_.Close();
        break;
      case SDL_DROPBEGIN:
      case SDL_DROPFILE:
      case SDL_DROPTEXT:
      case SDL_DROPCOMPLETE:
        Dropped(event.drop);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        exposed_ = true;
        resend_ = false;
        break;
      default:
        break;
    }
  }

  void KeyDown(const SDL_KeyboardEvent& key) {
    const uint8_t flags = sdl::ShiftFlagsFromSdl(key.keysym.mod);
    const SDL_Scancode code = key.keysym.scancode;
    if (code == SDL_SCANCODE_F11 || code == SDL_SCANCODE_F12 || code == SDL_SCANCODE_SCROLLLOCK) {
      // The host's own keys, with any modifiers; the BIOS would drop them anyway (Scroll Lock
      // only sets a flag the editor never reads).
      input_.Flags(flags);
      if (key.repeat) return;
      if (code == SDL_SCANCODE_F11) {
        ToggleFullScreen();
      } else if (code == SDL_SCANCODE_F12) {
        SaveScreenshot();
      } else {
        ToggleKeyboardGrab();
      }
      return;
    }
    // Characters as the desktop's layout types them where the window system says; else those
    // of a US keyboard.
    const uint16_t mod = key.keysym.mod;
    const std::optional<KeyPair> pair =
        layout_ ? sdl::PairForLayoutKey(code, mod, layout_->RightAltIsAltGr(),
                                        layout_->Symbol(code, mod), layoutKeys_)
                : sdl::PairForSdlKey(code, mod);
    if (pair) {
      input_.Key(*pair, flags, key.repeat != 0);
    } else {
      input_.Flags(flags);
    }
  }

  // A drop comes as a begin, its files and a complete; the files of one drop wait together.
  // A file with no begin before it (an older SDL's way) is a drop of its own.
  void Dropped(const SDL_DropEvent& drop) {
    if (drop.type == SDL_DROPFILE && drop.file) {
      dropping_.emplace_back(drop.file);
      if (!dropOpen_) EndDrop();
    } else if (drop.type == SDL_DROPBEGIN) {
      dropOpen_ = true;
    } else if (drop.type == SDL_DROPCOMPLETE) {
      EndDrop();
    }
    SDL_free(drop.file);  // dragged text (SDL_DROPTEXT) is no file name: it goes unread
  }

  void EndDrop() {
    dropOpen_ = false;
    if (dropping_.empty()) return;
    std::error_code ec;
    drops_.push_back({dropping_.front(), static_cast<int>(dropping_.size() - 1),
                      std::filesystem::is_directory(dropping_.front(), ec)});
    dropping_.clear();
  }

  void WindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED: {
        // The window lost what it showed, but the framebuffer still holds it when the size
        // is the same: sent again, not converted again.
        int w0 = 0, h0 = 0, w1 = 0, h1 = 0;
        presenter_->OutputSize(&w0, &h0);
        presenter_->Measure();
        presenter_->OutputSize(&w1, &h1);
        if (w0 == w1 && h0 == h1 && !exposed_) {
          resend_ = true;
        } else {
          exposed_ = true;
        }
        break;
      }
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
        presenter_->Measure();
        exposed_ = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Lock keys may have changed while another window had the keyboard.
        input_.Flags(sdl::ShiftFlagsFromSdl(SDL_GetModState()));
        break;
      case SDL_WINDOWEVENT_CLOSE:
        input_.Close();
        break;
      default:
        break;
    }
  }

  // A window position (as events give it) in mouse driver units: x 0..639, y 0..199.
  MouseReading DriverPosition(int windowX, int windowY) const {
    int winW = 0, winH = 0, outW = 0, outH = 0;
    presenter_->WindowSize(&winW, &winH);
    presenter_->OutputSize(&outW, &outH);
    // Events count in window units, drawing in output pixels; they differ on high-DPI screens.
    if (winW > 0 && winH > 0 && (winW != outW || winH != outH)) {
      windowX = static_cast<int>(int64_t{windowX} * outW / winW);
      windowY = static_cast<int>(int64_t{windowY} * outH / winH);
    }
    const sdl::ScreenPixel p =
        sdl::WindowToScreen(sdl::LayoutScreen(outW, outH, options_.squarePixels), windowX, windowY);
    MouseReading r;
    r.x = p.x * 2;
    r.y = p.y;
    return r;
  }

  // Draws the screen when it looks different from what the window shows, or the window needs
  // repainting; true when it drew. The editor bumps the generation for every pixel, also for
  // the pointer it draws and erases on each pass, so the content decides, not the counter.
  bool PresentIfChanged() {
    if (!screen_) return false;
    // The window's notice coming or going redraws the frame under it.
    const bool notice = windowNotice_.Visible(NowMicros());
    if (notice != windowNoticeShown_) {
      presenter_->SetNotice(notice ? windowNotice_.Text() : std::string());
      windowNoticeShown_ = notice;
      exposed_ = true;
    }
    if (!exposed_ && !resend_ && screen_->Generation() == shownGeneration_) return false;
    shownGeneration_ = screen_->Generation();
    // The notice lies over the rows: it is drawn again with all of them.
    if (exposed_ || notice) shown_.Forget();
    const sdl::FrameUpdate update = shown_.Changes(*screen_);
    if (update.Empty() && !resend_) return false;
    Present(update);
    return true;
  }

  void Present(const sdl::FrameUpdate& update) {
    const sdl::ScreenLayout layout = presenter_->Layout(options_.squarePixels);
    if (!update.Empty() && !presenter_->Draw(*screen_, layout, update.bands, update.full)) {
      exposed_ = true;  // try again, whole, at the next wait
      return;
    }
    shown_.Shown(*screen_, update);
    exposed_ = false;
    if (!mapped_) {
      // The first frame is converted and scaled while the window is still unmapped, and sent
      // on its first Expose: what is drawn into an unmapped window is lost.
      mapped_ = true;
      SDL_ShowWindow(window_);  // back once the server has mapped it
      SDL_Event event;
      while (SDL_PollEvent(&event)) Handle(event);
      if (!resend_) return;
    }
    presenter_->Show(layout, update.bands, update.full || resend_);
    resend_ = false;
    if (!ready_) {
      // Decoding the icons is no part of the first frame; the desktop takes them any time.
      SetAppIcon(window_);
      SignalReady();
    }
  }

  // The ready file appears whole (written aside, then renamed), so a test never reads half.
  void SignalReady() {
    ready_ = true;
    if (options_.readyFile.empty()) return;
    // Ready means on the screen, for whoever reads the window next.
    presenter_->AwaitDisplay();
    const std::string temp = options_.readyFile + ".tmp";
    {
      std::ofstream out(temp, std::ios::trunc);
      out << sdl::X11WindowId(window_) << "\n";
      if (!out) return;
    }
    std::error_code ec;
    std::filesystem::rename(temp, options_.readyFile, ec);
  }

  bool FullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  }

  void ToggleFullScreen() {
    presenter_->Settle();
    SDL_SetWindowFullscreen(window_, FullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Without a window manager the window keeps its size whatever SDL now reports: draw for
    // the size it has. A window manager that does resize it sends window events later.
    presenter_->Measure();
    exposed_ = true;
    ApplyKeyboardGrab();
  }

  // While the keyboard is grabbed, Alt+F4, Alt+Tab and the desktop's other shortcuts reach the
  // editor instead of the desktop. The user decides, separately for a window (free unless
  // asked for) and for full screen (grabbed, as nothing else is to be seen there); Scroll Lock
  // switches it for the one in use.
  void ToggleKeyboardGrab() {
    bool& grab = FullScreen() ? grabInFullScreen_ : grabInWindow_;
    grab = !grab;
    ApplyKeyboardGrab();
  }

  void ApplyKeyboardGrab() {
    const bool grab = FullScreen() ? grabInFullScreen_ : grabInWindow_;
    SDL_SetWindowKeyboardGrab(window_, grab ? SDL_TRUE : SDL_FALSE);
    ShowTitle();
  }

  // The title names the file, and says why Alt+Tab does nothing and how to have it back.
  void ShowTitle() {
    const bool grab = FullScreen() ? grabInFullScreen_ : grabInWindow_;
    SDL_SetWindowTitle(window_,
                       sdl::WindowTitle(fileName_, grab, options_.titleNotice, notice_).c_str());
  }

  // The window says what became of it, over the frame; standard error says so too when it
  // failed.
  void SaveScreenshot() {
    if (!screen_) return;
    std::string name;
    const int error = zorva::SaveScreenshot(*screen_, files_, &name);
    std::string said = "Screenshot " + name;
    if (error != dosfs::error::None) {
      said = "Cannot write " + name + ": " + dosfs::ErrorMeaning(error);
      std::fprintf(stderr, "zorva: cannot write screenshot %s: %s\n", name.c_str(),
                   dosfs::ErrorMeaning(error));
    }
    windowNotice_.Show(said, NowMicros());
    windowNoticeShown_ = false;  // a new text, also over one still shown
  }

  SDL_Window* window_;
  std::unique_ptr<FramePresenter> presenter_;
  sdl::X11EventWait eventWait_{window_};
  SdlHostOptions options_;
  const Vga* screen_ = nullptr;
  InputQueue input_;
  std::unique_ptr<sdl::X11Layout> layout_;
  bioskeys::LayoutKeyboard layoutKeys_;  // holds a dead key until the next key
  dosfs::DosFileService files_;

  // What the window shows, to skip presenting a frame that looks the same.
  sdl::ShownFrame shown_;
  uint64_t shownGeneration_ = 0;
  bool exposed_ = true;  // the window needs a full repaint whatever the screen holds
  bool resend_ = false;  // the framebuffer holds the frame, the window has lost it
  bool mapped_ = false;  // the window opens unmapped, until its first frame is drawn
  bool ready_ = false;

  std::string fileName_;
  std::string notice_;              // the editor's, until it takes it back
  sdl::WindowNotice windowNotice_;  // over the frame, for two seconds
  bool windowNoticeShown_ = false;
  std::deque<FileDrop> drops_;         // dropped, waiting for the editor to take them
  std::vector<std::string> dropping_;  // the files of a drop under way
  bool dropOpen_ = false;
  bool crossShown_ = false;
  bool pointerShown_ = true;  // as SDL starts
  bool grabInWindow_;
  bool grabInFullScreen_ = true;

  int64_t pumpedAt_ = 0;  // when the display connection was last read, NowMicros
  uint64_t handled_ = 0;  // events handled so far
  uint64_t handledAtRetrace_ = ~uint64_t{0};
  uint64_t handledAtIdle_ = 0;
  IdleWork* idleWork_ = nullptr;
  std::atomic<int> endSignal_{0};
};

void SetAppIcon(SDL_Window* window) {
  const sdl::IconImage& icon = sdl::AppIcon();
  if (icon.argb.empty()) return;
  // SDL copies the pixels; the surface only lends them.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.argb.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
  // SDL offers one size; on X11 the desktop gets them all, to pick the one it shows sharpest.
  sdl::X11SetIcons(window, sdl::AppIconSizes());
}

int InitialScale(const SdlHostOptions& options) {
  if (options.windowScale > 0) return options.windowScale;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{};
  return sdl::InitialWindowScale(usable.w, usable.h, options.squarePixels);
}

}  // namespace

std::unique_ptr<Host> CreateSdlHost(const SdlHostOptions& options, std::string* error) {
  SdlHostOptions o = options;
  if (o.readyFile.empty()) {
    if (const char* f = std::getenv("ZORVA_READY_FILE")) o.readyFile = f;
  }
  auto fail = [error](std::string why) -> std::unique_ptr<Host> {
    if (error) *error = std::move(why);
    return nullptr;
  };

  // Ctrl+C and kill end zorva as they end any program, instead of turning into a close request.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Closing the window is a key for the editor, not the end of the program.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // An editor is no game: let the screensaver run and the compositor stay on.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  sdl::InstallX11ErrorHandler();

  int started;
  {
    const sdl::VideoStartEnvironment lean;
    started = SDL_InitSubSystem(SDL_INIT_VIDEO);
  }
  if (started != 0) {
    std::string why = std::string("cannot start SDL video: ") + SDL_GetError();
    SDL_Quit();
    return fail(why);
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string refusal = sdl::RefuseVideoDriver(
      driver ? driver : "",
      {EnvSet("SDL_VIDEODRIVER"), EnvSet("DISPLAY"), EnvSet("WAYLAND_DISPLAY")});
  if (!refusal.empty()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
    return fail(refusal);
  }

  const int scale = InitialScale(o);
  const int shapeHeight = o.squarePixels ? 200 : 240;
  SDL_Window* window =
      SDL_CreateWindow("zorva", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320 * scale,
                       shapeHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!window) {
    std::string why = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
    return fail(why);
  }
  SDL_SetWindowMinimumSize(window, 320, shapeHeight);
  std::string why;
  std::unique_ptr<FramePresenter> presenter = FramePresenter::Create(window, &why);
  if (!presenter) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
    return fail(why);
  }
  // Keys come as scan codes; text input would only bring an input method's windows.
  SDL_StopTextInput();
  return std::make_unique<SdlHost>(window, std::move(presenter), std::move(o));
}

}  // namespace zorva
