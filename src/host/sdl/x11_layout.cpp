#include "host/sdl/x11_layout.h"

#include <SDL_syswm.h>

#include <cstring>
#include <optional>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#endif

#include "host/keyboard/x_keysyms.h"
#include "host/sdl/scancode_table.h"

namespace zorva::sdl {
#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// XKB names keys by their place on the keyboard, whatever they type: AC01 is where a US
// keyboard has A. These are the keys whose characters follow the layout, and right Alt.
struct KeyName {
  SDL_Scancode scancode;
  char name[5];
};

// clang-format off
constexpr KeyName KeyNames[] = {
  {SDL_SCANCODE_1, "AE01"}, {SDL_SCANCODE_2, "AE02"}, {SDL_SCANCODE_3, "AE03"},
  {SDL_SCANCODE_4, "AE04"}, {SDL_SCANCODE_5, "AE05"}, {SDL_SCANCODE_6, "AE06"},
  {SDL_SCANCODE_7, "AE07"}, {SDL_SCANCODE_8, "AE08"}, {SDL_SCANCODE_9, "AE09"},
  {SDL_SCANCODE_0, "AE10"}, {SDL_SCANCODE_MINUS, "AE11"}, {SDL_SCANCODE_EQUALS, "AE12"},
  {SDL_SCANCODE_Q, "AD01"}, {SDL_SCANCODE_W, "AD02"}, {SDL_SCANCODE_E, "AD03"},
  {SDL_SCANCODE_R, "AD04"}, {SDL_SCANCODE_T, "AD05"}, {SDL_SCANCODE_Y, "AD06"},
  {SDL_SCANCODE_U, "AD07"}, {SDL_SCANCODE_I, "AD08"}, {SDL_SCANCODE_O, "AD09"},
  {SDL_SCANCODE_P, "AD10"}, {SDL_SCANCODE_LEFTBRACKET, "AD11"},
  {SDL_SCANCODE_RIGHTBRACKET, "AD12"},
  {SDL_SCANCODE_A, "AC01"}, {SDL_SCANCODE_S, "AC02"}, {SDL_SCANCODE_D, "AC03"},
  {SDL_SCANCODE_F, "AC04"}, {SDL_SCANCODE_G, "AC05"}, {SDL_SCANCODE_H, "AC06"},
  {SDL_SCANCODE_J, "AC07"}, {SDL_SCANCODE_K, "AC08"}, {SDL_SCANCODE_L, "AC09"},
  {SDL_SCANCODE_SEMICOLON, "AC10"}, {SDL_SCANCODE_APOSTROPHE, "AC11"},
  {SDL_SCANCODE_GRAVE, "TLDE"}, {SDL_SCANCODE_BACKSLASH, "BKSL"},
  {SDL_SCANCODE_NONUSHASH, "BKSL"},
  {SDL_SCANCODE_Z, "AB01"}, {SDL_SCANCODE_X, "AB02"}, {SDL_SCANCODE_C, "AB03"},
  {SDL_SCANCODE_V, "AB04"}, {SDL_SCANCODE_B, "AB05"}, {SDL_SCANCODE_N, "AB06"},
  {SDL_SCANCODE_M, "AB07"}, {SDL_SCANCODE_COMMA, "AB08"}, {SDL_SCANCODE_PERIOD, "AB09"},
  {SDL_SCANCODE_SLASH, "AB10"}, {SDL_SCANCODE_NONUSBACKSLASH, "LSGT"},
  {SDL_SCANCODE_SPACE, "SPCE"}, {SDL_SCANCODE_RALT, "RALT"},
};
// clang-format on

bool SameName(const char* a, const char* b) { return std::strncmp(a, b, XkbKeyNameLength) == 0; }

// The keycode XKB names `name`, directly or through one of its aliases (AC12 for BKSL on some
// keyboards); 0 when there is none.
unsigned KeycodeNamed(const XkbDescRec& xkb, const char* name) {
  for (int kc = xkb.min_key_code; kc <= xkb.max_key_code; ++kc)
    if (SameName(xkb.names->keys[kc].name, name)) return static_cast<unsigned>(kc);
  for (int i = 0; i < xkb.names->num_key_aliases; ++i) {
    const XkbKeyAliasRec& alias = xkb.names->key_aliases[i];
    if (!SameName(alias.alias, name)) continue;
    for (int kc = xkb.min_key_code; kc <= xkb.max_key_code; ++kc)
      if (SameName(xkb.names->keys[kc].name, alias.real)) return static_cast<unsigned>(kc);
  }
  return 0;
}

}  // namespace

