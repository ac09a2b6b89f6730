"""The standing waves plug-in in the real Modeling under Xvfb and a window
manager: listed as an underscore-named library, embedded with its hidden
window, fitted and refitted, its tool bar and parameter window driven with
real clicks, a fresh form after every start, and alternating with a Qt
model (QT_MODEL, its window titled QT_WINDOW) twenty times in one process."""

import os
import re
import shutil
import subprocess
import sys
import time

from modeling_e2e import (PRODUCT, Failure, Program, check, click, run, screenshot, type_keys,
                          wait_for, window_name, xdotool)

TITLE = "Стоячие волны"
QT_MODEL = os.environ["QT_MODEL"]
QT_WINDOW = os.environ["QT_WINDOW"]
# Tool bar buttons (38 x 36 at y 8) by their x in the form, and a point of
# each picture (24 x 24, centred) where its colour tells enabled from disabled.
BUTTONS = {"start": 8, "pause": 46, "stop": 84, "back": 130, "forward": 168, "properties": 302}
EXPORT_TEXT = 254  # always enabled
PROBES = {"start": (12, 12), "pause": (8, 12), "stop": (12, 12), "back": (15, 12), "forward": (8, 12),
          "properties": (15, 12)}


def xwininfo(window, *options):
    result = subprocess.run(["xwininfo", *options, "-id", str(window)], capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else None


def number(key, text):
    return int(re.search(re.escape(key) + r":\s+(-?\d+)", text).group(1))


def place(window):
    """((x, y, width, height) in the parent, absolute (x, y), viewable)."""
    info = xwininfo(window)
    if info is None:
        return None
    return ((number("Relative upper-left X", info), number("Relative upper-left Y", info), number("Width", info),
             number("Height", info)), (number("Absolute upper-left X", info), number("Absolute upper-left Y", info)),
            "Map State: IsViewable" in info)


def children(window):
    tree = xwininfo(window, "-children")
    return [int(w, 16) for w in re.findall(r"^\s+(0x[0-9a-f]+)", tree or "", re.M)]


def parent(window):
    tree = xwininfo(window, "-tree")
    return int(re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1), 16)


def clients_bottom_first():
    """The window manager's client windows in their stacking order."""
    out = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], capture_output=True, text=True).stdout
    return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]


def window_count():
    out = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    return len(re.findall(r"^\s+0x[0-9a-f]+", out, re.M))


def panel_of(form):
    """The embedding panel: the window in the main form whose children are
    one window shown at (2, 2) less 4 pixels and one never shown."""
    def probe():
        pending = children(form)
        while pending:
            window = pending.pop()
            inner = children(window)
            if len(inner) == 2:
                placed = [place(w) for w in inner]
                size = place(window)[0]
                shown = [w for w, p in zip(inner, placed) if p and p[2]]
                if len(shown) == 1 and place(shown[0])[0] == (2, 2, size[2] - 4, size[3] - 4):
                    hidden = [w for w in inner if w != shown[0]][0]
                    return window, shown[0], hidden
            pending.extend(inner)
        return None
    return wait_for("the model's two windows in the panel", probe)


def start(program, process, key):
    form = program.main_window(process)
    type_keys(form, key, "Return")
    wait_for("the caption with the title", lambda: window_name(form).startswith(PRODUCT + " - "))
    return form


def back(form):
    (_, _, width, _), _, _ = place(form)
    click(form, width - 68, 27)
    wait_for("the list again", lambda: window_name(form) == PRODUCT)


def pixel(x, y):
    out = subprocess.run(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y), "-depth", "8", "txt:-"],
                         capture_output=True, text=True).stdout
    return tuple(int(v) for v in re.search(r"\((\d+),(\d+),(\d+)", out).groups())


def crop(window, x, y, width, height):
    _, (left, top), _ = place(window)
    return subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, left + x, top + y),
                           "-depth", "8", "rgb:-"], capture_output=True).stdout


def enabled_buttons(model):
    """The names of the enabled buttons, judged by the saturation of their pictures."""
    _, (left, top), _ = place(model)
    xdotool("mousemove", "--window", model, 600, 300)
    result = set()
    for name, x in BUTTONS.items():
        px, py = PROBES[name]
        r, g, b = pixel(left + x + 7 + px, top + 8 + 6 + py)
        if max(r, g, b) - min(r, g, b) > 100:
            result.add(name)
    return result


def press(model, name):
    click(model, BUTTONS[name] + 19, 26)
    xdotool("mousemove", "--window", model, 600, 300)


