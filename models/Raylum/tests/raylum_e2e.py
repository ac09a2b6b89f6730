"""Raylum in the real Modeling: listed and started, a surface and a slider
changing the lens, the check boxes showing and hiding their layers, the
cross with its read-out, a drag panning the bench, the picture copied and
read back from the X clipboard while the run goes on, a whole run stopping by
itself, back to the list with the picture kept on the clipboard and started
again in its default state.

Control positions are those of the model window at the host's default panel
(800 x 600) with the fonts the project installs: the rows above the bench
keep their place, the buttons below it are placed from the bottom edge."""

import os
import struct
import subprocess
import time

from model_e2e import choose_item, leave_model, model_program, start_model
from modeling_e2e import ARTEFACTS, check, click, geometry, run, screenshot, settled, wait_for, xdotool

TITLE = "Фокусное расстояние линзы"
WINDOW_TITLE = "Квантикон - Геометрическая Оптика"

LEFT_SURFACE_BOX = (154, 24)
INDEX_LABEL = (10, 97, 500, 16)
INDEX_SLIDER_RIGHT = (740, 105)  # a click right of the handle moves it a page up
SCENE_TOP_LEFT = (11, 120)
SCENE_BOTTOM_GAP = 70            # from the scene's bottom to the window's
# From the bottom edge; x as a share of the width.
RUN_BUTTON = (0.378, 47)
COPY_BUTTON = (0.625, 47)
RESET_BUTTON = (0.873, 47)
NORMALS_BOX = (0.025, 18)
REVERSE_RAYS_BOX = (0.517, 18)


class Model:
    def __init__(self):
        self.program = model_program("raylum", ["Raylum.mdl"])
        self.window = None

    def size(self):
        (_, _, width, height), _ = geometry(self.window)
        return width, height

    def press(self, control):
        width, height = self.size()
        share, from_bottom = control
        click(self.window, int(width * share), height - from_bottom)

    def scene(self):
        """The bench's rectangle in the window: x, y, width, height."""
        width, height = self.size()
        x, y = SCENE_TOP_LEFT
        return x, y, width - 2 * x, height - y - SCENE_BOTTOM_GAP

    def pixels(self, x, y, width, height):
        """The window's pixels in the rectangle, as rows of (r, g, b)."""
        grab = os.path.join(ARTEFACTS, "grab.png")
        subprocess.run(["import", "-window", str(self.window), grab], check=True, capture_output=True)
        raw = subprocess.run(["convert", grab, "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage", "-depth",
                              "8", "rgb:-"], check=True, capture_output=True).stdout
        return [[tuple(raw[(row * width + col) * 3:(row * width + col) * 3 + 3]) for col in range(width)]
                for row in range(height)]

    def run_text(self):
        """The middle of the run button, where its text stands."""
        width, height = self.size()
        return self.pixels(int(width * 0.34), height - 54, int(width * 0.08), 14)

    def scene_pixels(self):
        return self.pixels(*self.scene())

    def count(self, test, area=None):
        rows = self.pixels(*area) if area else self.scene_pixels()
        return sum(1 for row in rows for colour in row if test(colour))


def red(c):
    return c[0] > 200 and c[1] < 80 and c[2] < 80


def blue(c):
    return c[2] > 200 and c[0] < 80 and c[1] < 120


def dark(c):
    return max(c) < 60


def read_out_grey(c):
    return c == (220, 220, 220)


def lens_plane_column(rows):
    """The leftmost painted column below the lens, where only the lens plane runs."""
    side = min(len(rows), len(rows[0]))
    for x in range(len(rows[0])):
        for y in range(side * 8 // 10, side * 95 // 100):
            if rows[y][x] != (255, 255, 255):
                return x
    return -1


def clipboard_png():
    result = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "image/png"], capture_output=True,
                            timeout=10)
    return result.stdout if result.returncode == 0 and result.stdout.startswith(b"\x89PNG") else None


def png_size(data):
    return struct.unpack(">II", data[16:24])


