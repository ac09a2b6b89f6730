"""Voltix in the real Modeling: listed and started, a circuit chosen, the
supply switched, the run started and stopped, the table copied and read back
from the X clipboard while the model runs, back to the list and started again
in its default state. The pictures on screen are compared with the files.

Control positions are those of the model window at the host's default panel
(800 x 600) with the fonts the project installs."""

import os
import re
import shutil
import subprocess
import time

from modeling_e2e import (PRODUCT, Program, check, click, run, screenshot, type_keys, visible_windows, wait_for,
                          window_name, xdotool)
from test_model import click_upper_button

PLUGIN_DIR = os.environ["VOLTIX_PLUGIN_DIR"]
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


def voltix_program(name):
    program = Program(name)
    for file in ["Voltix.mdl"] + PICTURES:
        shutil.copy2(os.path.join(PLUGIN_DIR, file), os.path.join(program.folder, "Plugins", file))
    return program


def model_window(process):
    def probe():
        windows = visible_windows("--all", "--pid", process.pid, "--name", "^%s$" % WINDOW_TITLE)
        return windows[0] if windows else None
    return wait_for("the model window", probe)


def picture_difference(window, name):
    """Pixels that differ between the file and the picture on screen, at the
    best position within 4 pixels of where it should be."""
    grab = os.path.join(os.environ["E2E_ARTEFACTS"], "grab.png")
    x, y = PICTURE
    subprocess.run(["import", "-window", str(window), grab], check=True, capture_output=True)
    subprocess.run(["convert", grab, "-crop", "308x237+%d+%d" % (x - 4, y - 4), "+repage", grab], check=True,
                   capture_output=True)
    result = subprocess.run(["compare", "-metric", "AE", "-subimage-search", grab, os.path.join(PLUGIN_DIR, name),
                             "null:"], capture_output=True, text=True)
    match = re.match(r"\s*([0-9.e+]+)", result.stderr)
    # Nothing alike at all (no picture, or not laid out yet): every pixel.
    return float(match.group(1)) if match else 300 * 229


def wait_picture(window, name):
    wait_for("the picture " + name, lambda: picture_difference(window, name) == 0)


def read_clipboard():
    result = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "UTF8_STRING"], capture_output=True,
                            timeout=10)
    check(result.returncode == 0, "xclip failed: %s" % result.stderr.decode(errors="replace"))
    return result.stdout.decode("utf-8")


def copy_table(window):
    click(window, *COPY_BUTTON)
    time.sleep(0.2)
    return read_clipboard()


def table_rows(table):
    check(table.startswith(HEADER), "the table's header: %r" % table[:60])
    check("." not in table, "a decimal point left in the table")
    rows = table[len(HEADER):].split("\n")
    check(rows[-1] == "", "the table ends with a line feed")
    rows = rows[:-1]
    for row in rows:
        check(ROW.match(row), "a row of the table: %r" % row)
    return rows


def start_model(program, process):
    form = program.main_window(process)
    type_keys(form, "Return")
    wait_for("the caption with the title", lambda: window_name(form) == PRODUCT + " - " + TITLE)
    return form, model_window(process)


def capacitor_run():
    program = voltix_program("voltix")
    process = program.start()
    form, window = start_model(program, process)
    wait_picture(window, "circ0.png")
    check(copy_table(window) == HEADER, "without a circuit the header alone is copied")

    # The capacitor circuit, the supply key closed.
    click(window, *CIRCUIT_BOX)
    time.sleep(0.3)
    xdotool("key", "--delay", 50, "Down", "Return")
    wait_picture(window, "circ1_0.png")
    click(window, *SUPPLY_BUTTON)
    wait_picture(window, "circ1_1.png")

    # Running at real time: 50 rows a second, the capacitor charged to 7 V
    # within the first tick.
    click(window, *RUN_BUTTON)
    time.sleep(1.0)
    first = table_rows(copy_table(window))
    check(len(first) >= 20, "rows after a second of running: %d" % len(first))
    check(first[0].startswith("0,0200\t"), "the first row is the first tick: %r" % first[0])
    check(first[-1].split("\t")[1:] == ["7,0000", "0,0000"], "charged to 7 V: %r" % first[-1])
    screenshot("voltix-running")
    time.sleep(0.5)
    second = table_rows(copy_table(window))
    check(len(second) > len(first) and second[:len(first)] == first, "the table grows while the model runs")

    # Stopped: the supply is switched off and the record is kept.
    click(window, *RUN_BUTTON)
    wait_picture(window, "circ1_0.png")
    stopped = table_rows(copy_table(window))
    time.sleep(0.5)
    check(table_rows(copy_table(window)) == stopped, "the stopped record stays as it is")
    check(len(stopped) >= len(second), "the stopped record holds the whole run")
    screenshot("voltix-stopped")

    # Back to the list, and started again: the default state.
    click_upper_button(form)
    wait_for("the list caption", lambda: window_name(form) == PRODUCT)
    type_keys(form, "Return")
    wait_for("the caption of the second start", lambda: window_name(form) == PRODUCT + " - " + TITLE)
    window = model_window(process)
    wait_picture(window, "circ0.png")
    check(copy_table(window) == HEADER, "the second start copies the header alone")
    click(window, *SUPPLY_BUTTON)  # disabled without a circuit
    time.sleep(0.3)
    check(picture_difference(window, "circ0.png") == 0, "the supply button does nothing without a circuit")
    screenshot("voltix-second-start")


if __name__ == "__main__":
    run({"capacitor_run": capacitor_run})
