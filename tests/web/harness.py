"""What the web tests share: the site served on 127.0.0.1, the zorva page driven through
DevTools, and the desktop zorva's script mode to compare it with."""

import functools
import http.server
import os
import shutil
import subprocess
import tempfile
import threading
import time

from devtools import DevToolsError
from input_events import line_events
from pictures import canvas_to_screen, first_picture_row, read_png, write_png


class SiteServer:
    """The site's directory over HTTP on 127.0.0.1 and a free port, in a thread."""

    def __init__(self, directory):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript"}

            def log_message(self, *args):
                pass

        handler = functools.partial(Quiet, directory=directory)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


# Records every key event and context menu the page sees, as the event object itself: whatever
# the page's own listeners do (stopPropagation too), event.defaultPrevented can be read once it
# is handled.
EVENT_RECORDER = """
window.__keydowns = [];
window.__keyups = [];
window.__contextmenus = [];
window.addEventListener('keydown', e => window.__keydowns.push(e), true);
window.addEventListener('keyup', e => window.__keyups.push(e), true);
window.addEventListener('contextmenu', e => window.__contextmenus.push(e), true);
"""


class ZorvaPage:
    """The zorva page in a tab of its own browser context."""

    def __init__(self, browser, url, width=800, height=600):
        self.browser = browser
        self.page = browser.new_page()
        self.url = url
        self.page.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                       deviceScaleFactor=1, mobile=False)
        self.page.call("Emulation.setFocusEmulationEnabled", enabled=True)
        self.page.call("Page.addScriptToEvaluateOnNewDocument", source=EVENT_RECORDER)
        self.buttons = []
        self.page.navigate(url)
        self.wait_ready()

    def close(self):
        try:
            self.browser.call("Target.disposeBrowserContext", browserContextId=self.page.context)
        except DevToolsError:
            pass

    def status(self):
        return self.page.evaluate("window.zorvaStatus && {frames: zorvaStatus.frames, "
                                  "waiting: zorvaStatus.waiting, files: [...zorvaStatus.files]}")

    def wait_ready(self, timeout=30):
        """Until the editor has drawn and waits for input."""
        try:
            self.page.wait_for("window.zorvaStatus && zorvaStatus.frames > 0 && zorvaStatus.waiting",
                               timeout=timeout)
        except DevToolsError as e:
            raise DevToolsError(f"{e}; status {self.status()}; page errors {self.page.exceptions()}")
        self.page.evaluate("document.getElementById('screen').focus()")

    def wait_idle(self, timeout=20):
        self.page.wait_for("zorvaStatus.waiting", timeout=timeout)

    def layout(self):
        return self.page.evaluate("""(() => {
            const c = document.getElementById('screen');
            return {width: c.width, height: c.height, scale: Number(c.dataset.scale),
                    square: c.dataset.square, tag: c.tagName};
        })()""")

    def canvas_pixels(self):
        """(width, height, RGBA bytes) of the canvas's backing store."""
        layout = self.layout()
        rgba = self.page.evaluate_bytes("""(() => {
            const c = document.getElementById('screen');
            const copy = document.createElement('canvas');
            copy.width = c.width; copy.height = c.height;
            const ctx = copy.getContext('2d');
            ctx.drawImage(c, 0, 0);
            return new Uint8Array(ctx.getImageData(0, 0, c.width, c.height).data.buffer);
        })()""")
        return layout["width"], layout["height"], rgba

    def screen(self):
        """The 320x200 screen the canvas shows and the canvas pixels that contradict it."""
        layout = self.layout()
        width, height, rgba = self.canvas_pixels()
        return canvas_to_screen(width, height, rgba, layout["scale"])

    def client_point(self, x, y):
        """The page coordinates of the middle of screen pixel (x, y) on the canvas."""
        layout = self.layout()
        rect = self.page.evaluate("(() => { const r = document.getElementById('screen')"
                                  ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
        column = x * layout["scale"] + layout["scale"] / 2
        top, bottom = first_picture_row(y, layout["height"]), first_picture_row(y + 1, layout["height"])
        row = (top + bottom) / 2
        return (rect[0] + column * rect[2] / layout["width"], rect[1] + row * rect[3] / layout["height"])

    def _mouse(self, kind, x, y, button="none", click_count=0):
        mask = (1 if "left" in self.buttons else 0) | (2 if "right" in self.buttons else 0)
        self.page.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                       buttons=mask, clickCount=click_count)

    def _mouse_step(self, kind, x, y, buttons):
        px, py = self.client_point(x, y)
        if kind == "click":
            button = buttons[0] if buttons else "left"
            self._mouse("mouseMoved", px, py)
            self.wait_idle()
            self.buttons = [button]
            self._mouse("mousePressed", px, py, button, 1)
            self.wait_idle()
            self.buttons = []
            self._mouse("mouseReleased", px, py, button, 1)
            return
        self._mouse("mouseMoved", px, py)
        for button in ("left", "right"):
            if button in buttons and button not in self.buttons:
                self.buttons.append(button)
                self._mouse("mousePressed", px, py, button, 1)
            elif button not in buttons and button in self.buttons:
                self.buttons.remove(button)
                self._mouse("mouseReleased", px, py, button, 1)

    def type_lines(self, lines):
        """Sends script lines as real input, waiting for the editor after each pass of the mouse
        (a hand is slower than the editor, so it sees every place the pointer went)."""
        for line in lines:
            for kind, params in line_events(line):
                if kind == "key":
                    self.page.call("Input.dispatchKeyEvent", **params)
                else:
                    self._mouse_step(kind, *params)
                    self.wait_idle()
        self.wait_idle()

    def keydowns(self, kind="keydowns"):
        """[code, key, modifiers (alt ctrl shift), defaultPrevented] of each keydown seen (or
        each keyup, kind "keyups")."""
        return self.page.evaluate(f"window.__{kind}.map(e => [e.code, e.key, "
                                  "(e.altKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.shiftKey ? 8 : 0), "
                                  "e.defaultPrevented])")

    def press(self, events):
        """Raw key events (input_events.key_press), then the editor's answer."""
        for event in events:
            self.page.call("Input.dispatchKeyEvent", **event)
        self.wait_idle()

    def context_menus(self):
        """defaultPrevented of each context menu event seen."""
        return self.page.evaluate("window.__contextmenus.map(e => e.defaultPrevented)")

    def stored_file(self, name):
        """The bytes behind the page's download link of a stored file."""
        return self.page.evaluate_bytes(f"""(async () => {{
            const link = [...document.querySelectorAll('#files a[download]')]
                .find(a => a.getAttribute('download') === {name!r} || a.textContent.trim() === {name!r});
            if (!link) throw new Error('no download link for ' + {name!r});
            const response = await fetch(link.href);
            return new Uint8Array(await response.arrayBuffer());
        }})()""")

    def download_links(self):
        return self.page.evaluate("[...document.querySelectorAll('#files a[download]')]"
                                  ".map(a => a.getAttribute('download'))")

    def upload(self, paths):
        root = self.page.call("DOM.getDocument", depth=0)["root"]["nodeId"]
        node = self.page.call("DOM.querySelector", nodeId=root, selector="#upload")["nodeId"]
        if not node:
            raise DevToolsError("the page has no #upload")
        self.page.call("DOM.setFileInputFiles", files=[os.path.abspath(p) for p in paths], nodeId=node)


