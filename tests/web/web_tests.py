#!/usr/bin/env python3
"""The zorva web page in a real headless Chromium, against the desktop zorva's script mode.

  web_tests.py --site DIR --zorva PATH [--keep DIR] [unittest arguments, e.g. a class name]

DIR is a built site (scripts/build-web DIR), PATH the desktop zorva. Screens are read from the
canvas's backing store through the window's layout (a canvas row shows the screen row under
its centre, a column screen column c / scale) and compared pixel for pixel; files are compared
byte for byte. --keep names a directory for the screens of a failed comparison.
"""

import argparse
import os
import shutil
import sys
import tempfile
import time
import unittest

# Nothing is written into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from devtools import Browser  # noqa: E402
from input_events import key_press, line_events  # noqa: E402
from harness import ScriptRun, SiteServer, ZorvaPage, keep_screens, wait_until  # noqa: E402
from pictures import differences, png_chunk, read_png, with_mouse_cross  # noqa: E402

options = None
server = None
browser = None
SEED = 7


def setUpModule():
    global server, browser
    server = SiteServer(options.site)
    browser = Browser()


def tearDownModule():
    browser.close()
    server.close()


def page_url(query=""):
    return f"{server.url}index.html?seed={SEED}{query}"


class PageCase(unittest.TestCase):
    """Each test opens pages in browser contexts of their own: no storage is shared."""

    def setUp(self):
        self.pages, self.runs = [], []
        self.temporary = tempfile.mkdtemp(prefix="zorva-web-")

    def tearDown(self):
        for page in self.pages:
            page.close()
        for run in self.runs:
            run.close()
        shutil.rmtree(self.temporary, ignore_errors=True)

    def open_page(self, query="", **size):
        page = ZorvaPage(browser, page_url(query), **size)
        self.pages.append(page)
        return page

    def script(self, lines, files=()):
        run = ScriptRun(options.zorva, lines, SEED, files)
        self.runs.append(run)
        return run

    def assertSameScreen(self, page, run, what, expected=None):
        """The page's canvas ends on the script's screen, or on expected (it may still be
        drawing the last frame when the editor is already waiting, so it gets a moment)."""
        result = {}
        expected = expected or run.rows

        def same():
            screen, disagreeing = page.screen()
            count, first = differences(screen, expected)
            result.update(screen=screen, disagreeing=disagreeing, count=count, first=first)
            return not disagreeing and count == 0

        if wait_until(same, timeout=3):
            return
        name = what.replace(" ", "-")
        kept = keep_screens(options.keep, name, result["screen"], expected)
        if result["disagreeing"]:
            self.fail(f"{what}: canvas pixels of one screen pixel differ (column, row, colour, "
                      f"the screen pixel's): {result['disagreeing']}{kept}")
        self.fail(f"{what}: {result['count']} screen pixels differ from script mode's, first "
                  f"(x, y, page, script): {result['first']}{kept}")

    def assertStoredFiles(self, page, names, what):
        """The page lists these files once they are stored, which may take a moment after the
        editor's save has returned."""
        wait_until(lambda: sorted(page.status()["files"]) == sorted(names))
        self.assertEqual(sorted(page.status()["files"]), sorted(names), what)

    def assertNoPageErrors(self, page):
        self.assertEqual(page.page.exceptions(), [], "the page threw or logged errors")


