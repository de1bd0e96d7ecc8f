"""The lesson in a browser: the site of build-web/site served on 127.0.0.1 and driven in
Debian's headless Chromium over the DevTools protocol, read off screenshots of the page and,
for the automatic run's timing, off the page's record of the lines the program highlights.

  browser_test.py SITE MODEL_TRACE
SITE is build-web/site; MODEL_TRACE the reference model's run (build/bin/model_trace).
Prints one line a check and exits non-zero at the first that fails.
"""
import base64
import json
import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from chromium import Browser

SITE, MODEL_TRACE = sys.argv[1], sys.argv[2]
HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.join(HERE, "..", "..", "tools", "serve_site.py")
# The window's title; a page's title collapses runs of blanks, so the second is a no-break one.
TITLE = ("Ввод и вывод одномерного массива, поиск максимального значения и его индекса в"
         " \u00a0массиве")
LISTING = "".join(line + "\r\n" for line in [
    "program lab1;", "var", "  m: array[1..5] of integer;", "  x, imax: integer;", "begin",
    "  randomize;", "  for x := 1 to 5 do ", "    m[x] := random(4)+2;", "  for x := 1 to 5 do ",
    "    write(m[x]:5);", "  writeln;", "  imax := 1;", "  for x := 2 to 5 do",
    "    if m[x] > m[imax] then", "      imax  :=  x;", "  writeln('Максимум = ', m[imax]);",
    "  writeln('Его индекс = ', imax);", "end."])
# A program of the user's, as a file holds it.
SORT = "".join(line + "\n" for line in [
    "program sort;", "var a: array[1..3] of integer;", "  i, t: integer;", "begin",
    "  a[1] := 3; a[2] := 1; a[3] := 2;", "  for i := 1 to 2 do",
    "    if a[i] > a[i + 1] then begin", "      t := a[i]; a[i] := a[i + 1]; a[i + 1] := t",
    "    end;", "  for i := 1 to 3 do write(a[i]:2);", "end."])
# The buttons in the window's client area: Start, Next, Stop, Auto, Pause.
BUTTONS = [(9, 546, 81, 43), (90, 546, 75, 43), (165, 546, 75, 43), (258, 546, 81, 43),
           (338, 546, 81, 43)]


def fail(what):
    sys.exit("FAIL: " + what)


def ok(what):
    print("ok: " + what, flush=True)


class Window:
    """The lesson's window as one screenshot shows it, in its client area's pixels."""

    def __init__(self, image, scale=1.0):
        self.image, self.scale = image, scale
        self.width = 0
        self.left, self.top = self.find(image)

    def find(self, image):
        """The client area's corner, under the title bar that the browser's Qt draws: a bar
        of one colour as wide as the client area, and a border of 4 pixels below it (the
        bar and the border keep their size at any scale)."""
        width, height = image.size
        pixels = image.load()
        background = pixels[0, 0]
        for y in range(height):
            run = 1
            for x in range(1, width):
                same = pixels[x, y] == pixels[x - 1, y]
                run = run + 1 if same else 1
                colour = pixels[x, y]
                if run >= 600 * self.scale and colour not in (background, (255, 255, 255)):
                    # A bar, not one of the frame's lines: many rows of it.
                    left, bottom = x - run + 1, y
                    while pixels[left + 300, bottom + 1] == colour:
                        bottom += 1
                    if bottom - y >= 10:
                        # The bar starts where the client area does; its title may cut
                        # this row's run short.
                        left = next(i for i in range(width) if pixels[i, y] == colour)
                        right = max(i for i in range(width) if pixels[i, bottom] == colour)
                        self.width = right - left + 1
                        return left, bottom + 1 + 4
                    break
        fail("no lesson window on the page")

    def pixel(self, x, y):
        return self.image.getpixel((self.left + round(x * self.scale),
                                    self.top + round(y * self.scale)))

    def highlighted(self):
        lit = [k for k in range(2, 19) if self.pixel(6, 26 + 30 * (k - 2) + 10) == (255, 255, 0)]
        return lit[0] if lit else 0

    def buttons(self):
        """Whether each button's caption is black (enabled) or grey."""
        states = []
        for x, y, w, h in BUTTONS:
            darkest = min(sum(self.pixel(x + i, y + j)) // 3 for i in range(38, w - 6)
                          for j in range(14, h - 14))
            states.append(darkest < 90)
        return states

    def screen_lines(self):
        """The screen's lines that hold text: the screen's font stands 33 pixels apart."""
        count = 0
        for line in range(6):
            top = 337 + 4 + 33 * line
            # Right of the caret, which stands at the start of the first line.
            ink = any(sum(self.pixel(x, y)) < 200 for x in range(446, 860, 2)
                      for y in range(top + 6, min(top + 30, 535), 2))
            if not ink:
                break
            count += 1
        return count

    def state(self):
        return {"line": self.highlighted(), "buttons": self.buttons(),
                "lines": self.screen_lines()}


