// What the page's script (page.js) hands the host: its exported functions, called from the
// page's event listeners while the editor sleeps. Each event wakes the editor afterwards (the
// page does that), so a burst of events is handled in one pass.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>

#include "dosfs/file_service.h"
#include "host/web/web_host.h"

namespace {

zorva::WebHost& HostAt(void* host) { return *static_cast<zorva::WebHost*>(host); }

// The bits page.js packs a keyboard event's modifier states in.
bioskeys::DomModifiers Modifiers(int bits) {
  bioskeys::DomModifiers m;
  m.shift = (bits & 1) != 0;
  m.ctrl = (bits & 2) != 0;
  m.alt = (bits & 4) != 0;
  m.altGraph = (bits & 8) != 0;
  m.capsLock = (bits & 16) != 0;
  m.numLock = (bits & 32) != 0;
  return m;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int zorva_key_down(void* host, const char* code, const char* key,
                                        int modifiers, int repeat) {
  return HostAt(host).KeyDown(code, key, Modifiers(modifiers), repeat != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void zorva_key_up(void* host, const char* code, int modifiers) {
  HostAt(host).KeyUp(code, Modifiers(modifiers));
}

EMSCRIPTEN_KEEPALIVE void zorva_keyboard_lost(void* host) { HostAt(host).KeyboardLost(); }

EMSCRIPTEN_KEEPALIVE void zorva_press(void* host, int ch, int scan) {
  HostAt(host).Press({static_cast<uint8_t>(ch), static_cast<uint8_t>(scan)});
}

// The address of 320x200 RGBA pixels, valid until the next call.
EMSCRIPTEN_KEEPALIVE const uint32_t* zorva_screenshot(void* host) {
  return HostAt(host).Screenshot().data();
}

EMSCRIPTEN_KEEPALIVE void zorva_mouse_moved(void* host, int x, int y) {
  HostAt(host).MouseMoved(x, y);
}

EMSCRIPTEN_KEEPALIVE void zorva_mouse_button(void* host, int right, int down, int x, int y) {
  HostAt(host).MouseButton(right != 0, down != 0, x, y);
}

EMSCRIPTEN_KEEPALIVE void zorva_resize(void* host, int width, int height) {
  HostAt(host).Resize(width, height);
}

EMSCRIPTEN_KEEPALIVE int zorva_store(void* host, const char* name, const uint8_t* data, int size) {
  return HostAt(host).Store(name, data, static_cast<size_t>(size));
}

// What a DOS error number of zorva_store means, in the editor's words.
EMSCRIPTEN_KEEPALIVE const char* zorva_error_meaning(int error) {
  return dosfs::ErrorMeaning(error);
}

}  // extern "C"