class PageLoads(PageCase):
    def test_page_offers_the_screen_the_status_and_the_files(self):
        page = self.open_page()
        self.assertNoPageErrors(page)
        status = page.status()
        self.assertGreater(status["frames"], 0)
        self.assertTrue(status["waiting"], "a fresh editor waits for a key")
        self.assertEqual(status["files"], [], "a first visit stores no files")
        layout = page.layout()
        self.assertEqual(layout["tag"], "CANVAS")
        self.assertGreaterEqual(layout["scale"], 1)
        self.assertIn(layout["square"], ("true", "false"), "data-square")
        shape = 200 if layout["square"] == "true" else 240
        self.assertEqual((layout["width"], layout["height"]), (320 * layout["scale"], shape * layout["scale"]),
                         "the canvas's backing store is the layout's size")
        upload = page.page.evaluate("(() => { const u = document.getElementById('upload');"
                                    " return u && [u.type, u.multiple]; })()")
        self.assertEqual(upload, ["file", True], "<input type=file id=upload multiple>")
        self.assertEqual(page.page.evaluate("document.getElementById('files')?.tagName"), "UL")
        # Idle means idle: no frame is drawn while nothing happens.
        frames = page.status()["frames"]
        time.sleep(0.5)
        self.assertEqual(page.status()["frames"], frames, "frames drawn while the editor waits")


class FirstScreen(PageCase):
    # Window sizes that give different whole scales, in the 4:3 shape and with square pixels
    # (the page's ?square, the desktop's --square-pixels).
    SIZES = [(800, 600, ""), (1400, 1150, ""), (500, 400, ""), (800, 600, "&square=1"),
             (1400, 1150, "&square=1")]

    def test_first_screen_is_script_modes(self):
        # Script mode's screenshot never shows the mouse cross (the script ends where the
        # editor would read the mouse to draw it); a page draws it where the mouse starts, at
        # the screen's centre as a mouse driver's reset puts it.
        run = self.script([])
        first = with_mouse_cross(run.rows, 160, 100)
        for width, height, query in self.SIZES:
            with self.subTest(size=f"{width}x{height}{query}"):
                page = self.open_page(query, width=width, height=height)
                layout = page.layout()
                self.assertEqual(layout["square"], "true" if query else "false")
                self.assertSameScreen(page, run, f"first screen at {width}x{height}{query} "
                                      f"(scale {layout['scale']})", first)
                self.assertNoPageErrors(page)


# The keys of the window's test that a browser can send (no lock states), then a random block
# (the same under one seed), the palette editor, and a save. Every sequence that is compared
# with script mode ends in the quit question (Esc), where the editor draws no mouse cross: in
# script mode the cross is never on the screenshot.
TYPED = ["Right", "Right", "Shift+Right", "Down", "x", "RShift+Right", "Alt+1", "l", "Alt+4",
         "Ctrl+Left", "k", "Right", "b", "Shift+F7", "F5", "Down", "Right", "Down", "Right",
         "Down", "Right", "Alt+F5", "Ctrl+h", "Tab", "1", "Enter", "Ctrl+v", "Ctrl+z", "Ctrl+z",
         "Ctrl+y", "Home", "Shift+End", "F2", "F2", "@", "F4", '"PIC.SPR"',
         "Enter", "Esc"]


class TypedKeys(PageCase):
    def test_keys_give_script_modes_screen_and_files(self):
        start = self.script(["Esc"])
        run = self.script(TYPED)
        self.assertNotEqual(run.rows, start.rows, "the keys change the screen")
        self.assertIn("PIC.SPR", run.files(), "script mode saved the picture")
        page = self.open_page()
        page.type_lines(TYPED)
        self.assertSameScreen(page, run, "screen after typed keys")
        self.assertNoPageErrors(page)
        self.assertStoredFiles(page, run.files(), "the files saved")
        self.assertEqual(sorted(page.download_links()), run.files(), "a download link per file")
        for name in run.files():
            with self.subTest(file=name):
                self.assertEqual(page.stored_file(name), run.file(name), f"{name}'s bytes")

        # The files stay for the next visit to the page (the same browser profile).
        page.page.navigate(page.url)
        page.wait_ready()
        self.assertStoredFiles(page, run.files(), "the files after a reload")
        self.assertEqual(page.stored_file("PIC.SPR"), run.file("PIC.SPR"), "PIC.SPR after a reload")