def until(browser, shows, what, seconds=10):
    """The first screenshot for which `shows` holds, taken within `seconds`; fails with
    `what` after that."""
    deadline = time.time() + seconds
    while True:
        image = browser.screenshot()
        if shows(image):
            return image
        if time.time() > deadline:
            fail(what)
        time.sleep(0.05)


def model(values):
    trace = subprocess.run([MODEL_TRACE, values], capture_output=True, text=True, check=True)
    return [json.loads(line) for line in trace.stdout.splitlines()]


def start(browser, url):
    browser.open(url, "document.getElementById('message').style.display === 'none'")
    for _ in range(100):
        try:
            return Window(browser.screenshot())
        except SystemExit:
            time.sleep(0.1)
    fail("the window was never drawn")


def check_run_by_keys(browser, address):
    window = start(browser, address + "?values=3,5,2,5,4")
    if browser.evaluate("document.title") != TITLE:
        fail("the page's title is %r" % browser.evaluate("document.title"))
    ok("the page loads, titled as the window, and shows it")
    browser.evaluate("window.notReloaded = true")
    # Whatever on the page takes the focus, the lesson gets it back, and the keys.
    browser.evaluate("document.getElementById('size').focus()")
    browser.evaluate("document.activeElement.blur()")
    expected = model("3,5,2,5,4")
    browser.key("F5")
    for step, state in enumerate(expected):
        if step > 0:
            browser.key("F8")
        wanted = {"line": state["line"], "buttons": state["buttons"],
                  "lines": len(state["screen"])}
        for _ in range(30):
            seen = Window(browser.screenshot()).state()
            if seen == wanted:
                break
            time.sleep(0.05)
        else:
            fail("after step %d the window shows %s, the model %s" % (step, seen, wanted))
    if not browser.evaluate("window.notReloaded === true"):
        fail("F5 reloaded the page")
    ok("a whole run by F5 and F8 as the model has it (%d steps), the page not reloaded"
       % len(expected))


def check_version(browser):
    """The page and its version.txt name the version that the program built here prints."""
    lesson = os.path.join(os.path.dirname(MODEL_TRACE), "lesson")
    printed = subprocess.run([lesson, "--version"], capture_output=True, text=True,
                             check=True).stdout.split()[-1]
    page = browser.evaluate("document.querySelector('meta[name=version]').content")
    shown = browser.evaluate("document.getElementById('version').textContent")
    listed = browser.evaluate("fetch('version.txt').then(answer => answer.text())", wait=True)
    if (page, shown, listed) != (printed, "Версия " + printed, printed + "\n"):
        fail("the site names %r, %r and %r, the program %s" % (page, shown, listed, printed))
    ok("the page and version.txt name version " + printed)


def check_screen_reader(browser):
    """What a screen reader finds on the page: Qt's browser platform exposes none of the
    window's parts, so the lesson is one application element that names itself and its
    keys."""
    nodes = [node for node in browser.call("Accessibility.getFullAXTree")["nodes"]
             if not node.get("ignored")]
    found = ["%s «%s»" % (node["role"]["value"], node.get("name", {}).get("value", "")[:40])
             for node in nodes if node["role"]["value"] not in ("generic", "InlineTextBox")]
    lesson = [node for node in nodes if node["role"]["value"] == "application"]
    if len(lesson) != 1 or "F8 — Next" not in lesson[0]["name"]["value"]:
        fail("no application element names the lesson's keys: %s" % found)
    ok("a screen reader finds: " + "; ".join(found))


