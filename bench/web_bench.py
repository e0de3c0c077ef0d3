#!/usr/bin/env python3
"""The web page's cost: its download (the .js and .wasm gzip'ed), the time from navigation to
its first drawn frame in headless Chromium, and the CPU its processes take while the editor is
idle, beside a blank page measured the same way.

  bench/web_bench.py SITE [ROUNDS]      (SITE: a site built by scripts/build-web; ROUNDS 15)

The first frame is timed inside the page: a script the browser runs before the page's own notes
performance.now() (counted from the navigation's start) at the first draw call on the canvas
#screen. Each round opens the page in a new browser context (no cache, no storage) of one
browser; the repeat visit reloads that tab (the HTTP cache and the compiled wasm may be kept).
"""

import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

from devtools import Browser  # noqa: E402
from harness import SiteServer  # noqa: E402

FIRST_DRAW = """
window.__firstDraw = null;
for (const name of ['putImageData', 'drawImage', 'fillRect']) {
  const original = CanvasRenderingContext2D.prototype[name];
  CanvasRenderingContext2D.prototype[name] = function (...args) {
    if (window.__firstDraw === null && this.canvas.id === 'screen')
      window.__firstDraw = performance.now();
    return original.apply(this, args);
  };
}
const bitmap = ImageBitmapRenderingContext.prototype.transferFromImageBitmap;
ImageBitmapRenderingContext.prototype.transferFromImageBitmap = function (...args) {
  if (window.__firstDraw === null && this.canvas.id === 'screen') window.__firstDraw = performance.now();
  return bitmap.apply(this, args);
};
"""


def sizes(site):
    rows = []
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if os.path.isfile(path) and name.endswith((".js", ".wasm", ".html")):
            with open(path, "rb") as f:
                data = f.read()
            rows.append((name, len(data), len(gzip.compress(data, compresslevel=9, mtime=0))))
    return rows


def first_frames(browser, url, rounds):
    first, repeat = [], []
    for _ in range(rounds):
        page = browser.new_page()
        page.call("Page.addScriptToEvaluateOnNewDocument", source=FIRST_DRAW)
        for times in (first, repeat):
            page.navigate(url)
            page.wait_for("window.zorvaStatus && zorvaStatus.frames > 0 && zorvaStatus.waiting", timeout=30)
            drawn = page.evaluate("window.__firstDraw")
            if drawn is None:
                raise SystemExit("the page drew its first frame without a 2D draw call on #screen")
            times.append(drawn)
        browser.call("Target.disposeBrowserContext", browserContextId=page.context)
    return first, repeat


def idle_cpu(url, seconds=10.0):
    """Per process type, the CPU share over `seconds` once the page (or a blank page) waits."""
    with Browser() as browser:
        page = browser.new_page()
        page.navigate(url)
        if url != "about:blank":
            page.wait_for("window.zorvaStatus && zorvaStatus.frames > 0 && zorvaStatus.waiting", timeout=30)
            frames = page.evaluate("zorvaStatus.frames")
        time.sleep(1.0)
        before = {(kind, pid): cpu for kind, pid, cpu in browser.process_cpu()}
        start = time.monotonic()
        time.sleep(seconds)
        after = browser.process_cpu()
        elapsed = time.monotonic() - start
        shares = {}
        for kind, pid, cpu in after:
            used = cpu - before.get((kind, pid), 0.0)
            shares[kind] = shares.get(kind, 0.0) + 100.0 * used / elapsed
        drawn = page.evaluate("zorvaStatus.frames") - frames if url != "about:blank" else 0
        return shares, drawn


def describe(times):
    return f"{statistics.median(times):.0f} ({min(times):.0f} .. {max(times):.0f})"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.strip().splitlines()[3].strip())
    site = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) == 3 else 15
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"no site at {site} (scripts/build-web {site})")

    print("| file | bytes | gzip -9 |\n|---|---|---|")
    download = 0
    for name, raw, packed in sizes(site):
        print(f"| {name} | {raw} | {packed} |")
        if name.endswith((".js", ".wasm")):
            download += packed
    print(f"\n.js + .wasm gzip'ed: {download} bytes = {download / 1024:.1f} KiB (goal: under 400 KB)\n")

    server = SiteServer(site)
    try:
        url = f"{server.url}index.html?seed=7"
        with Browser() as browser:
            chromium = browser.call("Browser.getVersion")["product"]
            first, repeat = first_frames(browser, url, rounds)
        print(f"{chromium}, {rounds} rounds; ms from navigation to the first draw on the canvas, "
              f"median (range):\n")
        print("| visit | ms |\n|---|---|")
        print(f"| first (new browser context) | {describe(first)} |")
        print(f"| repeat (reload) | {describe(repeat)} |")
        print()
        page_cpu, drawn = idle_cpu(url)
        blank_cpu, _ = idle_cpu("about:blank")
        print("CPU while idle over 10 s, % of one core per process type (frames drawn meanwhile: "
              f"{drawn}):\n")
        print("| processes | zorva page | blank page |\n|---|---|---|")
        for kind in sorted(set(page_cpu) | set(blank_cpu)):
            print(f"| {kind} | {page_cpu.get(kind, 0.0):.2f} | {blank_cpu.get(kind, 0.0):.2f} |")
        print(f"| all | {sum(page_cpu.values()):.2f} | {sum(blank_cpu.values()):.2f} |")
    finally:
        server.close()


if __name__ == "__main__":
    main()