# Left clicks on the palette pick the foreground colour and on the picture put dots; right
# clicks pick the background colour from the palette and from the picture; a left drag paints
# a line without gaps.
CLICKS = ["click 300 60 left", "click 10 10 left", "click 285 130 right", "click 40 20 left",
          "mouse 20 40 left", "mouse 60 45 left", "mouse 100 90 left", "mouse 100 90",
          "click 10 10 right", "Right", "Space", "click 294 30 left", "mouse 120 30 left",
          "mouse 30 100 left", "mouse 30 100", "Esc"]


class Clicks(PageCase):
    def test_clicks_and_drags_give_script_modes_screen(self):
        start = self.script(["Esc"])
        run = self.script(CLICKS)
        self.assertNotEqual(run.rows, start.rows, "the clicks change the screen")
        page = self.open_page()
        page.type_lines(CLICKS)
        self.assertSameScreen(page, run, "screen after clicks")
        self.assertNoPageErrors(page)
        # A right click is the editor's, not the browser's context menu.
        menus = page.context_menus()
        self.assertTrue(menus, "right clicks opened no context menu event")
        self.assertTrue(all(menus), f"context menus left to the browser: {menus}")

    def test_clicks_at_other_scales_and_shapes(self):
        lines = CLICKS[:8] + ["Esc"]
        run = self.script(lines)
        for width, height, query in [(1400, 1150, ""), (500, 400, ""), (1400, 1150, "&square=1")]:
            with self.subTest(size=f"{width}x{height}{query}"):
                page = self.open_page(query, width=width, height=height)
                page.type_lines(lines)
                self.assertSameScreen(page, run, f"screen after clicks at {width}x{height}{query} "
                                      f"(scale {page.layout()['scale']})")


# The files to upload, made by the desktop zorva: a picture of random colours saved as a
# picture and as a PNG, and a palette with a ramp.
MAKE_FILES = ["F5", "Down", "Right", "Down", "Right", "Down", "Right", "Alt+F5",
              "F4", '"UP.SPR"', "Enter",
              "F4", *["Backspace"] * 6, '"UP.PNG"', "Enter",
              "Tab", "1", "Enter", "Shift+F10", '"UP.PAL"', "Enter"]

# (uploaded file, keys that load it)
UPLOADS = [
    ("UP.SPR", ["Right", "Right", "Down", "F3", '"UP.SPR"', "Enter", "Esc"]),
    # A name typed in another case finds the file, as on the desktop.
    ("UP.SPR", ["F3", '"Up.Spr"', "Enter", "Esc"]),
    ("UP.PAL", ["Shift+F9", '"UP.PAL"', "Enter", "Esc"]),
    ("UP.SPR", ["Ctrl+F3", '"UP.SPR"', "Enter", "Alt+F3", '"UP.SPR"', "Enter", "Esc"]),
]
PNG_UPLOADS = [
    ("UP.PNG", ["Right", "Down", "Down", "F3", '"UP.PNG"', "Enter", "Esc"]),
    ("UP.PNG", ["Down", "F3", '"up.png"', "Enter", "Esc"]),
]


