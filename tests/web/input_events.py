"""Script-mode input lines as the DevTools input events a real US keyboard and mouse would give.

A line such as "Shift+Right", "x", "Alt+F5", '"DOT.SPR"' or "click 41 27 left" becomes the
events of pressing it on a PC keyboard in a browser: the modifier keys go down first (with their
own code, so left and right Shift differ), then the key with code, key, windowsVirtualKeyCode and
the modifier flags, then everything comes up again in reverse.
"""

ALT, CTRL, SHIFT = 1, 2, 8

# Named keys: script word -> (code, key, windowsVirtualKeyCode, text).
NAMED = {
    "esc": ("Escape", "Escape", 27, ""),
    "enter": ("Enter", "Enter", 13, "\r"),
    "tab": ("Tab", "Tab", 9, ""),
    "backspace": ("Backspace", "Backspace", 8, ""),
    "space": ("Space", " ", 32, " "),
    "ins": ("Insert", "Insert", 45, ""),
    "del": ("Delete", "Delete", 46, ""),
    "home": ("Home", "Home", 36, ""),
    "end": ("End", "End", 35, ""),
    "pgup": ("PageUp", "PageUp", 33, ""),
    "pgdn": ("PageDown", "PageDown", 34, ""),
    "up": ("ArrowUp", "ArrowUp", 38, ""),
    "down": ("ArrowDown", "ArrowDown", 40, ""),
    "left": ("ArrowLeft", "ArrowLeft", 37, ""),
    "right": ("ArrowRight", "ArrowRight", 39, ""),
    "minus": ("Minus", "-", 189, "-"),
}
for _n in range(1, 13):
    NAMED[f"f{_n}"] = (f"F{_n}", f"F{_n}", 111 + _n, "")

# The US layout's printable keys: code -> (unshifted, shifted, windowsVirtualKeyCode).
_PUNCTUATION = {
    "Backquote": ("`", "~", 192), "Minus": ("-", "_", 189), "Equal": ("=", "+", 187),
    "BracketLeft": ("[", "{", 219), "BracketRight": ("]", "}", 221),
    "Backslash": ("\\", "|", 220), "Semicolon": (";", ":", 186), "Quote": ("'", '"', 222),
    "Comma": (",", "<", 188), "Period": (".", ">", 190), "Slash": ("/", "?", 191),
}
_DIGIT_SHIFTED = ")!@#$%^&*("
US_KEYS = {}  # character -> (code, shifted, windowsVirtualKeyCode)
for _c in range(26):
    _lower = chr(ord("a") + _c)
    US_KEYS[_lower] = (f"Key{_lower.upper()}", False, ord(_lower.upper()))
    US_KEYS[_lower.upper()] = (f"Key{_lower.upper()}", True, ord(_lower.upper()))
for _d in range(10):
    US_KEYS[str(_d)] = (f"Digit{_d}", False, 48 + _d)
    US_KEYS[_DIGIT_SHIFTED[_d]] = (f"Digit{_d}", True, 48 + _d)
for _code, (_plain, _shifted, _vk) in _PUNCTUATION.items():
    US_KEYS[_plain] = (_code, False, _vk)
    US_KEYS[_shifted] = (_code, True, _vk)
US_KEYS[" "] = ("Space", False, 32)

# Modifier word -> (code, key, windowsVirtualKeyCode, location, flag).
MODIFIERS = {
    "shift": ("ShiftLeft", "Shift", 16, 1, SHIFT),
    "lshift": ("ShiftLeft", "Shift", 16, 1, SHIFT),
    "rshift": ("ShiftRight", "Shift", 16, 2, SHIFT),
    "ctrl": ("ControlLeft", "Control", 17, 1, CTRL),
    "alt": ("AltLeft", "Alt", 18, 1, ALT),
}


def _key_event(kind, code, key, vk, modifiers, text="", location=0):
    event = {"type": kind, "code": code, "key": key, "windowsVirtualKeyCode": vk,
             "modifiers": modifiers}
    if location:
        event["location"] = location
    if text and kind == "keyDown":
        event["text"] = text
    return event


def key_press(code, key, vk, text, held=()):
    """The events of one key pressed while the modifier words in held are down."""
    events = []
    flags = 0
    for word in held:
        m_code, m_key, m_vk, m_location, m_flag = MODIFIERS[word]
        flags |= m_flag
        events.append(_key_event("rawKeyDown", m_code, m_key, m_vk, flags, location=m_location))
    # Ctrl or Alt with a key types no character in a browser.
    if flags & (CTRL | ALT):
        text = ""
    events.append(_key_event("keyDown" if text else "rawKeyDown", code, key, vk, flags, text))
    events.append(_key_event("keyUp", code, key, vk, flags))
    for word in reversed(held):
        m_code, m_key, m_vk, m_location, m_flag = MODIFIERS[word]
        flags &= ~m_flag
        events.append(_key_event("keyUp", m_code, m_key, m_vk, flags, location=m_location))
    return events


def character_press(char, held=()):
    code, shifted, vk = US_KEYS[char]
    held = list(held)
    if shifted and not any(MODIFIERS[w][4] == SHIFT for w in held):
        held.append("shift")
    shift = any(MODIFIERS[w][4] == SHIFT for w in held)
    if code.startswith("Key"):
        key = char.upper() if shift else char.lower()
    elif code == "Space":
        key = " "
    else:
        plain = next(c for c, (k, s, _) in US_KEYS.items() if k == code and not s)
        shifted_char = next(c for c, (k, s, _) in US_KEYS.items() if k == code and s)
        key = shifted_char if shift else plain
    return key_press(code, key, vk, key, held)


def line_events(line):
    """The DevTools events of one script line: a list of ("key", params) and ("mouse", (x, y,
    button)) steps, the mouse ones in screen pixels."""
    stripped = line.strip()
    if stripped.startswith('"') and stripped.endswith('"') and len(stripped) >= 2:
        steps = []
        for char in stripped[1:-1]:
            steps += [("key", e) for e in character_press(char)]
        return steps
    words = stripped.split()
    if words and words[0].lower() in ("click", "mouse"):
        x, y = int(words[1]), int(words[2])
        buttons = [w.lower() for w in words[3:]]
        return [(words[0].lower(), (x, y, buttons))]
    if len(stripped) == 1:
        return [("key", e) for e in character_press(stripped)]
    *mods, name = stripped.split("+") if "+" in stripped[:-1] else ([stripped])
    held = [m.lower() for m in mods]
    for word in held:
        if word not in MODIFIERS:
            raise ValueError(f"no such modifier in {line!r}")
    if len(name) == 1:
        return [("key", e) for e in character_press(name, held)]
    if name.lower() not in NAMED:
        raise ValueError(f"no such key in {line!r}")
    code, key, vk, text = NAMED[name.lower()]
    return [("key", e) for e in key_press(code, key, vk, text, held)]
