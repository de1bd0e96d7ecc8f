"""The browser's start-up: how much a pupil's browser downloads, and the time from
navigation to the first frame of the window in headless Chromium, for the lesson and for
the floor, a bare Qt window with the same widgets (bench_floor_window), alternating.

  bench/web_startup.py [RUNS]     after script/web build; prints a table of medians
"""
import gzip
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
from chromium import Browser  # noqa: E402

ROOT = os.path.join(HERE, "..")
SITES = {"lesson": ("build-web/site", "lesson"), "floor": ("build-web/site-floor",
                                                             "bench_floor_window")}


def sizes(folder, module):
    files = ["index.html", "qtloader.js", module + ".js", module + ".wasm"]
    raw = sum(os.path.getsize(os.path.join(ROOT, folder, name)) for name in files)
    packed = sum(len(gzip.compress(open(os.path.join(ROOT, folder, name), "rb").read(), 9))
                 for name in files)
    return raw, packed


# What the page's centre shows before a window is drawn there: the page, an empty canvas,
# Qt's empty screen.
NOT_DRAWN = {(216, 222, 228), (0, 0, 0), (51, 51, 51)}


def first_frame(browser, address):
    """Seconds from navigation until a screenshot shows a window over the page's centre."""
    began = time.time()
    browser.call("Page.navigate", url=address)
    while time.time() - began < 30:
        if browser.evaluate("document.getElementById('message').style.display === 'none'"):
            image = browser.screenshot()
            if image.getpixel((image.width // 2, image.height // 2)) not in NOT_DRAWN:
                return time.time() - began
        time.sleep(0.01)
    sys.exit("FAIL: no window drawn at %s" % address)


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 9
    servers, times = {}, {name: [] for name in SITES}
    try:
        for name, (folder, _) in SITES.items():
            servers[name] = subprocess.Popen(
                [sys.executable, os.path.join(ROOT, "tools", "serve_site.py"),
                 os.path.join(ROOT, folder)], stdout=subprocess.PIPE, text=True)
        addresses = {name: server.stdout.readline().strip() for name, server in servers.items()}
        browser = Browser()
        try:
            for _ in range(runs):
                for name in SITES:
                    times[name].append(first_frame(browser, addresses[name]))
                    browser.call("Page.navigate", url="about:blank")
        finally:
            browser.close()
    finally:
        for server in servers.values():
            server.terminate()
    print("| page | download | compressed (gzip -9) | first frame (median of %d) |" % runs)
    print("|---|---|---|---|")
    medians = {}
    for name, (folder, module) in SITES.items():
        raw, packed = sizes(folder, module)
        medians[name] = statistics.median(times[name])
        print("| %s | %.1f MB | %.1f MB | %.0f ms |" % (name, raw / 1e6, packed / 1e6,
                                                     medians[name] * 1000))
    print("| lesson / floor | | | %.2f |" % (medians["lesson"] / medians["floor"]))
    print("reproduce: bench/web_startup.py %d" % runs)


main()
