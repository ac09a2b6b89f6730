"""Kinetra in the real Modeling: listed and started, each system chosen, a
slider moved, the run started and stopped, reset, the table copied and read
back from the X clipboard while the model runs, back to the list and started
again in its default state.

Control positions are those of the model window at the host's default panel
(800 x 600) with the fonts the project installs."""

import re
import time

from model_e2e import choose_item, clipboard_text, copy_table, leave_model, model_program, start_model, table_rows
from modeling_e2e import check, click, geometry, run, screenshot, wait_for

TITLE = "Динамика"
WINDOW_TITLE = "Квантикон - Динамика"
PENDULUM_HEADER = "t, мс\tx, м\tP, Н\n"
PULLEY_HEADER = "t, мс\tx1, м\tx2, м\tP, Н\n"
CELL = r"-?\d+,\d{4}"

# Inside the model window: x from its left edge, y from its bottom edge (the
# plot takes the height that the controls below it leave).
SYSTEM_BOX = (271, 24)
RUN_BUTTON = (205, 254)
COPY_BUTTON = (337, 254)
RESET_BUTTON = (469, 254)
DENSITY_SLIDER_RIGHT = (500, 117)  # a click right of the handle moves it a page up


def at(window, control):
    (_, _, _, height), _ = geometry(window)
    x, from_bottom = control
    return x, height - from_bottom


def press(window, control):
    click(window, *at(window, control))


def copy(window):
    return copy_table(window, at(window, COPY_BUTTON))


def copies_empty_table(window):
    """The copy of an empty table: no text at all."""
    press(window, COPY_BUTTON)
    wait_for("the empty table on the clipboard", lambda: clipboard_text() == "")


def kinetra_rows(table, header):
    return table_rows(table, header, re.compile("^%s(\t%s){%d}$" % (CELL, CELL, header.count("\t"))))


def wait_rows(window, header, count):
    """Waits until the copied table holds the header and that many rows."""
    def probe():
        table = copy(window)
        return table.startswith(header) and table.count("\n") - 1 == count
    wait_for("%d rows under %r" % (count, header), probe)
    return kinetra_rows(copy(window), header)


def wait_more_rows(window, header, count):
    """Waits until the copied table holds at least that many rows; returns them."""
    found = []

    def probe():
        found[:] = kinetra_rows(copy(window), header)
        return len(found) >= count
    wait_for("%d rows or more under %r" % (count, header), probe)
    return list(found)


def dynamics_run():
    program = model_program("kinetra", ["Kinetra.mdl"])
    process = program.start()
    form, window = start_model(program, process, TITLE, WINDOW_TITLE)
    copies_empty_table(window)
    screenshot("kinetra-defaults")

    # The pendulum: its history of 0.5 s at rest, with the tension m·g.
    choose_item(process, window, at(window, SYSTEM_BOX), 1)
    history = wait_rows(window, PENDULUM_HEADER, 100)
    check(history[0] == "-500000,0000\t0,0000\t11,8375", "the pendulum at rest: %r" % history[0])

    # A denser disc, while stopped: a reset with the new weight.
    press(window, DENSITY_SLIDER_RIGHT)
    wait_for("the heavier pendulum's history",
             lambda: kinetra_rows(copy(window), PENDULUM_HEADER)[:1] != history[:1])
    heavier = kinetra_rows(copy(window), PENDULUM_HEADER)
    check(len(heavier) == 100, "a slider while stopped resets: %d rows" % len(heavier))
    check(float(heavier[0].split("\t")[2].replace(",", ".")) > 11.84, "heavier: %r" % heavier[0])

    # Running: four rows a tick, copied while the run goes on.
    press(window, RUN_BUTTON)
    first = wait_more_rows(window, PENDULUM_HEADER, 100 + 4 * 20)
    check(first[100].startswith("1,0000\t"), "the first live row: %r" % first[100])
    screenshot("kinetra-pendulum-running")
    second = wait_more_rows(window, PENDULUM_HEADER, len(first) + 4)
    check(second[:len(first)] == first, "the table grows while the model runs")

    press(window, RUN_BUTTON)
    time.sleep(0.3)
    stopped = kinetra_rows(copy(window), PENDULUM_HEADER)
    time.sleep(0.5)
    check(kinetra_rows(copy(window), PENDULUM_HEADER) == stopped, "the stopped record stays as it is")

    press(window, RESET_BUTTON)
    wait_rows(window, PENDULUM_HEADER, 100)

    # The pulley: relaxed, then one row a tick.
    choose_item(process, window, at(window, SYSTEM_BOX), 2)
    relaxed = wait_rows(window, PULLEY_HEADER, 100)
    check(relaxed[0].split("\t")[1:3] == ["0,0294", "1,0000"], "the relaxed weights: %r" % relaxed[0])
    press(window, RUN_BUTTON)
    wait_more_rows(window, PULLEY_HEADER, 100 + 20)
    screenshot("kinetra-pulley-running")
    press(window, RUN_BUTTON)

    # Back to the list, and started again: the default state.
    leave_model(form)
    form, window = start_model(program, process, TITLE, WINDOW_TITLE)
    press(window, RUN_BUTTON)  # disabled without a system
    time.sleep(0.3)
    copies_empty_table(window)
    screenshot("kinetra-second-start")


if __name__ == "__main__":
    run({"dynamics_run": dynamics_run})
