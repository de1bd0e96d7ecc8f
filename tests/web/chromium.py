"""Debian's headless Chromium with one page, driven over the DevTools protocol: shared by
the browser tests and the browser's start-up benchmark."""
import base64
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket
from PIL import Image

KEYS = {"F1": 112, "F2": 113, "F3": 114, "F4": 115, "F5": 116, "F6": 117, "F7": 118, "F8": 119, "F9": 120,
        "Enter": 13, "Escape": 27, "Home": 36, "ArrowDown": 40}


class Browser:
    """One headless Chromium with one page, ended with the check."""

    def __init__(self, *flags, size="1280,900"):
        self.profile = tempfile.mkdtemp()
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--no-first-run", "--disable-quic",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--hide-scrollbars",
             "--remote-debugging-port=0",
             "--window-size=" + size, "--user-data-dir=" + self.profile, *flags, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        for _ in range(200):
            if os.path.exists(port_file) and open(port_file).read().count("\n") >= 1:
                break
            time.sleep(0.05)
        port = open(port_file).read().split("\n")[0]
        targets = json.load(urllib.request.urlopen("http://127.0.0.1:%s/json/list" % port))
        page = next(t for t in targets if t["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60)
        self.next_id = 0
        # The page's events that came while an answer was awaited, oldest first.
        self.events = []
        # A headless page has no window that the system focuses: it behaves as if it had.
        self.call("Emulation.setFocusEmulationEnabled", enabled=True)

    def close(self):
        self.socket.close()
        self.process.terminate()
        self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            answer = json.loads(self.socket.recv())
            if "method" in answer:
                self.events.append(answer)
            elif answer.get("id") == self.next_id:
                if "error" in answer:
                    sys.exit("FAIL: %s: %s" % (method, answer["error"]))
                return answer["result"]

    def wait_event(self, method, seconds):
        """The parameters of the page's next event `method`."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            for event in self.events:
                if event["method"] == method:
                    self.events.remove(event)
                    return event["params"]
            self.socket.settimeout(max(0.05, deadline - time.time()))
            try:
                answer = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                continue
            finally:
                self.socket.settimeout(60)
            if "method" in answer:
                self.events.append(answer)
        sys.exit("FAIL: the page never sent " + method)

    def evaluate(self, expression, wait=False):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=wait,
                           returnByValue=True)
        return result["result"].get("value")

    def open(self, url, ready="document.readyState === 'complete'"):
        self.call("Page.navigate", url=url)
        self.wait_for(ready, 30)

    def wait_for(self, expression, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.1)
        sys.exit("FAIL: the page never had " + expression)

    def key(self, name, ctrl=False, commands=()):
        """A key pressed and let go; `commands` are the browser's editing commands that the
        key stands for, as Ctrl+V stands for its paste."""
        modifiers = 2 if ctrl else 0
        code = "Key" + name.upper() if len(name) == 1 and name.isalpha() else (
            "Digit" + name if name.isdigit() else name)
        virtual = KEYS.get(name, ord(name.upper()[0]))
        text = name if name.isdigit() else ("\r" if name == "Enter" else "")
        for kind in ("keyDown", "keyUp"):
            extra = {"commands": list(commands)} if kind == "keyDown" and commands else {}
            self.call("Input.dispatchKeyEvent", type=kind, key=name, code=code,
                      windowsVirtualKeyCode=virtual, modifiers=modifiers,
                      text=text if kind == "keyDown" and not ctrl else "", **extra)

    def type(self, text):
        """Characters typed, each a key with its text, as a keyboard types them."""
        for char in text:
            self.call("Input.dispatchKeyEvent", type="keyDown", key=char, text=char,
                      unmodifiedText=char)
            self.call("Input.dispatchKeyEvent", type="keyUp", key=char)

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def screenshot(self):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")