def lens_bench():
    model = Model()
    process = model.program.start()
    form, model.window = start_model(model.program, process, TITLE, WINDOW_TITLE)
    fresh = settled("the bench drawn", model.scene_pixels)
    screenshot("raylum-defaults")
    index_text = model.pixels(*INDEX_LABEL)
    layers_off = model.pixels(0, model.size()[1] - 28, model.size()[0], 20)

    # A concave left side changes the outline; convex again gives the first picture.
    choose_item(process, model.window, LEFT_SURFACE_BOX, 1)
    wait_for("the concave lens", lambda: model.scene_pixels() != fresh)
    choose_item(process, model.window, LEFT_SURFACE_BOX, 0)
    wait_for("the convex lens again", lambda: model.scene_pixels() == fresh)
    click(model.window, *INDEX_SLIDER_RIGHT)
    wait_for("the index text changed", lambda: model.pixels(*INDEX_LABEL) != index_text)

    # Through the lens, then stopped: the layers follow their check boxes.
    x, y, width, height = model.scene()
    side = min(width, height)
    # The rays' paths across a column well behind the lens (the lens plane
    # at a quarter of the side, its rear vertex before 0.3 of it).
    behind_the_lens = (x + side * 45 // 100, y, 3, height)
    model.press(RUN_BUTTON)
    wait_for("the beam behind the lens", lambda: model.count(dark, behind_the_lens) > 0)
    model.press(RUN_BUTTON)
    time.sleep(0.3)
    below_cross = (x, y + 25, width, height - 25)
    check(model.count(red, below_cross) == 0, "normals shown before the box is ticked")
    model.press(NORMALS_BOX)
    wait_for("the normals", lambda: model.count(red, below_cross) > 50)
    model.press(REVERSE_RAYS_BOX)
    wait_for("the reverse rays", lambda: model.count(blue, below_cross) > 100)
    screenshot("raylum-layers")
    model.press(NORMALS_BOX)
    model.press(REVERSE_RAYS_BOX)
    wait_for("the layers hidden", lambda: model.count(red, below_cross) == 0 and model.count(blue, below_cross) == 0)

    # The cross with a right click, the pan with a left drag.
    cross = (x + side // 4, y + side // 2)
    xdotool("mousemove", "--window", model.window, *cross, "click", 3)
    box = (cross[0] + 15, cross[1] - 37, 170, 24)
    wait_for("the read-out box", lambda: model.count(read_out_grey, box) > 2000)
    plane = lens_plane_column(model.scene_pixels())
    check(plane > 0, "no lens plane")
    xdotool("mousemove", "--window", model.window, x + 300, y + 100, "mousedown", 1)
    xdotool("mousemove", "--window", model.window, x + 325, y + 120)
    xdotool("mousemove", "--window", model.window, x + 350, y + 100, "mouseup", 1)
    wait_for("the bench panned by 50 pixels", lambda: lens_plane_column(model.scene_pixels()) == plane + 50)
    check(model.count(read_out_grey, box) > 2000, "the cross moved with the pan")
    screenshot("raylum-panned")

    # The picture on the clipboard while the run goes on: the bench's size.
    model.press(RESET_BUTTON)
    run_idle = model.run_text()
    model.press(RUN_BUTTON)
    wait_for("the run button's text", lambda: model.run_text() != run_idle)
    time.sleep(1)
    model.press(COPY_BUTTON)
    picture = wait_for("the picture on the clipboard", clipboard_png)
    copied_width, copied_height = png_size(picture)
    check(abs(copied_width - width) <= 2 and abs(copied_height - height) <= 2,
          "the copied picture is %dx%d, the bench %dx%d" % (copied_width, copied_height, width, height))
    screenshot("raylum-running")

    # The run ends by itself once the first ray is 64 cm away (about 42 s).
    wait_for("the run's end", lambda: model.run_text() == run_idle, timeout=180)
    ended = model.scene_pixels()
    time.sleep(0.5)
    check(model.scene_pixels() == ended, "the beam moved after the run's end")
    screenshot("raylum-run-ended")

    # Back to the list and started again: the default state, and the picture
    # copied still on the clipboard, kept by the host.
    leave_model(form)
    check(clipboard_png() == picture, "the picture copied is on the clipboard after \"Назад\"")
    _, model.window = start_model(model.program, process, TITLE, WINDOW_TITLE)
    check(clipboard_png() == picture, "the picture copied is on the clipboard after the second start")
    wait_for("the default bench", lambda: model.scene_pixels() == fresh)
    check(model.pixels(0, model.size()[1] - 28, model.size()[0], 20) == layers_off, "the layers' boxes are ticked")
    check(model.pixels(*INDEX_LABEL) == index_text, "the index is not the default one")


if __name__ == "__main__":
    run({"lens_bench": lens_bench})
