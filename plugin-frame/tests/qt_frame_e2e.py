"""Qt fixture plug-ins in the real Modeling under Xvfb and a window manager:
embedding in the panel, fitting, Escape, closing and starting again, two
plug-ins alternating in one host process, and a model whose paint outlasts
its tick still fitted and left."""

import os
import re
import signal
import subprocess
import sys
import time

from modeling_e2e import PRODUCT, Failure, Program, check, click, run, screenshot, type_keys, visible_windows, \
    wait_exit, wait_for, window_name, xdotool

BACK = (882, 27)  # "&Назад" where "&Запуск" is, on the form at its first size
ESCAPE_HIDES = ("EscapeHidesModel", "Escape скрывает", "Квантикон - Escape скрывает")
EMPTY = ("EmptyModel", "Пустая модель", "Квантикон - пустая модель")
CONTROLS = ("ControlsModel", "Модель с элементами", "Квантикон - модель с элементами")
THROWING = ("ThrowingModel", "Модель с ошибкой", "Квантикон - модель с ошибкой")
SLOW_PAINT = ("SlowPaintModel", "Медленная модель", "Квантикон - медленная модель")
KIND_BOX = (400, 280)  # in the model window at the host's first panel size
COPY_BUTTON = (400, 430)
FULL_BUTTON = (400, 460)
# From the request to the clipboard manager to the program's end: far below
# a manager's own hand-over wait (5 s and more), above the host's bound of
# 1 s on a loaded machine.
NO_LONG_WAIT = 4.0
# The host's bound on that wait: a silent manager holds the end at least this
# long after the signal, however loaded the machine.
MANAGER_WAIT = 1.0


def xwininfo(window, *options):
    result = subprocess.run(["xwininfo", *options, "-id", str(window)], capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else None


def model_window(title):
    return wait_for("the model window '%s'" % title,
                    lambda: ([int(w) for w in xdotool("search", "--name", "^%s$" % title, check_result=False).split()]
                             or [None])[0])


def placement(window):
    """(x, y, width, height) in the parent, the parent's size and whether the
    window is viewable; None when the window is gone."""
    info = xwininfo(window)
    tree = xwininfo(window, "-tree")
    if info is None or tree is None:
        return None
    number = lambda key, text: int(re.search(re.escape(key) + r":\s+(-?\d+)", text).group(1))
    parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1), 16)
    parent_info = xwininfo(parent)
    return ((number("Relative upper-left X", info), number("Relative upper-left Y", info),
             number("Width", info), number("Height", info)),
            (number("Width", parent_info), number("Height", parent_info)),
            "Map State: IsViewable" in info)


def fitted(window):
    """The placement when the window is viewable and fills its parent at
    (2, 2) less 4 pixels, else None."""
    place = placement(window)
    if place and place[2] and place[0] == (2, 2, place[1][0] - 4, place[1][1] - 4):
        return place
    return None


def start(form, key, model):
    type_keys(form, key, "Return")
    wait_for("the caption of " + model[1], lambda: window_name(form) == PRODUCT + " - " + model[1])
    window = model_window(model[2])
    wait_for("%s fitted in the panel" % model[1], lambda: fitted(window))
    return window


def back(form, window):
    click(form, *BACK)
    wait_for("the list", lambda: window_name(form) == PRODUCT)
    wait_for("the model window destroyed", lambda: xwininfo(window) is None)


def window_count():
    return len(re.findall(r"^\s+0x[0-9a-f]+", subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True,
                                                             text=True).stdout, re.M))


def standard_error(program):
    with open(os.path.join(program.folder, "stderr.txt")) as f:
        return f.read()


def no_qt_messages(program):
    text = standard_error(program)
    check(text == "", "Modeling's standard error is empty: %r" % text)


def wait_for_within(condition, seconds):
    """True when the condition holds within the time, else False."""
    try:
        return wait_for("", condition, seconds)
    except Failure:
        return False


def panel_width(window):
    place = fitted(window)
    return place[1][0] if place else None


def grown_and_shrunk(form, window):
    """The form grown and back to its first size: the model follows both."""
    first_width = panel_width(window)
    xdotool("windowsize", form, 1100, 800)
    wait_for("the model refitted to the grown panel", lambda: (panel_width(window) or 0) > first_width)
    xdotool("windowsize", form, 950, 620)
    wait_for("the model refitted to the first size", lambda: panel_width(window) == first_width)