def live_region(browser):
    """The text of the page's live region, as Chromium's accessibility tree holds it."""
    document = browser.call("DOM.getDocument")["root"]["nodeId"]
    region = browser.call("DOM.querySelector", nodeId=document, selector="#speech")["nodeId"]
    backend = browser.call("DOM.describeNode", nodeId=region)["node"]["backendNodeId"]
    nodes = browser.call("Accessibility.getPartialAXTree", backendNodeId=backend,
                         fetchRelatives=True)["nodes"]
    shown = next(node for node in nodes if node.get("backendDOMNodeId") == backend)
    live = {item["name"]: item["value"]["value"] for item in shown.get("properties", [])}
    if live.get("live") != "polite":
        fail("the page's #speech is no polite live region: %s" % live)
    texts = {node["nodeId"]: node.get("name", {}).get("value", "") for node in nodes
             if node["role"]["value"] == "StaticText"}
    return "".join(texts.get(child, "") for child in shown.get("childIds", []))


def check_speech(browser):
    """After each step the program hands the page's live region its sentence, as a screen
    reader on the desktop hears it, once the sentence before has had the time to be said."""
    run = [("F5", "Строка 6: randomize."), ("F8", "Строка 7: for x := 1 to 5 do. x = 1."),
           ("F8", "Строка 8: m[x] := random(4)+2. m[1] = 3."), ("F6", "Программа закончена.")]
    for key, sentence in run:
        browser.key(key)
        for _ in range(150):
            heard = live_region(browser)
            if heard == sentence:
                break
            time.sleep(0.1)
        else:
            fail("after %s the live region holds %r, not %r" % (key, heard, sentence))
    ok("the live region follows the run: " + " / ".join(sentence for _, sentence in run))