class ScriptRun:
    """The desktop zorva in script mode, in a directory of its own."""

    def __init__(self, zorva, lines, seed, files=()):
        self.directory = tempfile.mkdtemp(prefix="zorva-script-")
        for path in files:
            shutil.copy(path, self.directory)
        script = os.path.join(self.directory, "..", os.path.basename(self.directory) + ".txt")
        self.script = os.path.abspath(script)
        with open(self.script, "w") as f:
            f.write("".join(line + "\n" for line in lines) or "# nothing\n")
        self.screenshot = self.script[:-4] + ".png"
        try:
            run = subprocess.run([zorva, "--seed", str(seed), "--script", self.script,
                                  "--screenshot", self.screenshot],
                                 cwd=self.directory, capture_output=True, timeout=60)
            if run.returncode != 0:
                raise RuntimeError(f"script mode failed ({run.returncode}): "
                                   f"{run.stderr.decode(errors='replace')}")
            _, _, self.rows = read_png(self.screenshot)
        except BaseException:
            self.close()
            raise

    def files(self):
        return sorted(os.listdir(self.directory))

    def file(self, name):
        with open(os.path.join(self.directory, name), "rb") as f:
            return f.read()

    def close(self):
        shutil.rmtree(self.directory, ignore_errors=True)
        for path in (self.script, self.screenshot):
            if os.path.exists(path):
                os.remove(path)


def keep_screens(directory, name, page_screen, script_rows):
    """Both screens as PNGs where a failed comparison can be looked at."""
    if not directory:
        return ""
    os.makedirs(directory, exist_ok=True)
    blank = (255, 0, 255)
    write_png(os.path.join(directory, name + "-page.png"), 320, 200,
              [[p or blank for p in row] for row in page_screen])
    write_png(os.path.join(directory, name + "-script.png"), 320, 200, script_rows)
    return f" (both screens kept in {directory}/{name}-*.png)"


def wait_until(predicate, timeout=10, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(interval)
