"""A small client of Chromium's DevTools protocol for the browser end-to-end case: starts the
distribution's headless Chromium on a new, empty profile, serves a folder on 127.0.0.1, and drives a
page with real input events (the browser's own mouse, touch and key events, as a person's would be),
reading its console and taking its screenshots."""

import base64
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    # The test's output is the game's, not the server's.
    def log_message(self, *args):
        pass


def serve(folder):
    """Serves `folder` on a free port of 127.0.0.1 from a thread; returns the server."""
    handler = lambda *args: QuietHandler(*args, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Browser:
    """Headless Chromium with a profile of its own, removed when it closes. `languages` are the
    browser's languages in the order its user prefers them ("de-DE,de"), as its settings would have
    them; the pages read them as navigator.languages."""

    def __init__(self, languages=None):
        self.profile = tempfile.mkdtemp(prefix="skyfling-chromium-")
        flags = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--user-data-dir=" + self.profile, "--remote-debugging-port=0",
                 "--autoplay-policy=user-gesture-required", "about:blank"]
        if languages:
            # Headless Chromium takes no language from --lang or the environment, only from this.
            flags.insert(0, "--accept-lang=" + languages)
        # Its sandbox cannot start as root; anyone else keeps it.
        if os.geteuid() == 0:
            flags.insert(0, "--no-sandbox")
        self.process = subprocess.Popen(["chromium"] + flags, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 60
        while not (os.path.exists(port_file) and open(port_file).read().count("\n") >= 1):
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise RuntimeError("Chromium did not start its DevTools server")
            time.sleep(0.05)
        self.port = int(open(port_file).read().split("\n")[0])

    def page(self):
        """The first page's connection."""
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % self.port) as answer:
            targets = json.load(answer)
        target = next(t for t in targets if t["type"] == "page")
        return Page(target["webSocketDebuggerUrl"])

    def new_page(self):
        """A new tab's connection."""
        request = urllib.request.Request("http://127.0.0.1:%d/json/new?about:blank" % self.port, method="PUT")
        with urllib.request.urlopen(request) as answer:
            target = json.load(answer)
        return Page(target["webSocketDebuggerUrl"])

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """One tab: commands and their answers, and the console's lines as they come."""

    def __init__(self, address):
        self.socket = websocket.create_connection(address, timeout=120, suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.events = []
        self.call("Runtime.enable")
        self.call("Page.enable")

    def _take(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"]["args"]
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append("Uncaught: " + details.get("exception", {}).get("description", details["text"]))
        elif "method" in message:
            self.events.append(message)

    def call(self, method, **params):
        self.next_id += 1
        wanted = self.next_id
        self.socket.send(json.dumps({"id": wanted, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == wanted:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self._take(message)

    def pump(self, seconds):
        """Reads what the page says for a while."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.socket.settimeout(max(0.01, deadline - time.monotonic()))
            try:
                self._take(json.loads(self.socket.recv()))
            except websocket.WebSocketTimeoutException:
                pass
        self.socket.settimeout(120)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        return result["result"].get("value")

    def wait_for(self, what, test, patience=120):
        """Waits until test() holds, reading the page meanwhile; fails with `what` after `patience` s."""
        deadline = time.monotonic() + patience
        while not test():
            if time.monotonic() > deadline:
                raise AssertionError("waited %d s for %s; the console said:\n%s"
                                     % (patience, what, "\n".join(self.console[-40:])))
            self.pump(0.05)

    def wait_for_line(self, predicate, what, patience=120, start=0):
        """The first console line from index `start` for which predicate holds, waiting for it."""
        found = []

        def seen():
            found[:] = [line for line in self.console[start:] if predicate(line)]
            return bool(found)

        self.wait_for(what, seen, patience)
        return found[0]

    def size(self, width, height, touch):
        """The viewport as a phone (touch) or a desktop window (mouse) of that size."""
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                  mobile=touch)
        self.call("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5 if touch else 1)

    def open(self, address):
        self.call("Page.navigate", url=address)

    def reload(self):
        self.call("Page.reload", ignoreCache=False)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    # Real input: the browser makes the same events a person's hand would.
    def mouse(self, kind, x, y, buttons):
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                  buttons=buttons, clickCount=1 if kind != "mouseMoved" else 0)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y, 0)
        self.mouse("mousePressed", x, y, 1)
        self.mouse("mouseReleased", x, y, 0)

    def mouse_drag(self, start, end, steps=12):
        self.mouse("mouseMoved", start[0], start[1], 0)
        self.mouse("mousePressed", start[0], start[1], 1)
        for i in range(1, steps + 1):
            self.pump(1 / 60)
            self.mouse("mouseMoved", start[0] + (end[0] - start[0]) * i / steps,
                       start[1] + (end[1] - start[1]) * i / steps, 1)
        self.pump(0.1)
        self.mouse("mouseReleased", end[0], end[1], 0)

    def touch(self, kind, points):
        self.call("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": 1} for x, y in points])

    def tap(self, x, y):
        self.touch("touchStart", [(x, y)])
        self.pump(0.05)
        self.touch("touchEnd", [])

    def touch_drag(self, start, end, steps=12):
        self.touch("touchStart", [start])
        for i in range(1, steps + 1):
            self.pump(1 / 60)
            self.touch("touchMove", [(start[0] + (end[0] - start[0]) * i / steps,
                                      start[1] + (end[1] - start[1]) * i / steps)])
        self.pump(0.1)
        self.touch("touchEnd", [])

    def key(self, key, code, keycode):
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                      windowsVirtualKeyCode=keycode, nativeVirtualKeyCode=keycode)
