"""Twinslit and Gratix in the real Modeling: both listed and started, their
check boxes and sliders changing the curve after the debounce, the marker
following the pointer, the wheel zooming, back to the list and started
again in the default state.

The curve is read from the colour band over the plot, which shows the
computed intensity. Control positions are those of the model window at the
host's default panel (800 x 600) with the fonts the project installs."""

import os
import re
import subprocess
import time

from modeling_e2e import PRODUCT, check, click, run, screenshot, type_keys, wait_for, window_name, xdotool
from model_e2e import leave_model, model_program, model_window
TWINSLIT = ("Интерференция в схеме Юнга", "Квантикон - Схема Юнга")
GRATIX = ("Дифракция на одной щели", "Квантикон - Дифракционная решетка")

# Inside the model windows.
LEFT_HOLE_BOX = (40, 23)
RIGHT_HOLE_BOX = (40, 56)
GRATIX_WIDTH_SLIDER = (600, 48)
PLOT_SPOT = (300, 420)


class Grab:
    """The pixels of a window, read back through ImageMagick."""

    def __init__(self, window):
        path = os.path.join(os.environ["E2E_ARTEFACTS"], "grab.png")
        subprocess.run(["import", "-window", str(window), path], check=True, capture_output=True)
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        # The header ends with a single blank; the pixels may start with bytes of any value.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        check(header, "a picture of the window")
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self.pixels = ppm[header.end():]

    def colour(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])

    def row(self, y):
        return [self.colour(x, y) for x in range(self.width)]

    def red_near(self, x, y, radius=14):
        return sum(1 for dy in range(-radius, radius + 1) for dx in range(-radius, radius + 1)
                   if 0 <= x + dx < self.width and 0 <= y + dy < self.height and
                   self.colour(x + dx, y + dy)[0] > 200 and max(self.colour(x + dx, y + dy)[1:]) < 90)


def band_colour(colour):
    """Black, or the light of the default 494 nm: no red, and blue from 0.29
    (dim) to 0.41 (bright) of green."""
    red, green, blue = colour
    return red == 0 and 0.27 * green - 2 <= blue <= 0.43 * green + 2


def band_columns(row):
    """The longest run of band columns in a row: texts beside the band may
    be black too, and the band follows the axes, which move as their tick
    labels change."""
    best, start = (0, 0), None
    for x, colour in enumerate(row + [(255, 255, 255)]):
        if band_colour(colour):
            start = x if start is None else start
        elif start is not None:
            best = max(best, (x - start, start))
            start = None
    length, left = best
    return row[left:left + length]


def find_band(window):
    """The band's middle row (in the first run of 40 and more rows that are
    mostly band), or None before the band shows."""
    grab = Grab(window)
    rows = [y for y in range(grab.height)
            if sum(1 for colour in grab.row(y) if band_colour(colour)) > 0.6 * grab.width]
    runs = [y for y in rows if all(y + i in rows for i in range(40))]
    return runs[0] + 25 if runs else None


def lit(row):
    """The band's columns with light in them."""
    return sum(1 for colour in row if max(colour) > 40)


def central_width(row):
    """The width in columns of the brightest maximum, down to a fifth of its
    brightness on either side."""
    brightness = [max(colour) for colour in row]
    top = max(brightness)
    if top <= 40:
        return 0
    left = right = brightness.index(top)
    while left > 0 and brightness[left - 1] * 5 > top:
        left -= 1
    while right + 1 < len(row) and brightness[right + 1] * 5 > top:
        right += 1
    return right - left + 1


def band(window, y):
    return band_columns(Grab(window).row(y))


def wait_band(window, y, condition, what):
    """Waits for a band row that meets the condition; returns it."""
    def probe():
        row = band(window, y)
        return row if condition(row) else None
    return wait_for(what, probe, timeout=20)


def start_selected(form, process):
    type_keys(form, "Return")
    caption = wait_for("a model's caption", lambda: window_name(form).startswith(PRODUCT + " - ") and
                       window_name(form))
    title = caption[len(PRODUCT + " - "):]
    check(title in (TWINSLIT[0], GRATIX[0]), "an unknown title: %r" % title)
    return title


