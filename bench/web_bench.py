#!/usr/bin/env python3
"""The web page's cost: its download (the .js and .wasm gzip'ed), the time from navigation to
its first drawn frame in headless Chromium, and the CPU its processes take while the editor is
idle, beside a blank page measured the same way (in turns, three times each).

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

# Nothing is written into the source tree.
sys.dont_write_bytecode = True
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


# Where the time went, from the page's own timeline: when each file had arrived, and when the
# document's scripts had run.
MILESTONES = """(() => {
    const at = {};
    for (const r of performance.getEntriesByType('resource'))
        at[r.name.split('/').pop()] = r.responseEnd;
    const nav = performance.getEntriesByType('navigation')[0];
    return {html: nav.responseEnd, js: at["zorva.js"], wasm: at["zorva.wasm"],
            drawn: window.__firstDraw};
})()"""


def first_frames(browser, url, rounds):
    """The milestones of each round's first visit (a new context) and of its repeat (a reload)."""
    first, repeat = [], []
    for _ in range(rounds):
        page = browser.new_page()
        page.call("Page.addScriptToEvaluateOnNewDocument", source=FIRST_DRAW)
        for visits in (first, repeat):
            page.navigate(url)
            page.wait_for("window.zorvaStatus && zorvaStatus.frames > 0 && zorvaStatus.waiting", timeout=30)
            milestones = page.evaluate(MILESTONES)
            if milestones["drawn"] is None:
                raise SystemExit("the page drew its first frame without a 2D draw call on #screen")
            visits.append(milestones)
        browser.call("Target.disposeBrowserContext", browserContextId=page.context)
    return first, repeat


def thread_times(pids):
    """Nanoseconds on a CPU so far of each thread of the processes, {(pid, tid): ns}, from
    /proc/PID/task/TID/schedstat (the clock-tick counts of /proc/PID/stat are too coarse for
    an idle page)."""
    times = {}
    for pid in pids:
        try:
            tids = os.listdir(f"/proc/{pid}/task")
        except OSError:
            continue
        for tid in tids:
            try:
                with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                    times[(pid, tid)] = int(f.read().split()[0])
            except (OSError, ValueError, IndexError):
                pass
    return times


def page_metrics(page):
    return {m["name"]: m["value"] for m in page.call("Performance.getMetrics")["metrics"]}


def idle_cpu(url, seconds=10.0):
    """Per process type, the CPU share over `seconds` once the page (or a blank page) waits,
    the frames the page drew meanwhile, and the milliseconds its renderer spent in tasks and
    in scripts (the browser's own count, for this page alone). Only processes there from start to end count: the
    browser starts a spare renderer in the background after a navigation, whose start-up is
    no page's idling."""
    with Browser() as browser:
        page = browser.new_page()
        page.call("Performance.enable")
        page.navigate(url)
        frames = None
        if "index.html" in url:
            page.wait_for("window.zorvaStatus && zorvaStatus.frames > 0 && zorvaStatus.waiting", timeout=30)
            frames = page.evaluate("zorvaStatus.frames")
        time.sleep(3.0)
        kinds = {pid: kind for kind, pid, _ in browser.process_cpu()}
        kinds[browser.process.pid] = "browser"
        before, metrics = thread_times(kinds), page_metrics(page)
        start = time.monotonic()
        time.sleep(seconds)
        after, metrics_after = thread_times(kinds), page_metrics(page)
        elapsed = time.monotonic() - start
        busy = {k: 1000 * (metrics_after[k] - metrics[k]) for k in ("TaskDuration", "ScriptDuration")}
        shares = {}
        for (pid, tid), ns in after.items():
            used = ns - before.get((pid, tid), 0)
            kind = kinds[pid]
            shares[kind] = shares.get(kind, 0.0) + 100.0 * used / 1e9 / elapsed
        drawn = page.evaluate("zorvaStatus.frames") - frames if frames is not None else 0
        return shares, drawn, busy


def describe(times):
    times = [t for t in times if t is not None]
    if not times:
        return "-"
    return f"{statistics.median(times):.0f} ({min(times):.0f} .. {max(times):.0f})"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: bench/web_bench.py SITE [ROUNDS]")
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
        print(f"{chromium}, {rounds} rounds; ms from navigation, median (range): the first draw on "
              "the canvas, and before it when index.html, zorva.js and zorva.wasm had arrived:\n")
        print("| visit | first frame | index.html | zorva.js | zorva.wasm |\n|---|---|---|---|---|")
        for name, visits in (("first (new browser context)", first), ("repeat (reload)", repeat)):
            cells = [describe([v[k] for v in visits]) for k in ("drawn", "html", "js", "wasm")]
            print(f"| {name} | " + " | ".join(cells) + " |")
        print()
        # The page, the site's manual (a page without scripts from the same server) and a
        # blank page in turns, three times each.
        others = [("zorva page", url), ("manual.html", f"{server.url}manual.html"),
                  ("about:blank", "about:blank")]
        runs, busy, drawn = {name: [] for name, _ in others}, {name: [] for name, _ in others}, 0
        for _ in range(3):
            for name, address in others:
                shares, frames, page_busy = idle_cpu(address)
                runs[name].append(shares)
                busy[name].append(page_busy)
                drawn += frames
        print("CPU while idle over 10 s, % of one core per process type, median (range) of 3 runs "
              f"(frames the page drew meanwhile: {drawn}):\n")
        print("| processes | " + " | ".join(name for name, _ in others) + " |\n|---|---|---|---|")
        kinds = sorted({k for name in runs for run in runs[name] for k in run})
        for kind in kinds + ["all"]:
            def figures(name):
                values = [sum(run.values()) if kind == "all" else run.get(kind, 0.0) for run in runs[name]]
                return f"{statistics.median(values):.2f} ({min(values):.2f} .. {max(values):.2f})"
            print(f"| {kind} | " + " | ".join(figures(name) for name, _ in others) + " |")
        for metric, label in (("TaskDuration", "ms in the page's tasks"), ("ScriptDuration", "ms in its scripts")):
            cells = [describe([b[metric] for b in busy[name]]) for name, _ in others]
            print(f"| {label} | " + " | ".join(cells) + " |")
    finally:
        server.close()


if __name__ == "__main__":
    main()
