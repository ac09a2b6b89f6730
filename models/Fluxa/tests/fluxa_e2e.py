"""Fluxa in the real Modeling: listed and started, sliders change the coil and
move the cut lines, a press puts the cross into the cut view, the plots
dialog opens as a window of its own, builds its profiles and switches them
with its axis button, the table is copied and read back from the X clipboard
while the model runs, Escape and "OK" hide the dialog, "Назад" takes it away
with the model and leaves the table on the clipboard, and the model starts
again in its default state.

Control positions are those of the model window with the fonts the project
installs: the sliders from its top, the buttons from its bottom corners."""

import os
import re
import subprocess

from model_e2e import clipboard_text, copy_table, leave_model, model_program, model_window, start_model, table_rows
from modeling_e2e import (ARTEFACTS, PRODUCT, check, click, geometry, run, screenshot, type_keys, visible_windows,
                          wait_for, window_name, xdotool)
TITLE = "Магнитное поле катушки"
WINDOW_TITLE = "Квантикон - Электромагнетизм"
DIALOG_TITLE = "Графики"
HEADER = ("point a\tBr_vert(r={r}, z=a), mT\tBz_vert(r={r}, z=a), mT\t"
          "Br_horiz(r=a,{z}), mT\tBz_horiz(r=a,{z}), mT\n")
ROW = re.compile(r"^-?\d+,\d{2}\t(-?\d+,\d{4}\t){4}$")

# Waits of this test: generous, the machine may be loaded.
LOADED = 30

COIL = "rgb(5,205,205)"
HORIZONTAL_CUT = "rgb(0,0,240)"
# Graph pens: Bz along the horizontal cut line, Bz along the vertical one.
AXIS_PROFILE = "rgb(155,140,155)"
ACROSS_PROFILE = "rgb(210,40,40)"

# Inside the model window: the sliders' grooves from its top left, the buttons'
# centres from its bottom corners.
RADIUS_SLIDER = (300, 43)
R_PLOT_SLIDER = (16, 300)
SHOW_PLOTS_BUTTON = (150, -32)
COPY_BUTTON = (-153, -32)
READ_OUT = (0, -32)
# Inside the dialog (600 x 600).
OK_BUTTON = (154, 574)
AXIS_BUTTON = (446, 574)