def embedded_fitted_closed_and_started_again():
    program = Program("qt-frame-embedding", plugins=[ESCAPE_HIDES[0]])
    process = program.start()
    form = program.main_window(process)
    window = start(form, "Home", ESCAPE_HIDES)
    grown_and_shrunk(form, window)

    # Escape reaches the model's key handler: this model's window closes, so it hides.
    # The click gives the model the keyboard focus through the host's embedder
    # some round trips later; until then the host drops Escape, so it is
    # pressed again until the model has it.
    hidden = lambda: placement(window) and not placement(window)[2]
    def escape_hides():
        if not hidden():
            click(form, 300, 300)
            xdotool("key", "Escape")
        return wait_for_within(hidden, 2.0)
    wait_for("the model window hidden by Escape", escape_hides, timeout=30)

    back(form, window)
    # A fresh application object and window in their first state: shown and fitted.
    window = start(form, "Home", ESCAPE_HIDES)
    back(form, window)
    check(process.poll() is None, "Modeling still runs")
    no_qt_messages(program)


def a_paint_longer_than_the_tick_leaves_the_host_its_turn():
    program = Program("qt-frame-slow-paint", plugins=[SLOW_PAINT[0]])
    process = program.start()
    form = program.main_window(process)
    window = start(form, "Home", SLOW_PAINT)
    grown_and_shrunk(form, window)
    back(form, window)


def two_plugins_alternating_twenty_times():
    program = Program("qt-frame-alternating", plugins=[EMPTY[0], CONTROLS[0]])
    process = program.start()
    form = program.main_window(process)
    windows_before = None
    previous = None
    for run_number in range(20):
        key = "Home" if run_number % 2 == 0 else "End"
        type_keys(form, key, "Return")
        title = wait_for("a model started", lambda: window_name(form).startswith(PRODUCT + " - ") and window_name(form))
        model = EMPTY if title.endswith(EMPTY[1]) else CONTROLS
        check(model != previous, "run %d started the other plug-in" % run_number)
        previous = model
        window = model_window(model[2])
        wait_for("%s fitted in the panel" % model[1], lambda: fitted(window))
        back(form, window)
        if windows_before is None:
            windows_before = window_count()
        check(window_count() == windows_before, "run %d left no X window behind" % run_number)
    check(process.poll() is None, "Modeling still runs")
    no_qt_messages(program)


def transient_for(window):
    out = subprocess.run(["xprop", "-id", str(window), "WM_TRANSIENT_FOR"], capture_output=True, text=True).stdout
    found = re.search(r"window id # (0x[0-9a-f]+)", out)
    return int(found.group(1), 16) if found else None


def new_window(process, before, what):
    return wait_for(what, lambda: ([w for w in visible_windows("--pid", process.pid) if w not in before]
                                   or [None])[0])


def the_lists_and_boxes_of_a_model_are_transient_for_the_program():
    program = Program("qt-frame-transients", plugins=[CONTROLS[0]])
    process = program.start()
    form = program.main_window(process)
    window = start(form, "Home", CONTROLS)
    screenshot("controls-model")

    before = set(visible_windows("--pid", process.pid))
    click(window, *KIND_BOX)
    kinds = new_window(process, before, "the list of the combo box")
    check(transient_for(kinds) == form, "the list is transient for the main form")
    xdotool("key", "Escape")
    wait_for("the list closed", lambda: kinds not in visible_windows("--pid", process.pid))

    before = set(visible_windows("--pid", process.pid))
    click(window, *FULL_BUTTON)
    box = new_window(process, before, "the table-full box")
    check(transient_for(box) == form, "the box is transient for the main form")
    # Typed to the focused box: a key sent to a window with --window is released
    # through an event to that window, which the box's close on the press has
    # taken away, and the key stays held in the X server.
    type_keys(box, "Return")
    wait_for("the box closed", lambda: box not in visible_windows("--pid", process.pid))

    back(form, window)
    check(process.poll() is None, "Modeling still runs")
    no_qt_messages(program)


def a_throwing_slot_is_reported_and_the_host_goes_on():
    program = Program("qt-frame-throwing", plugins=[THROWING[0]])
    process = program.start()
    form = program.main_window(process)
    window = start(form, "Home", THROWING)
    # The throwing button fills the upper part of the model window.
    click(window, 200, 60)
    wait_for("the error reported", lambda: "the slot failed" in standard_error(program))
    click(window, 200, 60)
    wait_for("the second error reported", lambda: standard_error(program).count("the slot failed") == 2)
    check(process.poll() is None, "Modeling still runs")
    check(fitted(window), "the model window still shown")
    back(form, window)
    window = start(form, "Home", THROWING)
    back(form, window)
    check(process.poll() is None, "Modeling still runs after the second start")


