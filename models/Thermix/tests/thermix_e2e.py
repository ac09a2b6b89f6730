"""Thermix in the real Modeling: listed and started; the table copied and
read back from the X clipboard while the model runs; sliders, the gas kind
and "Только сжатие" change the run; the drive through a whole cycle; run,
stop and reset; isotherms under the pointer and at a right click; back to
the list and started again in its default state.

Control positions are those of the model window at the host's default panel
(800 x 600) with the fonts the project installs."""

import os
import re
import subprocess
import time

from model_e2e import choose_item, copy_table as copy_with, leave_model, model_program, start_model, table_numbers, \
    table_rows
from modeling_e2e import ARTEFACTS, check, click, run, screenshot, wait_for, xdotool

TITLE = "Сжатие и расширение газа"
WINDOW_TITLE = "Квантикон - Газовые законы"
HEADER = "t, cек\tP, Па\tV, мл\tT, гр, К\n"
ROW = re.compile(r"^\d+,\d{4}\t\d+,\d{4}\t\d+,\d{4}\t\d+,\d{4}$")
FULL_VOLUME = 7.854

# Inside the model window.
DRIVE_BUTTON = (207, 338)
COMPRESSION_ONLY_BOX = (262, 338)
RUN_BUTTON = (588, 338)
COPY_BUTTON = (624, 369)
RESET_BUTTON = (749, 369)
GAS_BOX = (197, 576)
SLIDER_LEFT, SLIDER_WIDTH = 11, 372
SLIDER_Y = {"conductivity": 418, "speed": 462, "amount": 506, "ratio": 550}
# The pressure-volume plot's axis rect: 0 to 10 ml, 0 to 550000 Pa.
PV_RECT = (491, 26, 283, 212)


def pv_pixel(volume, pressure):
    x, y, width, height = PV_RECT
    return x + round(volume / 10 * width), y + height - round(pressure / 550000 * height)


def copy_table(window):
    return copy_with(window, COPY_BUTTON)


def thermix_rows(table):
    """The rows as [t, P, V, T] after checking the header, the commas and
    the cells."""
    return table_numbers(table_rows(table, HEADER, ROW))


def wait_rows(window, what, condition, timeout=60):
    """Copies the table until its rows meet the condition; returns them."""
    found = []

    def probe():
        found[:] = thermix_rows(copy_table(window))
        return condition(found)
    wait_for(what, probe, timeout)
    return list(found)


def slider_key(window, name, value_fraction, *keys):
    """Focuses a slider by a click on its handle, then moves it with keys."""
    x = SLIDER_LEFT + 6 + round(value_fraction * (SLIDER_WIDTH - 12))
    click(window, x, SLIDER_Y[name])
    xdotool("key", "--delay", 40, *keys)
    time.sleep(0.2)


def colour_pixels(window, rect, colour, tolerance=40):
    """Pixels within the rect of the window whose colour lies near the given one."""
    grab = os.path.join(ARTEFACTS, "grab.png")
    x, y, width, height = rect
    subprocess.run(["import", "-window", str(window), grab], check=True, capture_output=True)
    text = subprocess.run(["convert", grab, "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage", "-depth",
                           "8", "txt:-"], check=True, capture_output=True, text=True).stdout
    count = 0
    for match in re.finditer(r"\((\d+),(\d+),(\d+)", text):
        if all(abs(int(c) - want) <= tolerance for c, want in zip(match.groups(), colour)):
            count += 1
    return count


def last_volume(rows):
    return rows[-1][2] if rows else None


def smallest_volume(rows):
    return min(r[2] for r in rows) if rows else None