def at(window, position):
    """A position of the model window; negative coordinates count from the
    right or bottom edge, 0 in x is the middle."""
    (_, _, width, height), _ = geometry(window)
    x, y = position
    return (width // 2 if x == 0 else x if x > 0 else width + x, y if y >= 0 else height + y)




def find_window(process, title):
    windows = visible_windows("--all", "--pid", process.pid, "--name", "^%s$" % title)
    return windows[0] if windows else None




def grab(window, name):
    path = os.path.join(ARTEFACTS, name + ".png")
    subprocess.run(["import", "-window", str(window), path], check=True, capture_output=True)
    return path


def colour_box(path, colour):
    """The bounding box (x, y, width, height) of the pixels of the colour, or None."""
    result = subprocess.run(["convert", path, "-fill", "black", "+opaque", colour, "-fill", "white", "-opaque", colour,
                             "-trim", "-format", "%w %h %X %Y", "info:"], capture_output=True, text=True)
    values = [int(v) for v in re.findall(r"-?\d+", result.stdout)]
    if len(values) != 4 or result.returncode != 0:
        return None
    width, height, x, y = values
    # Nothing of the colour: the trimmed image is one black pixel.
    if width <= 1 and height <= 1:
        return None
    return (x, y, width, height)


def count_colour(path, colour):
    result = subprocess.run(["convert", path, "-fill", "black", "+opaque", colour, "-fill", "white", "-opaque", colour,
                             "-format", "%[fx:mean*w*h]", "info:"], capture_output=True, text=True)
    return round(float(result.stdout or 0))






def fluxa_rows(table, r="0,00", z="0,00"):
    return table_rows(table, HEADER.format(r=r, z=z), ROW)


def transient_for(window):
    out = subprocess.run(["xprop", "-id", str(window), "WM_TRANSIENT_FOR"], capture_output=True, text=True).stdout
    match = re.search(r"window id # (0x[0-9a-f]+)", out)
    return int(match.group(1), 16) if match else 0




def slider_to_end(window, groove, key):
    click(window, *groove)
    xdotool("key", key)


def coil_and_dialog():
    program = model_program("fluxa", ["Fluxa.mdl"])
    process = program.start()
    form, window = start_model(program, process, TITLE, WINDOW_TITLE)

    # The coil at its defaults: 50 mm long, 100 mm across, centred in the cut view.
    coil = wait_for("the coil in the cut view", lambda: colour_box(grab(window, "defaults"), COIL), timeout=LOADED)
    screenshot("fluxa-defaults")
    check(abs(coil[3] - 2 * coil[2]) <= 2, "the default coil is twice as wide as long: %s" % (coil,))
    centre = (coil[0] + coil[2] // 2, coil[1] + coil[3] // 2)
    cut_line = colour_box(grab(window, "defaults"), HORIZONTAL_CUT)
    check(cut_line and abs(cut_line[1] - centre[1]) <= 2, "the horizontal cut line on the axis: %s" % (cut_line,))

    # A press inside the coil: the red cross there.
    click(window, centre[0], centre[1] - 10)
    wait_for("the cross", lambda: count_colour(grab(window, "pressed"), "rgb(255,0,0)") >= 30, timeout=LOADED)

    # The radius slider to its end (150 mm): the coil three times as wide.
    slider_to_end(window, RADIUS_SLIDER, "End")
    wait_for("the wider coil",
             lambda: (colour_box(grab(window, "radius"), COIL) or (0, 0, 0, 0))[3] >= 3 * coil[3] - 3,
             timeout=LOADED)
    # The horizontal cut line to the top of the drawing square.
    slider_to_end(window, R_PLOT_SLIDER, "End")
    wait_for("the cut line at the top",
             lambda: (colour_box(grab(window, "cut-line"), HORIZONTAL_CUT) or (0, 999, 0, 0))[1] <= coil[1] - 100,
             timeout=LOADED)
    screenshot("fluxa-changed")

    # The plots dialog: a window of its own, above the program's window.
    click(window, *at(window, SHOW_PLOTS_BUTTON))
    dialog = wait_for("the plots dialog", lambda: find_window(process, DIALOG_TITLE), timeout=LOADED)
    check(transient_for(dialog) == form, "the dialog is transient for the main form")
    # Moved by the user off the model window's buttons.
    xdotool("windowmove", "--sync", dialog, 0, 0, check_result=False)
    wait_for("the profile along the axis", lambda: count_colour(grab(dialog, "plots"), AXIS_PROFILE) > 400,
             timeout=LOADED)
    click(dialog, *AXIS_BUTTON)
    wait_for("the profile across the coil",
             lambda: count_colour(grab(dialog, "plots-across"), ACROSS_PROFILE) > 400, timeout=LOADED)
    check(count_colour(grab(dialog, "plots-across"), AXIS_PROFILE) < 200, "the axis profile is hidden")
    screenshot("fluxa-plots")

    # The table while the model runs: the header and whole rows, decimal commas;
    # the profiles complete within about 3 s.
    copied = wait_for("the complete table",
                      lambda: (lambda text: text if len(fluxa_rows(text, r="1,00")) == 352 else None)(
                          copy_table(window, at(window, COPY_BUTTON))), timeout=LOADED)
    rows = fluxa_rows(copied, r="1,00")
    check(rows[0].startswith("-220,00\t") and rows[-1].startswith("218,75\t"), "rows from -220 to 218.75 mm")

    # "OK" hides the dialog; shown again, Escape in the model window hides it.
    click(dialog, *OK_BUTTON)
    wait_for("the dialog hidden by OK", lambda: find_window(process, DIALOG_TITLE) is None, timeout=LOADED)
    click(window, *at(window, SHOW_PLOTS_BUTTON))
    wait_for("the dialog shown again", lambda: find_window(process, DIALOG_TITLE), timeout=LOADED)
    click(window, *at(window, READ_OUT))
    type_keys(window, "Escape")
    wait_for("the dialog hidden by Escape", lambda: find_window(process, DIALOG_TITLE) is None, timeout=LOADED)
    check(find_window(process, WINDOW_TITLE) == window, "the model window stays")

    # Back to the list with the dialog shown: it goes with the model.
    click(window, *at(window, SHOW_PLOTS_BUTTON))
    wait_for("the dialog shown before leaving", lambda: find_window(process, DIALOG_TITLE), timeout=LOADED)
    leave_model(form)
    wait_for("the dialog gone", lambda: not visible_windows("--all", "--pid", process.pid, "--name",
                                                              "^%s$" % DIALOG_TITLE), timeout=LOADED)
    # The copied table outlives the model: the host keeps it on the clipboard.
    check(clipboard_text() == copied, "the table copied is on the clipboard after \"Назад\"")

    # Started again: the defaults, the dialog hidden.
    type_keys(form, "Return")
    wait_for("the caption of the second start", lambda: window_name(form) == PRODUCT + " - " + TITLE,
             timeout=LOADED)
    window = model_window(process, WINDOW_TITLE)
    again = wait_for("the coil of the second start", lambda: colour_box(grab(window, "second-start"), COIL),
                     timeout=LOADED)
    check(again[2:] == coil[2:], "the second start shows the default coil: %s" % (again,))
    check(find_window(process, DIALOG_TITLE) is None, "the dialog starts hidden")
    check(clipboard_text() == copied, "the table copied is on the clipboard after the second start")
    rows = fluxa_rows(copy_table(window, at(window, COPY_BUTTON)))
    check(rows and rows[0].startswith("-220,00\t"), "the second start builds its profiles")
    screenshot("fluxa-second-start")


if __name__ == "__main__":
    run({"coil_and_dialog": coil_and_dialog})
