"""A small driver for headless Chromium over its DevTools protocol (Python's standard library only).

The browser talks on a pipe (--remote-debugging-pipe): JSON messages separated by NUL bytes,
read from its fd 3 and written to its fd 4. No port is opened, so runs in parallel never meet.
"""

import base64
import fcntl
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time


class DevToolsError(Exception):
    pass


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


def _high_fd(fd):
    """The descriptor moved to 10 or above (close-on-exec), so the child's 3 and 4 are free."""
    moved = fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10)
    os.close(fd)
    return moved


class Browser:
    """One Chromium process with a fresh profile; closed (and its profile removed) by close()."""

    def __init__(self, extra_args=(), chromium=None):
        chromium = chromium or find_chromium()
        if not chromium:
            raise DevToolsError("chromium is not installed (apt-get install chromium)")
        self.profile = tempfile.mkdtemp(prefix="zorva-chromium-")
        to_child_r, to_child_w = (_high_fd(fd) for fd in os.pipe())
        from_child_r, from_child_w = (_high_fd(fd) for fd in os.pipe())

        def child_fds():
            os.dup2(to_child_r, 3)
            os.dup2(from_child_w, 4)

        self.log_path = os.path.join(self.profile, "chromium.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                [chromium, "--headless=new", "--no-sandbox", "--disable-gpu",
                 "--remote-debugging-pipe", "--user-data-dir=" + self.profile,
                 "--no-first-run", "--no-default-browser-check", "--disable-extensions",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--mute-audio", *extra_args, "about:blank"],
                stdin=subprocess.DEVNULL, stdout=log, stderr=log, close_fds=False,
                preexec_fn=child_fds)
        os.close(to_child_r)
        os.close(from_child_w)
        self._out = to_child_w
        self._in = from_child_r
        self._lock = threading.Condition()
        self._next_id = 0
        self._replies = {}
        self._events = []
        self._closed = False
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.call("Browser.getVersion", timeout=30)

    def _read(self):
        buffer = b""
        while True:
            try:
                chunk = os.read(self._in, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                with self._lock:
                    self._closed = True
                    self._lock.notify_all()
                return
            buffer += chunk
            *messages, buffer = buffer.split(b"\0")
            with self._lock:
                for raw in messages:
                    message = json.loads(raw)
                    if "id" in message:
                        self._replies[message["id"]] = message
                    else:
                        self._events.append(message)
                self._lock.notify_all()

    def call(self, method, session=None, timeout=20, **params):
        with self._lock:
            self._next_id += 1
            ident = self._next_id
        message = {"id": ident, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        data = json.dumps(message).encode() + b"\0"
        while data:
            data = data[os.write(self._out, data):]
        deadline = time.monotonic() + timeout
        with self._lock:
            while ident not in self._replies:
                if self._closed:
                    raise DevToolsError(f"{method}: the browser went away ({self.log_tail()})")
                left = deadline - time.monotonic()
                if left <= 0:
                    raise DevToolsError(f"{method}: no answer in {timeout} s")
                self._lock.wait(left)
            reply = self._replies.pop(ident)
        if "error" in reply:
            raise DevToolsError(f"{method}: {reply['error'].get('message')} {reply['error'].get('data', '')}")
        return reply.get("result", {})

    def events(self, method=None, session=None, start=0):
        """The events seen so far (from index start), of one method and one session if given."""
        with self._lock:
            seen = self._events[start:]
        return [e for e in seen if (method is None or e["method"] == method)
                and (session is None or e.get("sessionId") == session)]

    def event_count(self):
        with self._lock:
            return len(self._events)

    def wait_event(self, method, session=None, start=0, timeout=20, where=lambda params: True):
        deadline = time.monotonic() + timeout
        with self._lock:
            while True:
                for event in self._events[start:]:
                    if event["method"] == method and (session is None or event.get("sessionId") == session) \
                            and where(event.get("params", {})):
                        return event["params"]
                left = deadline - time.monotonic()
                if left <= 0 or self._closed:
                    raise DevToolsError(f"no {method} event in {timeout} s")
                self._lock.wait(left)

    def log_tail(self):
        try:
            with open(self.log_path, "rb") as log:
                return log.read()[-2000:].decode(errors="replace")
        except OSError:
            return ""

    def process_cpu(self):
        """CPU seconds used so far by each of the browser's processes, by type."""
        return [(p["type"], p["id"], p["cpuTime"])
                for p in self.call("SystemInfo.getProcessInfo")["processInfo"]]

    def new_page(self):
        """A tab in a browser context of its own, so no two pages share storage."""
        context = self.call("Target.createBrowserContext", disposeOnDetach=True)["browserContextId"]
        target = self.call("Target.createTarget", url="about:blank", browserContextId=context)["targetId"]
        session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        return Page(self, session, target, context)

    def close(self):
        if self.process.poll() is None:
            try:
                self.call("Browser.close", timeout=5)
            except DevToolsError:
                pass
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        for fd in (self._out, self._in):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Page:
    def __init__(self, browser, session, target, context):
        self.browser = browser
        self.session = session
        self.target = target
        self.context = context
        self.call("Page.enable")
        self.call("Runtime.enable")

    def call(self, method, timeout=20, **params):
        return self.browser.call(method, session=self.session, timeout=timeout, **params)

    def events(self, method, start=0):
        return self.browser.events(method, session=self.session, start=start)

    def wait_event(self, method, start=0, timeout=20, where=lambda params: True):
        return self.browser.wait_event(method, session=self.session, start=start, timeout=timeout,
                                       where=where)

    def navigate(self, url, timeout=30):
        start = self.browser.event_count()
        result = self.call("Page.navigate", url=url)
        if result.get("errorText"):
            raise DevToolsError(f"navigating to {url}: {result['errorText']}")
        self.wait_event("Page.loadEventFired", start=start, timeout=timeout)

    def evaluate(self, expression, timeout=20):
        """The value of a JavaScript expression in the page (promises are awaited)."""
        result = self.call("Runtime.evaluate", timeout=timeout, expression=expression,
                           returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise DevToolsError(f"evaluating {expression[:80]!r}: {text}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=20, interval=0.02):
        """Polls until the expression is truthy in the page; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise DevToolsError(f"waited {timeout} s for {expression!r}")
            time.sleep(interval)

    def evaluate_bytes(self, expression, timeout=20):
        """The bytes of a Uint8Array (or a promise of one) computed by the expression."""
        text = self.evaluate(f"""(async () => {{
            const bytes = await ({expression});
            let s = '';
            for (let i = 0; i < bytes.length; i += 0x8000)
              s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            return btoa(s);
        }})()""", timeout=timeout)
        return base64.b64decode(text)

    def exceptions(self, start=0):
        """Uncaught exceptions and console errors of the page, as text."""
        found = []
        for e in self.events("Runtime.exceptionThrown", start):
            details = e["params"]["exceptionDetails"]
            found.append(details.get("exception", {}).get("description") or details.get("text"))
        for e in self.events("Runtime.consoleAPICalled", start):
            if e["params"]["type"] == "error":
                found.append(" ".join(str(a.get("value", a.get("description", "")))
                                      for a in e["params"]["args"]))
        return found