def settings_window(program, process):
    return wait_for("the parameter window", lambda: next(iter(
        int(w) for w in xdotool("search", "--all", "--onlyvisible", "--pid", process.pid, "--name", "^Настройки$",
                                check_result=False).split()), None))


def changes_on_click(window, x, y):
    """Whether a click at (x, y) in the parameter window changes the spin box there."""
    before = crop(window, x - 100, y - 11, 100, 22)
    click(window, x, y)
    try:
        return wait_for("the spin box changed", lambda: crop(window, x - 100, y - 11, 100, 22) != before)
    except Failure:
        return False


def stays_on_click(window, x, y):
    """Whether the spin box at (x, y) stays for a second after a click there
    (a slow machine only weakens this)."""
    before = crop(window, x - 100, y - 11, 100, 22)
    click(window, x, y)
    time.sleep(1)
    return crop(window, x - 100, y - 11, 100, 22) == before


FREQ_PLUS = (145 + 92, 27)  # the "+" of the frequency, locked while running
DIVISOR_PLUS = (432 + 81, 135)  # the "+" of the time divisor, never locked


def settled_look(window):
    """The parameter window's picture once it stays the same for 0.3 s."""
    def probe():
        first = crop(window, 0, 0, 537, 162)
        time.sleep(0.3)
        return first if crop(window, 0, 0, 537, 162) == first else None
    return wait_for("the parameter window settled", probe)


def program_with(name, *extra):
    program = Program(name)
    # No blinking caret, so that pictures of the parameter window compare.
    config = os.path.join(program.folder, "config", "gtk-3.0")
    os.makedirs(config)
    with open(os.path.join(config, "settings.ini"), "w") as f:
        f.write("[Settings]\ngtk-cursor-blink = false\n")
    program.env["XDG_CONFIG_HOME"] = os.path.join(program.folder, "config")
    shutil.copy2(os.path.join(os.environ["E2E_FIXTURES"], "Nodalis.mdl"), os.path.join(program.folder, "Plugins"))
    for path in extra:
        shutil.copy2(path, os.path.join(program.folder, "Plugins"))
    return program


def listed_started_fitted_and_driven():
    program = program_with("nodalis-model")
    process = program.start("-log")
    form = start(program, process, "Home")
    check(window_name(form) == PRODUCT + " - " + TITLE, "caption: %r" % window_name(form))
    program.wait_log("Nodalis.mdl --  BC-type library.")
    panel, model, hidden = panel_of(form)
    check(place(hidden)[0][:2] == (0, 0) and not place(hidden)[2], "the hidden window stays unmapped")
    screenshot("nodalis-started")

    (_, _, width, height), _, _ = place(panel)
    xdotool("windowsize", form, 1150, 800)
    wait_for("the form refitted", lambda: place(panel)[0][2] > width and
             place(model)[0] == (2, 2, place(panel)[0][2] - 4, place(panel)[0][3] - 4))

    check(enabled_buttons(model) == {"start", "properties"}, "stopped: %r" % enabled_buttons(model))
    press(model, "properties")
    settings = settings_window(program, process)
    # The frame's lower right corner on the model area's (the form less its
    # tool bar and the padding of 1 at the right and the bottom).
    (_, _, model_width, model_height), (model_x, model_y), _ = place(model)
    corner = (model_x + model_width - 1, model_y + model_height - 1)
    frame_corner = lambda: (lambda p: (p[1][0] + p[0][2], p[1][1] + p[0][3]))(place(parent(settings)))
    wait_for("the parameter window's frame at the model area's corner", lambda: frame_corner() == corner)
    check(place(parent(settings))[0][3] > 162, "the window manager framed the parameter window")
    screenshot("nodalis-properties")
    check(changes_on_click(settings, *FREQ_PLUS), "the frequency takes input while stopped")

    # A save dialog opens above the parameter window, which stays on top.
    click(model, EXPORT_TEXT + 19, 26)
    dialog = wait_for("the save dialog", lambda: next(iter(
        w for w in clients_bottom_first() if window_name(w) == "Экспорт"), None))
    wait_for("the save dialog above the parameter window", lambda: clients_bottom_first().index(dialog) >
             clients_bottom_first().index(settings))
    screenshot("nodalis-save-dialog")
    type_keys(dialog, "Escape")
    wait_for("the save dialog closed", lambda: dialog not in clients_bottom_first())

    press(model, "start")
    wait_for("running", lambda: enabled_buttons(model) == {"pause", "stop", "properties"})
    check(stays_on_click(settings, *FREQ_PLUS), "the frequency is locked while running")
    check(changes_on_click(settings, *DIVISOR_PLUS), "the time divisor takes input while running")
    screenshot("nodalis-running")

    press(model, "pause")
    wait_for("paused", lambda: enabled_buttons(model) == {"pause", "stop", "back", "forward", "properties"})
    check(stays_on_click(settings, *FREQ_PLUS), "the frequency is locked while paused")
    press(model, "stop")
    wait_for("stopped", lambda: enabled_buttons(model) == {"start", "properties"})
    check(changes_on_click(settings, *FREQ_PLUS), "the frequency takes input after the stop")

    back(form)
    wait_for("the parameter window closed with the form", lambda: not xdotool(
        "search", "--all", "--onlyvisible", "--pid", process.pid, "--name", "^Настройки$", check_result=False))
    wait_for("the panel empty", lambda: not children(panel))

    # A fresh form and parameter window at their start values.
    start(program, process, "Home")
    _, model, _ = panel_of(form)
    check(enabled_buttons(model) == {"start", "properties"}, "a fresh form is stopped")
    press(model, "properties")
    settings = settings_window(program, process)
    fresh_look = settled_look(settings)
    click(settings, *FREQ_PLUS)
    for _ in range(3):
        click(settings, *DIVISOR_PLUS)
    check(settled_look(settings) != fresh_look, "the clicks changed the values")
    back(form)
    start(program, process, "Home")
    _, model, _ = panel_of(form)
    press(model, "properties")
    settings = settings_window(program, process)
    check(settled_look(settings) == fresh_look, "the parameter window shows the start values")
    back(form)
    check(process.poll() is None, "Modeling still runs")


