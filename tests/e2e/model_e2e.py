"""Helpers for the end-to-end tests of a model plug-in in the real Modeling:
a program folder with the model and its pictures, the model listed, started,
driven through its window and left again, its table read from the X
clipboard and its pictures compared with the files.

Positions are those of the model window at the host's default panel (800 x
600) with the fonts the project installs; a test names its own."""

import os
import re
import shutil
import subprocess

from modeling_e2e import ARTEFACTS, PRODUCT, Program, check, click, type_keys, visible_windows, wait_for, \
    window_name, xdotool
from test_model import click_upper_button

PLUGIN_DIR = os.environ["MODEL_PLUGIN_DIR"]


def model_program(name, files):
    """A program folder whose Plugins/ holds the given files of the build's
    plug-in folder (the model's .mdl and its pictures)."""
    program = Program(name)
    for file in files:
        shutil.copy2(os.path.join(PLUGIN_DIR, file), os.path.join(program.folder, "Plugins", file))
    return program


def model_window(process, window_title):
    def probe():
        windows = visible_windows("--all", "--pid", process.pid, "--name", "^%s$" % re.escape(window_title))
        return windows[0] if windows else None
    return wait_for("the model window " + window_title, probe)


def start_model(program, process, list_title, window_title):
    """Starts the selected model from the list: (the main form, the model window)."""
    form = program.main_window(process)
    type_keys(form, "Return")
    wait_for("the caption with the title", lambda: window_name(form) == PRODUCT + " - " + list_title)
    return form, model_window(process, window_title)


def leave_model(form):
    """"&Назад": back to the list."""
    click_upper_button(form)
    wait_for("the list caption", lambda: window_name(form) == PRODUCT)


def choose_item(process, window, box, index):
    """Opens the combo box at the position and picks the item by keys."""
    before = set(visible_windows("--pid", process.pid))
    click(window, *box)
    wait_for("the list of the combo box", lambda: set(visible_windows("--pid", process.pid)) - before)
    xdotool("key", "--delay", 50, "Home", *(["Down"] * index), "Return")


def clipboard_text():
    """The clipboard's text, or None while no owner offers one."""
    result = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "UTF8_STRING"], capture_output=True,
                            timeout=10)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def read_clipboard():
    text = clipboard_text()
    check(text is not None, "no text on the clipboard")
    return text


CLIPBOARD_PLACEHOLDER = "\u2026 no copy yet \u2026"


def copy_table(window, button):
    """Clicks the copy button and returns the clipboard once the model has
    taken it over (a placeholder owns it before the click)."""
    holder = subprocess.Popen(["xclip", "-selection", "clipboard", "-t", "UTF8_STRING", "-i", "-quiet"], stdin=subprocess.PIPE,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    holder.stdin.write(CLIPBOARD_PLACEHOLDER.encode("utf-8"))
    holder.stdin.close()
    wait_for("the placeholder on the clipboard", lambda: clipboard_text() == CLIPBOARD_PLACEHOLDER)
    click(window, *button)
    try:
        return wait_for("the copied table", lambda: (lambda text: text != CLIPBOARD_PLACEHOLDER and text)(
            clipboard_text()))
    finally:
        holder.wait(10)


def table_rows(table, header, row):
    """The rows of a copied table below its header, after checking the header,
    the final line feed, that no decimal point is left and every row against
    the pattern."""
    check(table.startswith(header), "the table's header: %r" % table[:120])
    check("." not in table, "a decimal point left in the table")
    rows = table[len(header):].split("\n")
    check(rows[-1] == "", "the table ends with a line feed")
    rows = rows[:-1]
    for line in rows:
        check(row.match(line), "a row of the table: %r" % line)
    return rows


def table_numbers(rows):
    """The rows' cells as numbers (decimal commas)."""
    return [[float(cell.replace(",", ".")) for cell in row.split("\t")] for row in rows]


def picture_difference(window, position, file):
    """Pixels that differ between the picture file of the plug-in folder and
    the window's content at the position, at the best offset within 4 pixels."""
    grab = os.path.join(ARTEFACTS, "grab.png")
    width, height = map(int, subprocess.run(["identify", "-format", "%w %h", os.path.join(PLUGIN_DIR, file)],
                                            capture_output=True, text=True, check=True).stdout.split())
    x, y = position
    subprocess.run(["import", "-window", str(window), grab], check=True, capture_output=True)
    subprocess.run(["convert", grab, "-crop", "%dx%d+%d+%d" % (width + 8, height + 8, x - 4, y - 4), "+repage", grab],
                   check=True, capture_output=True)
    result = subprocess.run(["compare", "-metric", "AE", "-subimage-search", grab, os.path.join(PLUGIN_DIR, file),
                             "null:"], capture_output=True, text=True)
    match = re.match(r"\s*([0-9.e+]+)", result.stderr)
    # Nothing alike at all (no picture, or not laid out yet): every pixel.
    return float(match.group(1)) if match else width * height


def wait_picture(window, position, file):
    wait_for("the picture " + file, lambda: picture_difference(window, position, file) == 0)
