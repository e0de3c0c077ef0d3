// The Host is everything the PC offered the editor besides display memory: the BIOS keyboard,
// the shift flags, the mouse driver, the retrace, a delay and the clock. The editor reaches the
// outside world only through this interface (and the file service), so every command runs the
// same in the SDL window, in script mode and in-process under test.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorva {

class Vga;

// Thrown by a host whose input has ended for good (the end of a script): the run stops
// wherever the editor is waiting. The editor itself never catches it.
struct HostInputEnded {};

// Thrown by a host's wait when the program has been told to end (a termination signal): the
// run stops wherever the editor is waiting, so that what is unsaved can be kept before the
// program ends. The editor itself never catches it.
struct HostEnding {
  int signal = 0;
};

// Work a host does for the program while the editor waits for input: keeping unsaved work in a
// recovery file.
class IdleWork {
 public:
  virtual ~IdleWork() = default;
  // Called each time the host is about to sleep until input comes; inputSinceLast tells
  // whether it handled any input since the last call. Returns after how many milliseconds it
  // wants to be called again if nothing comes meanwhile, or a negative number for never.
  virtual int Idle(bool inputSinceLast) = 0;
  // The host is about to end the program at once (its display went away): the last chance to
  // write what must not be lost.
  virtual void Ending() = 0;
};

// A key as BIOS keyboard function 00h returns it: character code (0 for extended keys) and
// scan code.
struct KeyPair {
  uint8_t ch = 0;
  uint8_t scan = 0;
  bool operator==(const KeyPair&) const = default;
};

// Bits of the BIOS keyboard flag byte at 0040:0017 that the editor reads.
namespace shift_flag {
inline constexpr uint8_t RightShift = 0x01;
inline constexpr uint8_t LeftShift = 0x02;
inline constexpr uint8_t CapsLock = 0x40;
}  // namespace shift_flag

// The mouse driver's function 3: x in driver units 0..639, y 0..199, buttons.
struct MouseReading {
  int x = 0;
  int y = 0;
  bool left = false;
  bool right = false;
};

// Files dropped on the window together: the first is the one to open, the rest are only
// counted, as one picture is edited at a time. The host tells a folder, which the editor's
// file service would only fail to open.
struct FileDrop {
  std::string name;
  int others = 0;
  bool directory = false;
  bool operator==(const FileDrop&) const = default;
};

class Host {
 public:
  virtual ~Host() = default;

  // The screen the host shows whenever it waits; called once at start-up.
  virtual void AttachScreen(const Vga& screen) = 0;

  // BIOS keyboard: is a keystroke waiting (consumes nothing), and read one, blocking.
  virtual bool KeyWaiting() = 0;
  virtual KeyPair ReadKey() = 0;
  virtual uint8_t ShiftFlags() = 0;
  // Blocks until a keystroke is waiting, consuming nothing: the input wait without a mouse.
  // Hosts override it to sleep instead of polling.
  virtual void WaitForKey() {
    while (!KeyWaiting()) WaitRetrace();
  }

  // Mouse driver functions 0 and 3.
  virtual bool ResetMouse() = 0;
  virtual MouseReading ReadMouse() = 0;

  // Waits for the start of the next vertical retrace (one display frame).
  virtual void WaitRetrace() = 0;
  virtual void Delay(int milliseconds) = 0;
  virtual uint32_t ClockSeed() = 0;

  // Told while the quit question waits for its answer, so a window host can let a second
  // close request answer it.
  virtual void QuitQuestionShown(bool /*shown*/) {}

  // Told when the editor's own mouse cross appears on the screen and when it goes, so a window
  // host can show the desktop's pointer whenever the editor shows none.
  virtual void MouseCrossShown(bool /*shown*/) {}

  // Told whenever the picture's file name changes (empty: none yet), so a window host can name
  // the file in its title.
  virtual void FileNameChanged(std::string_view /*name*/) {}

  // A word for the user that the emulated screen has no room for (a load that found no file,
  // a dropped file left unopened), until the editor takes it back with an empty one. A window
  // host says it in its title.
  virtual void ShowNotice(std::string_view /*notice*/) {}

  // Files dropped on the window, in the order dropped: whether a drop waits (consuming
  // nothing), and take the oldest. Only the wait for a command key takes them; the others
  // leave them waiting.
  virtual bool DropWaiting() { return false; }
  virtual std::optional<FileDrop> TakeDrop() { return std::nullopt; }
  // Blocks until a keystroke or a drop waits, consuming nothing: the command key's wait
  // without a mouse. A host whose drops can come while it sleeps overrides it.
  virtual void WaitForKeyOrDrop() {
    if (!DropWaiting()) WaitForKey();
  }

  // Work to do while the editor waits (nullptr: none). A host that never sleeps (a script)
  // may ignore it.
  virtual void SetIdleWork(IdleWork* /*work*/) {}
  // Callable from any thread, also while the host sleeps: the next wait (or the one under way)
  // gives the idle work its Ending, then throws HostEnding{signal}.
  virtual void EndRun(int /*signal*/) {}
};

}  // namespace zorva