def alternating_with_a_qt_model_twenty_times():
    program = program_with("nodalis-alternating", QT_MODEL)
    process = program.start()
    form = program.main_window(process)
    before = None
    previous = None
    for run_number in range(20):
        start(program, process, "Home" if run_number % 2 == 0 else "End")
        title = window_name(form)
        check(title != previous, "run %d started the other plug-in" % run_number)
        previous = title
        if title.endswith(TITLE):
            _, model, _ = panel_of(form)
            press(model, "start")
            wait_for("running", lambda: "stop" in enabled_buttons(model))
        else:
            window = wait_for("the Qt window", lambda: next(iter(
                int(w) for w in xdotool("search", "--name", "^%s$" % QT_WINDOW, check_result=False).split()), None))
            wait_for("the Qt window fitted", lambda: place(window) and place(window)[2] and
                     place(window)[0] == (2, 2, place(parent(window))[0][2] - 4, place(parent(window))[0][3] - 4))
        back(form)
        if run_number == 1:
            before = window_count()
        if before is not None:
            check(wait_for("the same X windows", lambda: window_count() == before, 3),
                  "run %d left no X window behind (%d, %d)" % (run_number, window_count(), before))
    check(process.poll() is None, "Modeling still runs")


def resident_kilobytes(process):
    with open("/proc/%d/status" % process.pid) as status:
        return int(re.search(r"^VmRSS:\s+(\d+) kB", status.read(), re.M).group(1))


def memory_flat_over_two_hundred_starts():
    """Every start builds a form and every return releases it: the host's
    resident memory stays within 2 MB from the 20th to the 200th cycle, and
    the last start still shows a fresh form at its start values."""
    program = program_with("nodalis-memory")
    process = program.start()
    form = start(program, process, "Home")
    _, model, _ = panel_of(form)
    press(model, "properties")
    fresh_look = settled_look(settings_window(program, process))
    press(model, "start")
    wait_for("running", lambda: "stop" in enabled_buttons(model))
    back(form)
    settled = None
    for cycle in range(1, 201):
        start(program, process, "Home")
        back(form)
        if cycle == 20:
            settled = resident_kilobytes(process)
    grown = resident_kilobytes(process) - settled
    print("resident memory after 20 cycles %d kB, after 200 cycles %d kB (%+d kB)" %
          (settled, settled + grown, grown))
    check(grown <= 2048, "the resident memory grew by %d kB over 180 starts" % grown)

    start(program, process, "Home")
    _, model, _ = panel_of(form)
    check(enabled_buttons(model) == {"start", "properties"}, "the last start shows a stopped form")
    press(model, "properties")
    check(settled_look(settings_window(program, process)) == fresh_look,
          "the last start's parameter window shows the start values")
    screenshot("nodalis-after-200-starts")
    back(form)
    check(process.poll() is None, "Modeling still runs")


if __name__ == "__main__":
    run({"listed_started_fitted_and_driven": listed_started_fitted_and_driven,
         "alternating_with_a_qt_model_twenty_times": alternating_with_a_qt_model_twenty_times,
         "memory_flat_over_two_hundred_starts": memory_flat_over_two_hundred_starts})