def check_marker(window, spot):
    xdotool("mousemove", "--window", window, *spot)
    wait_for("the cross under the pointer", lambda: Grab(window).red_near(*spot) > 30)
    other = (spot[0] + 250, spot[1] - 40)
    xdotool("mousemove", "--window", window, *other)
    wait_for("the cross following the pointer", lambda: Grab(window).red_near(*other) > 30)
    check(Grab(window).red_near(*spot) < 10, "the cross left its old place")


def zoom_in(window, notches, y):
    """Wheel turns away from the user over the plot: a narrower range, so
    the pattern spreads over more of the band."""
    before = central_width(band(window, y))
    check(before > 0, "a lit band before the zoom")
    xdotool("mousemove", "--window", window, *PLOT_SPOT)
    xdotool("click", "--repeat", notches, "--delay", 30, 4)
    wait_band(window, y, lambda row: central_width(row) > before * 1.1 ** notches * 0.85,
              "the pattern spread by the zoom")


def twinslit(form, process):
    window = model_window(process, TWINSLIT[1])
    # Both slits closed: a black band.
    y = wait_for("the band", lambda: find_band(window))
    wait_band(window, y, lambda row: lit(row) == 0, "the black band of closed slits")
    screenshot("twinslit-defaults")

    click(window, *LEFT_HOLE_BOX)
    one = wait_band(window, y, lambda row: lit(row) > 50, "the light of the left slit")
    click(window, *RIGHT_HOLE_BOX)
    # Two slits: fringes, dark columns between lit ones across the middle.
    def fringes(row):
        middle = row[len(row) // 3:2 * len(row) // 3]
        changes = sum(1 for a, b in zip(middle, middle[1:]) if (max(a) > 40) != (max(b) > 40))
        return changes >= 8
    wait_band(window, y, fringes, "the fringes of two slits")
    check(lit(one) > 0, "one slit lit the band")
    check_marker(window, PLOT_SPOT)
    screenshot("twinslit-two-slits")
    zoom_in(window, 5, y)
    screenshot("twinslit-zoomed")


def gratix(form, process):
    window = model_window(process, GRATIX[1])
    y = wait_for("the band", lambda: find_band(window))
    wait_band(window, y, lambda row: lit(row) > 50, "the light of the slit")
    screenshot("gratix-defaults")
    check_marker(window, PLOT_SPOT)
    zoom_in(window, 5, y)
    # The widest slit: a far narrower central maximum.
    zoomed = band(window, y)
    click(window, *GRATIX_WIDTH_SLIDER)
    xdotool("key", "End")
    wait_band(window, y, lambda row: central_width(row) < central_width(zoomed) * 0.2, "the narrower pattern")
    screenshot("gratix-widest")


def both_models():
    program = model_program("slits", ["Twinslit.mdl", "Gratix.mdl"])
    process = program.start()
    form = program.main_window(process)
    runs = {TWINSLIT[0]: twinslit, GRATIX[0]: gratix}

    first = start_selected(form, process)
    runs[first](form, process)
    leave_model(form)
    type_keys(form, "Down")
    time.sleep(0.3)
    second = start_selected(form, process)
    check(second != first, "both titles are listed")
    runs[second](form, process)
    leave_model(form)

    # Started again: the default state (Twinslit's slits closed, Gratix's default width).
    second_again = start_selected(form, process)
    check(second_again == second, "the selection stays on the second title")
    if second == TWINSLIT[0]:
        window = model_window(process, TWINSLIT[1])
        y = wait_for("the band", lambda: find_band(window))
        wait_band(window, y, lambda row: lit(row) == 0, "closed slits after the second start")
    else:
        window = model_window(process, GRATIX[1])
        y = wait_for("the band", lambda: find_band(window))
        wait_band(window, y, lambda row: lit(row) > 50, "the default slit after the second start")
    screenshot("second-start")
    leave_model(form)


if __name__ == "__main__":
    run({"both_models": both_models})
