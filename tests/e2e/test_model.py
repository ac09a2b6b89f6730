"""A model started in the main form: embedded and fitted, resized, keys,
moved, back to the list and started again."""

import re
import subprocess
import time

from modeling_e2e import (PRODUCT, WINDOW_MANAGER, Program, check, click, geometry, screenshot, type_keys,
                          wait_for, window_name, xdotool)



def click_upper_button(form):
    """"Назад" or "Запуск": 120 x 39 at 8 pixels from the top and right edges."""
    (_, _, width, _), _ = geometry(form)
    click(form, width - 68, 27)


def wait_fitted(program, what, size=None):
    """Waits until the fixture window lies at 2, 2 inside its parent, 4 pixels
    smaller (and of the given size)."""
    window = program.fixture_window()

    def fitted():
        (x, y, width, height), parent = geometry(window)
        (_, _, parent_width, parent_height), _ = geometry(parent)
        return ((x, y, width, height) == (2, 2, parent_width - 4, parent_height - 4) and
                size in (None, (width, height)) and (parent, width, height))
    return wait_for(what, fitted)


def start_first(program, process, tag, title):
    """Starts the selected model with Enter; returns the form and the position of its pmInit event."""
    form = program.main_window(process)
    mark = len(program.events())
    type_keys(form, "Return")
    init_at = program.wait_event(tag + " init", mark)
    wait_for("the caption with the title", lambda: window_name(form) == PRODUCT + " - " + title)
    return form, init_at


def plain_model():
    program = Program("plain-model", ["e2e-lens"])
    process = program.start()
    form, mark = start_first(program, process, "lens", "Фокусное расстояние линзы")
    parent, width, height = wait_fitted(program, "the model fitted after start")
    check(program.events()[mark + 2] == "lens run %d" % parent, "pmRun got the panel: %r" % program.events())
    screenshot("model-running" + ("-wm" if WINDOW_MANAGER else ""))

    check((width, height) == (800, 600), "the panel is 804 x 604: %r" % ((width, height),))
    xdotool("windowsize", form, 1100, 760)
    wait_fitted(program, "the model fitted after a resize", (950, 740))

    mark = len(program.events())
    type_keys(form, "a", "b", "c")
    for key in ("a", "b", "c"):
        mark = program.wait_event("lens key " + key, mark)

    # The end of a move re-attaches the window: top-level, then in the panel again.
    mark = len(program.events())
    xdotool("windowmove", form, 40, 30)
    mark = wait_for("the model detached", lambda: next(
        (i for i, line in enumerate(program.events()) if i >= mark and line.startswith("lens reparent ") and
         int(line.split()[2]) != parent), None))
    program.wait_event("lens reparent %d" % parent, mark)
    wait_fitted(program, "the model fitted after the move")
    mark = len(program.events())
    type_keys(form, "d")
    program.wait_event("lens key d", mark)

    mark = len(program.events())
    click_upper_button(form)
    program.wait_event("lens done window", mark)
    wait_for("the list caption", lambda: window_name(form) == PRODUCT)

    mark = len(program.events())
    type_keys(form, "Return")
    program.wait_event("lens run %d" % parent, mark)
    wait_fitted(program, "the model fitted after the second start")
    check(window_name(form) == PRODUCT + " - Фокусное расстояние линзы", "caption of the second start")


def underscore_model():
    program = Program("underscore-model", ["e2e-waves"])
    process = program.start()
    form, _ = start_first(program, process, "waves", "Стоячие волны")
    parent, width, height = wait_fitted(program, "the model fitted after start")
    mark = len(program.events())
    xdotool("windowmove", form, 40, 30)
    # The move ends 250 ms after its last configure event; give it time to.
    time.sleep(0.8)
    check(not any("reparent" in line for line in program.events()[mark:]), "an underscore model is left alone")
    xdotool("windowsize", form, 1000, 700)
    wait_fitted(program, "the model fitted after a resize", (width + 50, height + 80))


def map_state(window):
    info = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True).stdout
    match = re.search(r"Map State: (\w+)", info)
    return match.group(1) if match else None


def hidden_model_stays_hidden():
    """A model that hid itself stays hidden through resizes and move ends."""
    program = Program("hidden-model", ["e2e-lens"])
    process = program.start()
    form, _ = start_first(program, process, "lens", "Фокусное расстояние линзы")
    parent, _, _ = wait_fitted(program, "the model fitted after start")
    window = program.fixture_window()
    mark = len(program.events())
    type_keys(form, "h")
    program.wait_event("lens hidden", mark)
    wait_for("the model unmapped", lambda: map_state(window) == "IsUnMapped")

    xdotool("windowsize", form, 1100, 760)
    wait_fitted(program, "the hidden model fitted after a resize", (950, 740))
    check(map_state(window) == "IsUnMapped", "a resize keeps the model hidden")
    mark = len(program.events())
    xdotool("windowmove", form, 40, 30)
    # The move ends 250 ms after its last configure event; give it time to.
    time.sleep(0.8)
    xdotool("windowsize", form, 1000, 700)
    wait_fitted(program, "the hidden model fitted after another resize", (850, 680))
    check(map_state(window) == "IsUnMapped", "a move end and a resize keep the model hidden")
    check("lens map" not in program.events()[mark:], "the model was never mapped again")

    mark = len(program.events())
    click_upper_button(form)
    program.wait_event("lens done window", mark)
    wait_for("the list caption", lambda: window_name(form) == PRODUCT)
    type_keys(form, "Return")
    program.wait_event("lens run %d" % parent, mark)
    wait_fitted(program, "the model fitted after the next start")
    wait_for("the next start shows the model", lambda: map_state(program.fixture_window()) == "IsViewable")


if __name__ == "__main__":
    from modeling_e2e import run
    run({"plain_model": plain_model, "underscore_model": underscore_model,
         "hidden_model_stays_hidden": hidden_model_stays_hidden})
