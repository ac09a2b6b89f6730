"""Voltix in the real Modeling: listed and started, a circuit chosen, the
supply switched, the run started and stopped, the table copied and read back
from the X clipboard while the model runs, back to the list and started again
in its default state. The pictures on screen are compared with the files.
The form made far larger than the screen and small again: the model follows
it back and "Назад" works.

Control positions are those of the model window at the host's default panel
(800 x 600) with the fonts the project installs."""

import re
import time

from model_e2e import choose_item, copy_table, leave_model, model_program, picture_difference, start_model, table_rows, \
    wait_picture
from modeling_e2e import check, click, geometry, run, screenshot, wait_for, xdotool

PICTURES = ["circ0.png", "circ1_0.png", "circ1_1.png", "circ2_0.png", "circ2_1.png", "circ3_0.png", "circ3_1.png"]
TITLE = "Электродинамика"
WINDOW_TITLE = "Квантикон - Переходные Процессы"
HEADER = "t, секунд\tV, Вольт\tI, Ампер\n"
ROW = re.compile(r"^-?\d+,\d{4}\t-?\d+,\d{4}\t-?\d+,\d{4}$")

# Inside the model window.
CIRCUIT_BOX = (237, 394)
SUPPLY_BUTTON = (241, 339)
RUN_BUTTON = (554, 339)
COPY_BUTTON = (711, 339)
PICTURE = (489, 360)  # top left of the 300 x 229 picture

# The form's size beside the panel's: the buttons' column and the margins.
FORM_MARGIN = (150, 20)
# The window manager allows a form larger than the screen; at this size a
# replot takes many times the model's tick, and the program about 500 MiB.
HUGE_FORM = (6000, 6000)


def voltix_program(name):
    return model_program(name, ["Voltix.mdl"] + PICTURES)


def copy_rows(window):
    return table_rows(copy_table(window, COPY_BUTTON), HEADER, ROW)


def capacitor_run():
    program = voltix_program("voltix")
    process = program.start()
    form, window = start_model(program, process, TITLE, WINDOW_TITLE)
    wait_picture(window, PICTURE, "circ0.png")
    check(copy_table(window, COPY_BUTTON) == HEADER, "without a circuit the header alone is copied")

    # The capacitor circuit, the supply key closed.
    choose_item(process, window, CIRCUIT_BOX, 1)
    wait_picture(window, PICTURE, "circ1_0.png")
    click(window, *SUPPLY_BUTTON)
    wait_picture(window, PICTURE, "circ1_1.png")

    # Running at real time: 50 rows a second, the capacitor charged to 7 V
    # within the first tick.
    click(window, *RUN_BUTTON)
    first = wait_for("20 rows of the run", lambda: (lambda rows: len(rows) >= 20 and rows)(copy_rows(window)))
    check(first[0].startswith("0,0200\t"), "the first row is the first tick: %r" % first[0])
    check(first[-1].split("\t")[1:] == ["7,0000", "0,0000"], "charged to 7 V: %r" % first[-1])
    screenshot("voltix-running")
    second = wait_for("more rows", lambda: (lambda rows: len(rows) > len(first) and rows)(copy_rows(window)))
    check(second[:len(first)] == first, "the table grows while the model runs")

    # Stopped: the supply is switched off and the record is kept.
    click(window, *RUN_BUTTON)
    wait_picture(window, PICTURE, "circ1_0.png")
    stopped = copy_rows(window)
    time.sleep(0.5)
    check(copy_rows(window) == stopped, "the stopped record stays as it is")
    check(len(stopped) >= len(second), "the stopped record holds the whole run")
    screenshot("voltix-stopped")

    # Back to the list, and started again: the default state.
    leave_model(form)
    form, window = start_model(program, process, TITLE, WINDOW_TITLE)
    wait_picture(window, PICTURE, "circ0.png")
    check(copy_table(window, COPY_BUTTON) == HEADER, "the second start copies the header alone")
    click(window, *SUPPLY_BUTTON)  # disabled without a circuit
    time.sleep(0.3)
    check(picture_difference(window, PICTURE, "circ0.png") == 0, "the supply button does nothing without a circuit")
    screenshot("voltix-second-start")


def model_size(window):
    (_, _, width, height), panel = geometry(window)
    (_, _, panel_width, panel_height), _ = geometry(panel)
    return (width, height), (panel_width, panel_height)


def huge_form():
    program = voltix_program("voltix-huge")
    process = program.start()
    form, window = start_model(program, process, TITLE, WINDOW_TITLE)
    (_, _, width, height), _ = geometry(form)
    small = model_size(window)

    xdotool("windowsize", "--sync", form, *HUGE_FORM)
    huge = (HUGE_FORM[0] - FORM_MARGIN[0], HUGE_FORM[1] - FORM_MARGIN[1])
    wait_for("the model at the huge size", lambda: model_size(window)[0] == huge)

    xdotool("windowsize", "--sync", form, width, height)
    wait_for("the panel and the model at their size again", lambda: model_size(window) == small, 60)
    leave_model(form)
    screenshot("voltix-after-huge")


if __name__ == "__main__":
    run({"capacitor_run": capacitor_run, "huge_form": huge_form})