std::unique_ptr<X11Layout> X11Layout::ForWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) return nullptr;
  return std::unique_ptr<X11Layout>(new X11Layout(display));
}

void X11Layout::Load() {
  loaded_ = true;
  Display* display = static_cast<Display*>(display_);
  keycodes_.fill(0);
  rightAltIsAltGr_ = false;
  XkbDescPtr xkb = XkbGetMap(display, 0, XkbUseCoreKbd);
  if (!xkb) return;
  if (XkbGetNames(display, XkbKeyNamesMask | XkbKeyAliasesMask, xkb) == Success && xkb->names &&
      xkb->names->keys) {
    for (const KeyName& k : KeyNames)
      keycodes_[k.scancode] = static_cast<uint8_t>(KeycodeNamed(*xkb, k.name));
  }
  XkbFreeKeyboard(xkb, 0, True);
  level3Mask_ = XkbKeysymToModifiers(display, XK_ISO_Level3_Shift);
  numLockMask_ = XkbKeysymToModifiers(display, XK_Num_Lock);
  if (const unsigned ralt = keycodes_[SDL_SCANCODE_RALT]) {
    const KeySym sym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(ralt), 0, 0);
    rightAltIsAltGr_ = sym == XK_ISO_Level3_Shift || sym == XK_Mode_switch;
  }
}

bool X11Layout::RightAltIsAltGr() {
  if (!loaded_) Load();
  return rightAltIsAltGr_;
}

bioskeys::LayoutSymbol X11Layout::Symbol(SDL_Scancode scancode, uint16_t mod) {
  if (!loaded_) Load();
  const std::optional<bioskeys::PcKey> key = PcKeyForScancode(scancode);
  if (!key || !bioskeys::FollowsLayout(*key)) return {};
  const unsigned keycode = keycodes_[scancode];
  if (keycode == 0) return bioskeys::LayoutSymbol::UsKey();
  Display* display = static_cast<Display*>(display_);
  unsigned mods = 0;
  if (mod & KMOD_SHIFT) mods |= ShiftMask;
  if (mod & KMOD_CAPS) mods |= LockMask;
  if (mod & KMOD_NUM) mods |= numLockMask_;
  if ((mod & KMOD_MODE) || (rightAltIsAltGr_ && (mod & KMOD_RALT))) mods |= level3Mask_;
  // The group (the layout of several the desktop has switched to) is asked for at each key.
  XkbStateRec state{};
  const int group = XkbGetState(display, XkbUseCoreKbd, &state) == Success ? state.group : 0;
  XKeyEvent press{};
  press.type = KeyPress;
  press.display = display;
  press.keycode = keycode;
  press.state = XkbBuildCoreState(mods, group);
  // Xlib applies the key's type (which modifiers select which level) and Caps Lock as every
  // other program on the desktop has them; no input method, so a dead key is its keysym.
  char text[16];
  KeySym keysym = NoSymbol;
  XLookupString(&press, text, sizeof text, &keysym, nullptr);
  return bioskeys::SymbolForKeysym(static_cast<uint32_t>(keysym));
}

#else
std::unique_ptr<X11Layout> X11Layout::ForWindow(SDL_Window*) { return nullptr; }
void X11Layout::Load() {}
bool X11Layout::RightAltIsAltGr() { return false; }
bioskeys::LayoutSymbol X11Layout::Symbol(SDL_Scancode, uint16_t) { return {}; }
#endif

}  // namespace zorva::sdl