def clipboard_text():
    result = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "UTF8_STRING"], capture_output=True,
                            timeout=10)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def copy_ticks(window):
    """The model's table copied: the tick count and the slider's value.

    The clipboard first holds a marker, so that a copy of the same table as
    before (the same ticks at a slow start) is seen too."""
    marker = "before the copy"
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=marker.encode("utf-8"),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10, check=True)
    wait_for("the marker on the clipboard", lambda: clipboard_text() == marker)
    click(window, *COPY_BUTTON)
    return wait_for("the model's table on the clipboard",
                    lambda: (lambda text: text if text and text.startswith("t\tU\n") else None)(clipboard_text()))


def manager_requests(path):
    """What the silent clipboard manager was asked for: (target, time.monotonic())."""
    with open(path) as f:
        return [(target, float(at)) for target, at in (line.split() for line in f if line != "ready\n")]


class SilentManager:
    """The silent clipboard manager running, and what it was asked for."""

    def __init__(self, program):
        self.requests = os.path.join(program.folder, "manager-requests.txt")
        self.process = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "..", "..", "tests",
                                                                      "e2e", "silent_clipboard_manager.py"),
                                         self.requests])
        wait_for("the silent clipboard manager", lambda: os.path.exists(self.requests) and open(self.requests).read())

    def asked_to_save(self):
        return [at for target, at in manager_requests(self.requests) if target == "SAVE_TARGETS"]

    def stop(self):
        self.process.kill()
        self.process.wait()


def session_end_hands_the_copy_over(process, manager, number):
    """The signal ends the program after a copy: the copy is offered to the
    manager once, and the same signal again (a second Ctrl+C, the hang-up
    that both the shell and the terminal send) leaves the end to finish."""
    sent = time.monotonic()
    process.send_signal(number)
    wait_for("the copy offered to the clipboard manager", lambda: manager.asked_to_save() or process.poll() is not None)
    process.send_signal(number)
    code = wait_exit(process)
    ended = time.monotonic()
    check(code == 0, "the session end closes the program: %s" % code)
    asked = manager.asked_to_save()
    check(len(asked) == 1, "the copy is offered to the clipboard manager once at the end: %d times" % len(asked))
    check(ended - asked[0] < NO_LONG_WAIT,
          "the session end waited for the clipboard manager: %.1f s" % (ended - asked[0]))
    check(ended - sent >= MANAGER_WAIT,
          "the signal again cut the end short: ended %.2f s after the first" % (ended - sent))


def a_silent_clipboard_manager_delays_neither_back_nor_the_session_end():
    program = Program("qt-frame-silent-manager", plugins=[CONTROLS[0]])
    manager = SilentManager(program)
    try:
        process = program.start()
        form = program.main_window(process)
        window = start(form, "Home", CONTROLS)
        copied = copy_ticks(window)

        # Whatever offers the copy to the manager waits for its answer.
        back(form, window)
        check(manager_requests(manager.requests) == [],
              "\"Назад\" asked the clipboard manager: %s" % manager_requests(manager.requests))
        check(clipboard_text() == copied, "the table copied is on the clipboard after \"Назад\"")

        window = start(form, "Home", CONTROLS)
        check(clipboard_text() == copied, "the table copied is on the clipboard after the second start")
        copy_ticks(window)
        session_end_hands_the_copy_over(process, manager, signal.SIGTERM)
    finally:
        manager.stop()


def ctrl_c_or_the_terminal_closed_hands_the_copy_over(number):
    program = Program("qt-frame-manager-" + number.name.lower(), plugins=[CONTROLS[0]])
    manager = SilentManager(program)
    try:
        process = program.start()
        copy_ticks(start(program.main_window(process), "Home", CONTROLS))
        session_end_hands_the_copy_over(process, manager, number)
    finally:
        manager.stop()


if __name__ == "__main__":
    run({"embedded_fitted_closed_and_started_again": embedded_fitted_closed_and_started_again,
         "two_plugins_alternating_twenty_times": two_plugins_alternating_twenty_times,
         "a_paint_longer_than_the_tick_leaves_the_host_its_turn": a_paint_longer_than_the_tick_leaves_the_host_its_turn,
         "a_throwing_slot_is_reported_and_the_host_goes_on": a_throwing_slot_is_reported_and_the_host_goes_on,
         "the_lists_and_boxes_of_a_model_are_transient_for_the_program":
             the_lists_and_boxes_of_a_model_are_transient_for_the_program,
         "a_silent_clipboard_manager_delays_neither_back_nor_the_session_end":
             a_silent_clipboard_manager_delays_neither_back_nor_the_session_end,
         "ctrl_c_hands_the_copy_over": lambda: ctrl_c_or_the_terminal_closed_hands_the_copy_over(signal.SIGINT),
         "the_terminal_closed_hands_the_copy_over":
             lambda: ctrl_c_or_the_terminal_closed_hands_the_copy_over(signal.SIGHUP)})