class Files(PageCase):
    def made_files(self):
        maker = self.script(MAKE_FILES)
        for name in ("UP.SPR", "UP.PNG", "UP.PAL"):
            self.assertIn(name, maker.files())
        return maker

    def test_uploaded_files_load_as_on_the_desktop(self):
        self.check_uploads(UPLOADS)

    def test_uploaded_png_loads_as_on_the_desktop(self):
        self.check_uploads(PNG_UPLOADS)

    def test_saved_png_holds_the_desktops_picture(self):
        # The page's PNG writer is its own, not libpng: the same header, palette and rows in
        # other compressed bytes.
        maker = self.made_files()
        page = self.open_page()
        page.type_lines(MAKE_FILES)
        self.assertStoredFiles(page, maker.files(), "the files saved")
        saved = os.path.join(self.temporary, "page.png")
        with open(saved, "wb") as f:
            f.write(page.stored_file("UP.PNG"))
        desktop = os.path.join(maker.directory, "UP.PNG")
        for kind in (b"IHDR", b"PLTE"):
            with self.subTest(chunk=kind):
                self.assertEqual(png_chunk(page.stored_file("UP.PNG"), kind),
                                 png_chunk(maker.file("UP.PNG"), kind))
        self.assertEqual(read_png(saved), read_png(desktop), "UP.PNG's rows")

    def check_uploads(self, uploads):
        maker = self.made_files()
        start = self.script(["Esc"])
        for name, keys in uploads:
            with self.subTest(file=name, keys=" ".join(keys)):
                source = os.path.join(maker.directory, name)
                run = self.script(keys, files=[source])
                self.assertNotEqual(run.rows, start.rows, "loading changes the screen")
                page = self.open_page()
                page.upload([source])
                self.assertTrue(wait_until(lambda: name in page.status()["files"]),
                                f"{name} is not among the stored files: {page.status()['files']}")
                self.assertEqual(page.stored_file(name), maker.file(name), "the stored bytes")
                page.type_lines(keys)
                self.assertSameScreen(page, run, f"screen after loading uploaded {name}")
                self.assertNoPageErrors(page)

    def test_several_files_in_one_upload(self):
        maker = self.made_files()
        page = self.open_page()
        names = ["UP.SPR", "UP.PNG", "UP.PAL"]
        page.upload([os.path.join(maker.directory, n) for n in names])
        self.assertTrue(wait_until(lambda: set(names) <= set(page.status()["files"])),
                        f"stored after uploading three: {page.status()['files']}")

    def test_default_palette_is_used_at_start(self):
        maker = self.made_files()
        palette = os.path.join(self.temporary, "DEFAULT.PAL")
        with open(palette, "wb") as f:
            f.write(maker.file("UP.PAL"))
        run = self.script(["Esc"], files=[palette])
        self.assertNotEqual(run.rows, self.script(["Esc"]).rows, "DEFAULT.PAL changes the screen")
        page = self.open_page()
        page.upload([palette])
        self.assertTrue(wait_until(lambda: "DEFAULT.PAL" in page.status()["files"]))
        page.page.navigate(page.url)
        page.wait_ready()
        page.type_lines(["Esc"])
        self.assertSameScreen(page, run, "screen with DEFAULT.PAL")

    def test_saved_files_download_with_the_desktops_bytes(self):
        # A picture with its Pascal source, one with its C source, and a palette.
        keys = MAKE_FILES[:11] + ["Shift+F4", *["Backspace"] * 6, '"C.SPR"', "Enter",
                                  "Shift+F10", '"SAVED.PAL"', "Enter"]
        run = self.script(keys)
        page = self.open_page()
        page.type_lines(keys)
        self.assertStoredFiles(page, run.files(), "the files saved")
        downloads = os.path.join(self.temporary, "downloads")
        os.makedirs(downloads)
        browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads,
                     browserContextId=page.page.context, eventsEnabled=True)
        for name in run.files():
            with self.subTest(file=name):
                start = browser.event_count()
                # A real click on the link, as a user downloads it.
                x, y = page.page.evaluate(f"""(() => {{
                    const link = [...document.querySelectorAll('#files a[download]')]
                        .find(a => a.getAttribute('download') === {name!r});
                    link.scrollIntoView();
                    const r = link.getBoundingClientRect();
                    return [r.left + r.width / 2, r.top + r.height / 2];
                }})()""")
                for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
                    page.page.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                                   buttons=1 if kind == "mousePressed" else 0, clickCount=1)
                begin = browser.wait_event("Browser.downloadWillBegin", start=start)
                self.assertEqual(begin["suggestedFilename"], name, "the download's name")
                done = browser.wait_event("Browser.downloadProgress", start=start,
                                          where=lambda p: p["guid"] == begin["guid"]
                                          and p["state"] in ("completed", "canceled"))
                self.assertEqual(done["state"], "completed")
                with open(os.path.join(downloads, name), "rb") as f:
                    self.assertEqual(f.read(), run.file(name), f"downloaded {name}'s bytes")