def check_copy(browser, address):
    browser.call("Browser.grantPermissions", origin=address.rstrip("/"),
                 permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
    browser.evaluate("navigator.clipboard.writeText('before')", wait=True)
    browser.key("c", ctrl=True)
    text = clipboard(browser, LISTING)
    ok("Ctrl+C puts the listing on the clipboard, %d characters" % len(text))


def clipboard(browser, expected):
    for _ in range(50):
        text = browser.evaluate("navigator.clipboard.readText()", wait=True)
        if text == expected:
            return text
        time.sleep(0.1)
    fail("the clipboard holds %r" % text)


def check_auto_and_pause(browser):
    """Auto's steps, timed by the page's clock where the program highlights each line (the
    page notes them), so that a screenshot taken late on a busy machine moves none."""
    began = browser.evaluate("performance.now()")
    done = "highlights.filter(step => step.time > %r)" % began
    browser.key("F7")
    browser.wait_for(done + ".length >= 5", 15)
    window = Window(browser.screenshot())
    x, y, w, h = BUTTONS[4]
    browser.click(window.left + x + w // 2, window.top + y + h // 2)
    until(browser, lambda image: Window(image).buttons() == [False, True, True, False, True],
          "Pause did not stop the automatic run")
    steps = browser.evaluate(done)
    lines = [step["line"] for step in steps]
    expected = [state["line"] for state in model("3,5,2,5,4")][:len(lines)]
    if lines != expected:
        fail("Auto highlighted the lines %s, the model %s" % (lines, expected))
    gaps = [(b["time"] - a["time"]) / 1000 for a, b in zip(steps, steps[1:])]
    if any(abs(gap - 1.0) > 0.25 for gap in gaps):
        fail("Auto stepped at %s seconds" % ["%.3f" % gap for gap in gaps])
    until(browser, lambda image: Window(image).highlighted() == lines[-1],
          "the window does not show line %d, Auto's last step" % lines[-1])
    ok("Auto steps once a second, lines %s: %s"
       % (" ".join(map(str, lines)), ", ".join("%.3f s" % gap for gap in gaps)))
    browser.key("F6")
    until(browser, lambda image: Window(image).buttons() == [True, False, False, True, False],
          "F6 did not stop the run")
    ok("Pause stops the automatic run for Next, and F6 ends it")


def check_exercise(browser):
    before = Window(browser.screenshot())
    corner = (600, 560, 278, 30)
    bar = lambda window: [window.pixel(corner[0] + i, corner[1] + j)
                          for i in range(0, corner[2], 2) for j in range(0, corner[3], 2)]
    browser.key("F9")
    until(browser, lambda image: bar(Window(image)) != bar(before), "F9 did not show the score")
    browser.key("F5")
    browser.key("7")
    browser.key("Enter")
    until(browser, lambda image: Window(image).highlighted() == 7,
          "the typed prediction of line 7 did not perform the step")
    browser.key("F6")
    browser.key("F9")
    until(browser, lambda image: bar(Window(image)) == bar(before),
          "F9 again did not bring the credit back")
    ok("the exercise mode: F9, a typed prediction, F9 again")


def check_history_and_trace(browser):
    """F4 steps back; F3 shows the trace table, not the browser's find, and the lesson
    keeps the keyboard."""
    browser.key("F5")
    for _ in range(3):
        browser.key("F8")
    before = until(browser, lambda image: Window(image).highlighted() == 7,
                   "four steps do not end on line 7")
    window = Window(before)
    browser.key("F4")
    until(browser, lambda image: Window(image).highlighted() == 8,
          "F4 did not take the run back to line 8")
    browser.key("F8")
    browser.key("F3")
    outside = [(x, y) for x in range(0, before.size[0], 8) for y in range(0, before.size[1], 8)
               if not window.left <= x < window.left + window.width]
    # Where the page has no room beside the window, the table stands in front of its screen,
    # the caption "Экран:" under the table's title.
    caption = [(window.left + x, window.top + y) for x in range(440, 880, 4) for y in (318, 326)]
    until(browser, lambda shown: any(shown.getpixel(point) != before.getpixel(point)
                                     for point in outside + caption),
          "F3 showed no trace table, beside the window or in front of its screen")
    # The lesson's listing stays as it was drawn, wherever the window stands now.
    shown = Window(browser.screenshot())
    if any(shown.pixel(x, y) != window.pixel(x, y)
           for x in range(0, 420, 6) for y in range(0, 540, 6)):
        fail("with the trace table open the listing is not drawn as it was")
    browser.key("c", ctrl=True)
    clipboard(browser, LISTING)
    ok("F4 steps back; F3 shows the trace table, and Ctrl+C still copies the listing")


def check_help(browser):
    """F1 opens the program's help over the window, not the browser's, and F1 closes it;
    the page lists the same keys under the window, made from resources/help/keys.txt."""
    listing = lambda image: [Window(image).pixel(x, y)
                             for x in range(10, 420, 8) for y in range(40, 500, 8)]
    before = listing(browser.screenshot())
    browser.evaluate("window.notReloaded = true")
    browser.key("F1")
    until(browser, lambda image: listing(image) != before, "F1 showed no help over the window")
    browser.key("F1")
    until(browser, lambda image: listing(image) == before, "F1 again did not close the help")
    if not browser.evaluate("window.notReloaded === true"):
        fail("F1 left the page")
    with open(os.path.join(HERE, "..", "..", "resources", "help", "keys.txt"),
              encoding="utf-8") as keys:
        lines = [line.rstrip("\n") for line in keys if not line.startswith("#")]
    expected = [line.split(" — ", 1)[0] for line in lines if " — " in line]
    listed = browser.evaluate("[...document.querySelectorAll('#keys dt')]"
                              ".map(key => key.textContent)")
    if listed != expected:
        fail("the page lists the keys %s, the help %s" % (listed, expected))
    below = browser.evaluate("document.getElementById('keys').getBoundingClientRect().top >="
                             " document.getElementById('stage').getBoundingClientRect().bottom")
    # Where the browser's window is too low for all of them, the page scrolls to them.
    in_sight = browser.evaluate("(() => { const keys = document.getElementById('keys');"
                                " keys.scrollIntoView({block: 'end'});"
                                " const bottom = keys.getBoundingClientRect().bottom;"
                                " scrollTo(0, 0); return bottom <= innerHeight; })()")
    if not (below and in_sight):
        fail("the keys are not in sight under the window, nor scrolled to")
    ok("F1 opens and closes the help; the page lists its %d keys under the window"
       % len(listed))


def listing(browser):
    """The window's client area above the screen, whose caret blinks."""
    window = Window(browser.screenshot())
    return window.image.crop((window.left, window.top, window.left + window.width,
                              window.top + 300))


def shown(browser, what, differs_from=None, equals=None):
    """Waits for the window in front to show another listing than `differs_from`, or the same
    as `equals`; returns it."""
    for _ in range(50):
        seen = listing(browser)
        if (differs_from is not None and seen != differs_from) or seen == equals:
            return seen
        time.sleep(0.1)
    fail("the window does not show " + what)


def check_programs_in(browser, address):
    """Other programs in through the browser's own ways: Ctrl+K's course, a program pasted
    by Ctrl+V through the page's paste event, a file dropped on the page and one chosen in
    the browser's file dialog on Ctrl+O, all shown alike; Ctrl+S saves the program shown as
    a download."""
    folder = tempfile.mkdtemp()
    path = os.path.join(folder, "sort.pas")
    with open(path, "w", encoding="utf-8") as file:
        file.write(SORT)
    start(browser, address)
    lesson = listing(browser)
    back = lambda: shown(browser, "the lesson again", equals=lesson)

    browser.key("k", ctrl=True)
    time.sleep(0.5)
    for _ in range(8):
        browser.key("ArrowDown")
    browser.key("Enter")
    shown(browser, "the bubble sort of the course", differs_from=lesson)
    browser.key("k", ctrl=True)
    time.sleep(0.5)
    browser.key("Home")
    browser.key("Enter")
    back()
    ok("Ctrl+K reaches the program: the course's bubble sort, and its first lesson the lesson")

    browser.call("Browser.grantPermissions", origin=address.rstrip("/"),
                 permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
    browser.evaluate("navigator.clipboard.writeText(%s)" % json.dumps(SORT.replace("\n", "\r\n")),
                     wait=True)
    browser.key("v", ctrl=True, commands=["paste"])
    pasted = shown(browser, "the pasted program", differs_from=lesson)
    browser.key("u", ctrl=True)
    back()
    ok("Ctrl+V takes the clipboard's program through the page's paste event; Ctrl+U the lesson")

    window = Window(browser.screenshot())
    middle = {"x": window.left + 200, "y": window.top + 150}
    data = {"items": [], "files": [path], "dragOperationsMask": 1}
    for kind in ("dragEnter", "dragOver", "drop"):
        browser.call("Input.dispatchDragEvent", type=kind, data=data, **middle)
    if shown(browser, "the dropped file", differs_from=lesson) != pasted:
        fail("the dropped file shows otherwise than the same program pasted")
    browser.key("u", ctrl=True)
    back()
    ok("a .pas file dropped on the page is shown as the same program pasted")

    browser.call("Page.enable")
    browser.call("Page.setInterceptFileChooserDialog", enabled=True)
    browser.key("o", ctrl=True)
    time.sleep(0.5)
    browser.key("Enter")
    chooser = browser.wait_event("Page.fileChooserOpened", 10)
    browser.call("DOM.setFileInputFiles", files=[path], backendNodeId=chooser["backendNodeId"])
    if shown(browser, "the file chosen", differs_from=lesson) != pasted:
        fail("the file chosen shows otherwise than the same program pasted")
    ok("Ctrl+O, Enter: the browser's file dialog, and the file chosen in it is shown")

    saved = os.path.join(folder, "saved")
    os.mkdir(saved)
    browser.call("Page.setDownloadBehavior", behavior="allow", downloadPath=saved)
    browser.key("s", ctrl=True)
    target = os.path.join(saved, "sort.pas")
    for _ in range(50):
        if os.path.exists(target):
            break
        time.sleep(0.1)
    else:
        fail("Ctrl+S saved nothing: %s" % os.listdir(saved))
    with open(target, encoding="utf-8", newline="") as file:
        if file.read() != SORT:
            fail("Ctrl+S saved another text")
    ok("Ctrl+S saves the program shown as sort.pas, as the file it came from")
    browser.key("u", ctrl=True)
    back()


def check_program_link(browser, address):
    """A program changed in the window and handed on as a link: a lesson of the course by
    ?lesson=, changed with Ctrl+E, then "Ссылка на программу" puts an address on the
    clipboard that opens the changed program; a damaged link and one whose program does not
    compile show the program's message on the page."""
    start(browser, address + "?lesson=lab9")
    course = listing(browser)
    browser.key("e", ctrl=True)
    time.sleep(0.5)
    browser.type("// ")
    browser.key("e", ctrl=True)
    changed = shown(browser, "the program changed in its editor", differs_from=course)
    browser.call("Browser.grantPermissions", origin=address.rstrip("/"),
                 permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
    share = browser.evaluate("(() => { const r = document.getElementById('share')"
                             ".getBoundingClientRect(); return [r.x + r.width / 2,"
                             " r.y + r.height / 2]; })()")
    browser.click(*share)
    browser.wait_for("document.getElementById('share').textContent === 'Ссылка скопирована'", 10)
    link = browser.evaluate("navigator.clipboard.readText()", wait=True)
    if "#program=" not in link or "lesson=" in link:
        fail("the link copied is %r" % link)
    start(browser, link)
    if shown(browser, "the program of the link", equals=changed) != changed:
        fail("the link does not show the changed program")
    ok("\"Ссылка на программу\" copies a link of %d characters that opens the changed program"
       % len(link))
    # A program's code as the program makes it: its UTF-8 text's length, big-endian, then
    # the text compressed, in base64 for addresses.
    text = "program p;\nbegin\n  x := 1\nend.\n".encode()
    code = base64.urlsafe_b64encode(struct.pack(">I", len(text)) + zlib.compress(text, 9))
    for fragment, expected in (
            ("#program=AAAA", "ссылка на программу повреждена"),
            ("#program=" + code.decode().rstrip("="),
             "программа из ссылки не компилируется. Строка 3, столбец 3:")):
        # A new page, not a jump within this one.
        browser.open("about:blank")
        browser.open(address + fragment,
                     "document.getElementById('message').textContent.includes('ссылк')")
        text = browser.evaluate("document.getElementById('message').textContent")
        if expected not in text:
            fail("the link %s shows %r" % (fragment[:30], text))
        ok("a link whose program is damaged or does not compile shows the program's message: "
           + text)


def check_fit(address):
    # A projector's screen, larger than the lesson's window.
    browser = Browser(size="1920,1200")
    try:
        fit(browser, address)
    finally:
        browser.close()


def fit(browser, address):
    start(browser, address + "?fit")
    factor = browser.evaluate("scaleFactor()")
    if factor < 1.2:
        fail("the page's fit factor is %.2f: the test needs a larger browser window" % factor)
    window = Window(browser.screenshot(), factor)
    # The title bar is as wide as the client area, 885 pixels at 100 %.
    shown = window.width / 885
    if abs(shown - factor) > 0.01:
        fail("in fit mode the listing is %.2f times its size, the page asks %.2f" % (shown, factor))
    ok("fit mode draws the window %.2f times as large, filling the page" % shown)


def check_bad_parameter(browser, address):
    browser.open(address + "?values=3,5,2,6,4",
                 "document.getElementById('message').textContent.includes('6')")
    text = browser.evaluate("document.getElementById('message').textContent")
    if text != "--values: значение 6 вне пределов от 2 до 5 (m[4])":
        fail("a bad parameter shows %r" % text)
    ok("a bad parameter shows the program's message: " + text)


def check_without_webgl(address):
    browser = Browser("--disable-webgl", "--disable-3d-apis")
    try:
        browser.open(address, "document.getElementById('message').textContent.includes('WebGL')")
        ok("without WebGL the page says so: "
           + browser.evaluate("document.getElementById('message').textContent")[:60] + "…")
    finally:
        browser.close()


def main():
    server = subprocess.Popen([sys.executable, SERVER, SITE], stdout=subprocess.PIPE, text=True)
    try:
        address = server.stdout.readline().strip()
        browser = Browser()
        try:
            check_run_by_keys(browser, address)
            check_screen_reader(browser)
            check_speech(browser)
            check_version(browser)
            check_copy(browser, address)
            check_auto_and_pause(browser)
            check_exercise(browser)
            check_history_and_trace(browser)
            check_help(browser)
            check_programs_in(browser, address)
            check_program_link(browser, address)
            check_bad_parameter(browser, address)
        finally:
            browser.close()
        check_fit(address)
        check_without_webgl(address)
    finally:
        server.terminate()
        server.wait()
    print("browser: ok")


main()
