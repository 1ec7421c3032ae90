"""The browser build played in headless Chromium as a person would, with the browser's own mouse,
touch and key events: a desktop window of 1280x720 played with the mouse and a phone of 390x844
played by touch. Each answers the first-start screen (its touch starts the sound), presses START,
flings back towards the lava until the run ends, and finds the run's line in the console and the
summary on the screen; a reload keeps the level and the money, a second tab says the game is open
elsewhere and takes over once the first is closed (with Web Locks and without), a phone turned
sideways is laid out anew, a damaged save is kept aside, and a browser without WebAssembly or
storage is told so.

Given the desktop game too, a seeded bot with the fixed frame delta plays the same run in the page as
the desktop game plays headless.

Usage: browser_play.py SITE SCRATCH [SHOTS [DESKTOP]]: SITE is the folder scripts/web builds, SCRATCH
takes the screenshots (and SHOTS too, the contact sheet's folder, when not empty), DESKTOP is the
desktop game's binary. Prints one line per check and exits 1 on the first failure."""

import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import devtools  # noqa: E402
import pngpixels  # noqa: E402

SAVE = "/home/web_user/.local/share/skyfling/save.pref"
RUN_LINE = re.compile(r"^run 1 score (\d+) distance (\d+) kills (\d+) xp (\d+) level (\d+) money (\d+) death (\S+)$")

# Where the buttons are, in page pixels from the top left: the first-start card's PERFORMANCE and
# CONTINUE, the START button, and a fling that pulls right and down from the middle, so it launches
# up and to the left, back towards the lava.
LAYOUTS = {
    "1280x720": {"touch": False, "performance": (745, 253), "continue": (640, 571), "start": (640, 476),
                 "fling": ((640, 360), (840, 460))},
    "390x844": {"touch": True, "performance": (251, 364), "continue": (195, 536), "start": (195, 485),
                "fling": ((195, 500), (330, 600))},
}


def check(what, holds):
    if not holds:
        raise AssertionError(what)
    print("ok: " + what)


def inputs_taken(page, start):
    return sum(1 for line in page.console[start:] if re.match(r"^Input, frame \d+: (release|lift) ", line))


def press(page, layout, where):
    """A click or tap, waiting until the game has acted on it (its input line is logged)."""
    before = inputs_taken(page, 0)
    x, y = layout[where]
    if layout["touch"]:
        page.tap(x, y)
    else:
        page.click(x, y)
    page.wait_for("the game to take the press on " + where, lambda: inputs_taken(page, 0) > before)
    # The screen it opens eases in for a quarter of a second.
    page.pump(0.4)


def fling(page, layout):
    start, end = layout["fling"]
    before = inputs_taken(page, 0)
    if layout["touch"]:
        page.touch_drag(start, end)
    else:
        page.mouse_drag(start, end)
    page.wait_for("the game to take the fling", lambda: inputs_taken(page, 0) > before)


def wait_first_frame(page):
    page.wait_for("the game's first frame", lambda: page.evaluate("window.skyflingFirstFrame") is not None)
    return page.evaluate("window.skyflingFirstFrame")