def whole_run():
    program = model_program("thermix", ["Thermix.mdl"])
    process = program.start()
    form, window = start_model(program, process, TITLE, WINDOW_TITLE)
    check(copy_table(window) == HEADER, "at start the header alone is copied")
    screenshot("thermix-defaults")

    # Fast strokes: full speed (End), turning at half the length (ratio 2).
    slider_key(window, "speed", 490 / 990, "End")
    slider_key(window, "ratio", 40 / 190, "Home", "Prior")

    # Running with the drive off: the gas at rest, copied while it runs.
    click(window, *RUN_BUTTON)
    rows = wait_rows(window, "rows of the running model", lambda r: len(r) >= 10)
    check(rows[0][0] == 0.01, "the first row is the first tick: %r" % (rows[0],))
    check(all(r[1] == 99831.6093 and r[3] == 300.0 for r in rows), "the gas at rest: %r" % (rows[-1],))
    more = wait_rows(window, "more rows", lambda r: len(r) >= len(rows) + 10)
    check(more[:len(rows)] == rows, "the table grows while the model runs")

    # A whole drive cycle: in to half the volume, back out, and the drive off.
    click(window, *DRIVE_BUTTON)
    wait_rows(window, "the compression", lambda r: last_volume(r) < 7)
    # Near the isotherm the way back covers the way in, so the compression
    # stroke is looked for while it is drawn.
    wait_for("the compression stroke on the pressure-volume plot",
             lambda: colour_pixels(window, PV_RECT, (0, 180, 40)) > 50)
    screenshot("thermix-compressing")
    cycle = wait_rows(window, "the piston back at the outer end",
                      lambda r: smallest_volume(r) < 4.1 and abs(last_volume(r) - FULL_VOLUME) < 1e-3)
    rest = wait_rows(window, "a second more of the run (twenty rows)", lambda r: len(r) >= len(cycle) + 20)
    check(last_volume(rest) == last_volume(cycle), "the drive turned itself off")
    check(colour_pixels(window, PV_RECT, (40, 0, 180)) > 50, "the expansion stroke on the pressure-volume plot")
    screenshot("thermix-cycle")

    # "Только сжатие": the drive stops at the turn; the next switch-on moves out.
    click(window, *COMPRESSION_ONLY_BOX)
    click(window, *DRIVE_BUTTON)
    wait_rows(window, "the compression", lambda r: last_volume(r) < 4.1)
    turn = wait_rows(window, "the piston at rest for twenty rows",
                     lambda r: len(r) >= 20 and len({row[2] for row in r[-20:]}) == 1)
    later = wait_rows(window, "twenty rows more", lambda r: len(r) >= len(turn) + 20)
    check(last_volume(later) == last_volume(turn) < 4.1, "the piston stays at the turn: %r" % last_volume(later))
    click(window, *DRIVE_BUTTON)
    wait_rows(window, "the piston out again", lambda r: abs(last_volume(r) - FULL_VOLUME) < 1e-3)

    # Stop: the record stays as it is.
    click(window, *RUN_BUTTON)
    time.sleep(0.3)
    stopped = copy_table(window)
    time.sleep(0.5)
    check(copy_table(window) == stopped, "the stopped record stays as it is")

    # Another gas: the model is reset and stopped.
    choose_item(process, window, GAS_BOX, 0)
    time.sleep(0.3)
    check(copy_table(window) == HEADER, "a new gas resets the table")
    time.sleep(0.5)
    check(copy_table(window) == HEADER, "a new gas stops the run")

    # Insulating walls (conductivity 0): the one-atomic gas heats up to its
    # adiabat, 300 K x 2^(2/3) at half the volume.
    slider_key(window, "conductivity", 0.5, "Home")
    click(window, *RUN_BUTTON)
    click(window, *DRIVE_BUTTON)
    rows = wait_rows(window, "the insulated compression", lambda r: smallest_volume(r) < 4.1)
    hottest = max(r[3] for r in rows)
    check(430 < hottest < 480, "the adiabatic heating: %.1f K" % hottest)

    # Isotherms: under the pointer, and through a right-clicked point.
    xdotool("mousemove", "--window", window, *pv_pixel(5, 200000))
    wait_for("the pointer isotherm", lambda: colour_pixels(window, PV_RECT, (180, 50, 70), 30) > 100)
    click_x, click_y = pv_pixel(3, 300000)
    xdotool("mousemove", "--window", window, click_x, click_y)
    xdotool("click", 3)
    wait_for("the user isotherm", lambda: colour_pixels(window, PV_RECT, (180, 0, 40), 30) > 100)
    screenshot("thermix-isotherms")

    # Reset: stopped, the header alone.
    click(window, *RESET_BUTTON)
    check(copy_table(window) == HEADER, "the reset empties the table")
    time.sleep(0.5)
    check(copy_table(window) == HEADER, "the reset stops the run")

    # Back to the list, and started again: the default state.
    leave_model(form)
    form, window = start_model(program, process, TITLE, WINDOW_TITLE)
    check(copy_table(window) == HEADER, "the second start copies the header alone")
    click(window, *RUN_BUTTON)
    rows = wait_rows(window, "rows of the second start", lambda r: len(r) >= 3)
    check(rows[0][1] == 99831.6093 and rows[0][2] == FULL_VOLUME, "the second start from the initial state")
    screenshot("thermix-second-start")


if __name__ == "__main__":
    run({"whole_run": whole_run})