# Keys of the editor that the browser would take for itself, each with what it does there.
BROWSER_SHORTCUTS = [
    ("F1", "help"), ("F3", "find next"), ("F5", "reload"), ("F6", "address bar"),
    ("F7", "caret browsing"), ("F10", "menu"), ("Shift+F3", "find previous"),
    ("Shift+F5", "reload"), ("Shift+F10", "context menu"), ("Ctrl+F1", ""), ("Ctrl+F4", "close tab"),
    ("Ctrl+F5", "hard reload"), ("Alt+F1", ""), ("Alt+F3", ""), ("Alt+F5", ""), ("Alt+F9", ""),
    ("Alt+F10", ""), ("Tab", "next field"), ("Shift+Tab", "previous field"),
    ("Backspace", "back"), ("Space", "scroll"), ("Up", "scroll"), ("Down", "scroll"),
    ("Left", "scroll"), ("Right", "scroll"), ("PgUp", "scroll"), ("PgDn", "scroll"),
    ("Home", "scroll"), ("End", "scroll"), ("Ctrl+Home", "scroll"), ("Ctrl+End", "scroll"),
    ("Ctrl+Left", "word left"), ("Ctrl+h", "history"), ("Ctrl+v", "paste"),
    ("Ctrl+u", "view source"), ("Ctrl+d", "bookmark"), ("Ctrl+l", "address bar"),
    ("Ctrl+r", "reload"), ("Ctrl+z", "undo"), ("Ctrl+y", "redo/history"), ("Ctrl+i", "page info"),
    ("Ctrl+Shift+z", "redo"), ("Alt+1", "first tab"), ("Alt+9", "last tab"),
    ("Alt+0", ""), ("Alt+minus", ""), ("Alt+x", ""), ("Alt+c", ""), ("Alt+h", "help menu"),
    ("Alt+v", "view menu"), ("Alt+p", ""), ("/", "quick find"),
    ("Shift+F9", ""), ("Ctrl+F8", ""), ("Shift+F4", ""),
]


class BrowserShortcuts(PageCase):
    def test_the_editors_keys_are_kept_from_the_browser(self):
        page = self.open_page()
        for line, action in BROWSER_SHORTCUTS:
            with self.subTest(key=line, browser_action=action):
                before = len(page.keydowns())
                page.type_lines([line])
                # Each press of the key itself (not its modifiers) must have had its default
                # action prevented.
                pressed = [k for k in page.keydowns()[before:]
                           if k[1] not in ("Shift", "Control", "Alt")]
                self.assertEqual(len(pressed), 1, f"{line} reached the page once: {pressed}")
                self.assertTrue(pressed[0][3], f"{line} ({action}) was left to the browser")
        self.assertNoPageErrors(page)

    def test_releases_that_open_a_menu_are_kept_too(self):
        # A browser opens its menu bar when Alt or F10 is let go: the release is the editor's.
        page = self.open_page()
        for name, events in [("Alt", key_press("AltLeft", "Alt", 18, "")),
                             ("F10", key_press("F10", "F10", 121, "")),
                             ("Alt+F10", [params for _, params in line_events("Alt+F10")])]:
            with self.subTest(key=name):
                before = len(page.keydowns("keyups"))
                page.press(events)
                released = page.keydowns("keyups")[before:]
                self.assertTrue(released, f"no release of {name} reached the page")
                self.assertTrue(all(k[3] for k in released), f"releases of {name} left to the browser: {released}")


def main():
    global options
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--zorva", required=True)
    parser.add_argument("--keep", default="")
    options, rest = parser.parse_known_args()
    options.site, options.zorva = os.path.abspath(options.site), os.path.abspath(options.zorva)
    if not os.path.isfile(os.path.join(options.site, "index.html")):
        sys.exit(f"no site at {options.site} (build it with scripts/build-web {options.site})")
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