def summary_shows(path):
    """The run summary's card over the middle of the screen, with the run's XP in its large green
    figures; the world of a run has no such green there (the health bar's is in a corner)."""
    width, height, rows = pngpixels.read_png(path)
    middle = [rows[y][x] for y in range(height * 3 // 10, height * 6 // 10, 2)
              for x in range(width * 3 // 10, width * 7 // 10, 2)]
    green = sum(1 for r, g, b in middle if g > 180 and r < 130 and b < 130)
    card = sum(1 for r, g, b in middle if abs(r - 24) < 12 and abs(g - 30) < 12 and abs(b - 52) < 14)
    return green > 30 and card > len(middle) // 3


def play(site, scratch, shots, size):
    layout = LAYOUTS[size]
    width, height = (int(n) for n in size.split("x"))
    server = devtools.serve(site)
    address = "http://127.0.0.1:%d/?log-input&report-runs" % server.server_address[1]
    browser = devtools.Browser()
    try:
        page = browser.page()
        page.size(width, height, layout["touch"])
        page.open(address)
        first = wait_first_frame(page)
        print("%s: first frame %.0f ms after the page opened" % (size, first))
        page.pump(0.3)
        picture(page, scratch, shots, size, "first-start")
        check(size + ": the first start asks for a new save", any("Creating new save file" in l for l in page.console))
        press(page, layout, "performance")
        sound = page.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'")
        check(size + ": the first touch starts the sound (%s)" % sound, sound == "running")
        press(page, layout, "continue")
        picture(page, scratch, shots, size, "lobby")
        press(page, layout, "start")
        page.pump(2.0)
        line = None
        for _ in range(40):
            fling(page, layout)
            page.pump(1.2)
            runs = [l for l in page.console if l.startswith("run 1 ")]
            if runs:
                line = runs[0]
                break
        check(size + ": the run's line in the console: %s" % line, line is not None and RUN_LINE.match(line))
        figures = RUN_LINE.match(line)
        xp, level, money = int(figures.group(4)), int(figures.group(5)), int(figures.group(6))
        # The summary counts up for a second and a half.
        page.pump(2.5)
        shot = picture(page, scratch, shots, size, "summary")
        check(size + ": the summary is on the screen", summary_shows(shot))

        stored = page.evaluate("FS.readFile('%s', {encoding: 'utf8'})" % SAVE)
        check(size + ": the save holds the run's money", "<money>%d</money>" % money in stored)
        before = len(page.console)
        page.reload()
        page.wait_for("the reloaded page's first frame",
                      lambda: any(l.startswith("Renderer:") for l in page.console[before:]) and
                      page.evaluate("window.skyflingFirstFrame") is not None)
        page.pump(0.5)
        picture(page, scratch, shots, size, "reloaded")
        reloaded = page.evaluate("FS.readFile('%s', {encoding: 'utf8'})" % SAVE)
        check(size + ": after a reload the save is read, not made anew",
              not any("Creating new save file" in l for l in page.console[before:]))
        check(size + ": after a reload the money (%d) and the level's XP (%d, level %d) are kept" % (money, xp, level),
              "<money>%d</money>" % money in reloaded and "<xp>%d</xp>" % xp in reloaded)

        if layout["touch"]:
            turned(page, height, width)
            damaged(page)
        else:
            second_tab(browser, page, address, "with Web Locks")
    finally:
        browser.close()
        server.shutdown()
    if not layout["touch"]:
        # Pages served where Web Locks are missing (not a secure address) ask each other instead.
        server = devtools.serve(site)
        browser = devtools.Browser()
        try:
            page = browser.page()
            page.call("Page.addScriptToEvaluateOnNewDocument", source="delete Navigator.prototype.locks;")
            page.size(width, height, False)
            address = "http://127.0.0.1:%d/?mute" % server.server_address[1]
            page.open(address)
            wait_first_frame(page)
            second_tab(browser, page, address, "without Web Locks",
                       "delete Navigator.prototype.locks;")
        finally:
            browser.close()
            server.shutdown()


def stored(page):
    """Waits until the page's storage holds its files as they are in memory."""
    page.call("Runtime.evaluate", awaitPromise=True,
              expression="new Promise(function (done) { FS.syncfs(false, done); })")


def damaged(page):
    """A save damaged in the browser's storage is kept aside at the next start, which begins afresh."""
    page.evaluate("FS.writeFile('%s', 'not a save <<<')" % SAVE)
    stored(page)
    before = len(page.console)
    page.reload()
    page.wait_for("the page after the damage", lambda: any(l.startswith("Renderer:") for l in page.console[before:])
                  and page.evaluate("window.skyflingFirstFrame") is not None)
    folder = SAVE.rsplit("/", 1)[0]
    kept = page.evaluate("FS.readdir('%s').filter(function (n) { return n.indexOf('save-unreadable') === 0; })"
                         % folder)
    copy = page.evaluate("FS.readFile('%s/%s', {encoding: 'utf8'})" % (folder, kept[0])) if kept else ""
    check("damaged: the damaged save is kept aside (%s)" % kept, copy == "not a save <<<")
    fresh = page.evaluate("FS.readFile('%s', {encoding: 'utf8'})" % SAVE)
    check("damaged: the game starts on a new save", "<PlayerSave" in fresh)


def turned(page, width, height):
    """The phone turned sideways: the page follows, and the game lays itself out for the new size."""
    start = len(page.console)
    page.size(width, height, True)
    page.wait_for_line(lambda l: l.endswith("size %dx%d" % (width, height)), "the game to take the new size",
                       start=start)
    page.pump(0.5)
    canvas = page.evaluate("[canvas.width, canvas.height]")
    check("turned: the canvas covers the turned screen (%s)" % canvas, canvas == [width, height])


def second_tab(browser, first, address, how, before_load=None):
    """A second tab waits with a message while the first plays, and takes over once it closes."""
    second = browser.new_page()
    if before_load:
        second.call("Page.addScriptToEvaluateOnNewDocument", source=before_load)
    second.size(1280, 720, False)
    second.open(address)
    second.wait_for("the second tab's message",
                    lambda: "already open" in (second.evaluate("document.getElementById('message').textContent") or ""))
    check("second tab, %s: it says the game is open elsewhere and has not started" % how,
          second.evaluate("typeof FS") == "undefined")
    first.call("Page.close")
    wait_first_frame(second)
    check("second tab, %s: it takes over once the first is closed" % how, second.evaluate("typeof FS") == "object")


def same_runs(site, desktop, scratch):
    """The bot with a seed and the headless run's fixed frame delta plays in the page exactly the run
    the desktop game plays headless: the same lines, from what it finds to where it stops (the last
    line holds the score, distance, kills and place, so it tells even when no run has ended)."""
    frames, seed = 2400, 1
    data = os.path.join(scratch, "desktop-data")
    shutil.rmtree(data, ignore_errors=True)
    played = subprocess.run([desktop, "--headless", "--autoplay", "--seed", str(seed), "--size", "1280x720",
                             "--frames", str(frames), "--mute", "--data-dir", data],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=True)
    wanted = played.stdout.splitlines()
    server = devtools.serve(site)
    browser = devtools.Browser()
    try:
        page = browser.page()
        page.size(1280, 720, False)
        page.open("http://127.0.0.1:%d/?autoplay&seed=%d&delta=fixed&frames=%d&mute"
                  % (server.server_address[1], seed, frames))
        page.wait_for("the page's run to end", lambda: page.evaluate("window.skyflingEnded") is not None, 600)
        page.pump(0.2)
        lines = [l for l in page.console if l.startswith(("run ", "stopped ", "frame "))]
    finally:
        browser.close()
        server.shutdown()
    check("fixed delta: the page plays the desktop's run line for line (%s)" % (wanted[-1] if wanted else ""),
          lines == wanted and wanted and wanted[-1].startswith("stopped "))


def refusals(site):
    """A browser without WebAssembly, or without storage, is told so plainly, and nothing starts."""
    server = devtools.serve(site)
    try:
        for missing, words in (("WebAssembly", "it has no WebAssembly"), ("indexedDB", "keep its progress")):
            browser = devtools.Browser()
            try:
                page = browser.page()
                page.call("Page.addScriptToEvaluateOnNewDocument", source="delete window.%s;" % missing)
                page.open("http://127.0.0.1:%d/" % server.server_address[1])
                page.wait_for("the page's message", lambda: words in (
                    page.evaluate("document.getElementById('message') && "
                                  "document.getElementById('message').textContent") or ""))
                page.pump(0.5)
                check("without %s: the page says so and the game does not start" % missing,
                      page.evaluate("typeof FS") == "undefined")
            finally:
                browser.close()
    finally:
        server.shutdown()


def picture(page, scratch, shots, size, moment):
    path = os.path.join(scratch, "web-%s-%s.png" % (size, moment))
    page.screenshot(path)
    if shots:
        page.screenshot(os.path.join(shots, "web-%s-%s.png" % (size, moment)))
    return path


def main():
    site, scratch = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 and sys.argv[3] else None
    desktop = sys.argv[4] if len(sys.argv) > 4 else None
    os.makedirs(scratch, exist_ok=True)
    try:
        for size in LAYOUTS:
            play(site, scratch, shots, size)
        refusals(site)
        if desktop:
            same_runs(site, desktop, scratch)
    except AssertionError as failure:
        print("FAIL: %s" % failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
