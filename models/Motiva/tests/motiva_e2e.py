"""Motiva in the real Modeling: listed and started, each system chosen,
sliders and friction changing the run, run, stop and reset, the table copied
and read back from the X clipboard while the model runs, Escape hiding the
model window, back to the list and started again in its default state.

Control positions are those of the model window at the host's default panel
(800 x 600) with the fonts the project installs."""

import re
import time

from model_e2e import choose_item, copy_table, leave_model, model_program, model_window, start_model, table_numbers, \
    table_rows
from modeling_e2e import check, click, run, screenshot, visible_windows, wait_for, xdotool

TITLE = "Механические явления"
WINDOW_TITLE = "Квантикон - Механические явления"
METRES = "t, с\tx, м\ty, м\n"
UNITS = "t, ед\tx, ед\ty, ед\n"
ROW = re.compile(r"^-?\d+,\d{4}\t-?\d+,\d{4}\t-?\d+,\d{4}$")

# Inside the model window; the buttons with the friction box shown or hidden.
SYSTEM_BOX = (196, 574)
FRICTION_BOX = (40, 268)
RUN_BUTTON = (350, 268)
RESET_BUTTON = (540, 268)
COPY_BUTTON = (720, 268)
SPEED_SLIDER = (300, 372)
INERT_SPOT = (600, 220)  # the force read-out's line


def copy_rows(window, header=METRES):
    return table_numbers(table_rows(copy_table(window, COPY_BUTTON), header, ROW))


def wait_rows(window, count, header=METRES):
    return wait_for("%d rows in the table" % count, lambda: (lambda rows: len(rows) >= count and rows)(
        copy_rows(window, header)), timeout=30)


def systems_run():
    program = model_program("motiva", ["Motiva.mdl"])
    process = program.start()
    form, window = start_model(program, process, TITLE, WINDOW_TITLE)
    time.sleep(0.5)
    screenshot("motiva-defaults")
    check(copy_table(window, COPY_BUTTON) == METRES, "without a system the header alone is copied")

    # The boat at full speed, 5 m/s across a 0.5 m/s current.
    choose_item(process, window, SYSTEM_BOX, 1)
    click(window, *SPEED_SLIDER)
    xdotool("key", "End")
    click(window, *RUN_BUTTON)
    first = wait_rows(window, 20)
    check(first[0] == [0.01, 0.005, 0.05], "the first row of the crossing: %r" % first[0])
    for t, x, y in first:
        check(abs(y - 5 * t) < 2e-4 and abs(x - 0.5 * t) < 2e-4, "a row of the crossing: %r" % [t, x, y])
    screenshot("motiva-boat-running")
    second = wait_rows(window, len(first) + 10)
    check(second[:len(first)] == first, "the table grows while the model runs")

    # Stopped: the record stays; a reset empties it.
    click(window, *RUN_BUTTON)
    stopped = copy_rows(window)
    time.sleep(0.5)
    check(copy_rows(window) == stopped, "the stopped record stays as it is")
    click(window, *RESET_BUTTON)
    check(copy_table(window, COPY_BUTTON) == METRES, "a reset empties the table")

    # The throw with friction: the ball slows down and lands.
    choose_item(process, window, SYSTEM_BOX, 2)
    click(window, *FRICTION_BOX)
    click(window, *RUN_BUTTON)
    rows = wait_for("the ball on the ground", lambda: (lambda r: r and r[-1][2] < 0 and r)(copy_rows(window)),
                    timeout=30)
    steps = [b[1] - a[1] for a, b in zip(rows, rows[1:])]
    check(steps[-1] < steps[0] - 1e-3, "the drag slows the ball: %r" % steps[:3])
    screenshot("motiva-throw-landed")

    # The oscillations, which go on.
    choose_item(process, window, SYSTEM_BOX, 3)
    check(copy_table(window, COPY_BUTTON) == UNITS, "the oscillations' header")
    click(window, *RUN_BUTTON)
    wait_rows(window, 60, UNITS)
    screenshot("motiva-oscillations-running")

    # Escape hides the model window in the host's panel.
    click(window, *INERT_SPOT)
    xdotool("key", "Escape")
    wait_for("the model window hidden", lambda: window not in visible_windows("--all", "--pid", process.pid))

    # Back to the list, and started again: the default state.
    leave_model(form)
    form, window = start_model(program, process, TITLE, WINDOW_TITLE)
    check(copy_table(window, COPY_BUTTON) == METRES, "the second start copies the header alone")
    click(window, *RUN_BUTTON)  # disabled without a system
    time.sleep(0.3)
    check(copy_table(window, COPY_BUTTON) == METRES, "nothing runs without a system")
    screenshot("motiva-second-start")


if __name__ == "__main__":
    run({"systems_run": systems_run})
