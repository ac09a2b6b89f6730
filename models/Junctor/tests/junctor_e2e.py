"""Junctor in the real Modeling: listed and started, both sliders changing
the curve, the marker and the lamp, a right click giving the read-out, back to
the list and started again in its default state.

Control positions are those of the model window at the host's default panel
(800 x 600) with the fonts the project installs: the plot takes the height
that the rows below it leave, so those are placed from the bottom edge."""

import os
import subprocess

from model_e2e import leave_model, model_program, start_model, wait_picture
from modeling_e2e import ARTEFACTS, check, click, geometry, run, screenshot, settled, wait_for, xdotool

TITLE = "Транзистор"
WINDOW_TITLE = "Квантикон - Транзистор"

# From the bottom edge.
COLLECTOR_SLIDER = (150, 122)
BASE_SLIDER = (150, 19)
INFO_LABEL = (10, 238, 560, 20)
PICTURE = (411, 211)           # the schematic's top left, from the right and bottom edges
BULB_INSIDE = (318, 33)        # within the schematic
PLOT = (11, 11)                # top left; it ends 245 pixels above the bottom edge


class Model:
    def __init__(self):
        self.program = model_program("junctor", ["Junctor.mdl", "SCH.png"])
        self.window = None

    def size(self):
        (_, _, width, height), _ = geometry(self.window)
        return width, height

    def from_bottom(self, x, up):
        return x, self.size()[1] - up

    def picture_origin(self):
        width, height = self.size()
        return width - PICTURE[0], height - PICTURE[1]

    def pixels(self, x, y, width, height):
        grab = os.path.join(ARTEFACTS, "grab.png")
        subprocess.run(["import", "-window", str(self.window), grab], check=True, capture_output=True)
        raw = subprocess.run(["convert", grab, "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage", "-depth",
                              "8", "rgb:-"], check=True, capture_output=True).stdout
        return raw

    def plot(self):
        width, height = self.size()
        return self.pixels(PLOT[0], PLOT[1], width - 2 * PLOT[0], height - 245 - PLOT[1])

    def info(self):
        x, up, w, h = INFO_LABEL
        return self.pixels(x, self.size()[1] - up, w, h)

    def bulb(self):
        x, y = self.picture_origin()
        return tuple(self.pixels(x + BULB_INSIDE[0], y + BULB_INSIDE[1], 1, 1))

    def slider_key(self, slider, key):
        click(self.window, *self.from_bottom(*slider))
        xdotool("key", key)


def glow_over_white(alpha):
    a = alpha / 255
    return round(255 * (1 - a) + 250 * a), round(255 * (1 - a) + 150 * a), round(255 * (1 - a))


def near(a, b):
    return all(abs(x - y) <= 1 for x, y in zip(a, b))


def characteristic():
    model = Model()
    process = model.program.start()
    form, model.window = start_model(model.program, process, TITLE, WINDOW_TITLE)
    wait_picture(model.window, model.picture_origin(), "SCH.png")
    plot = settled("the curve drawn", model.plot)
    info = model.info()
    screenshot("junctor-defaults")
    check(near(model.bulb(), (255, 255, 255)), "the lamp glows at a base current of 0: %s" % (model.bulb(),))

    # The full base current: the curve rises to 27 mA and the lamp glows
    # (alpha 166 at 10 V).
    model.slider_key(BASE_SLIDER, "End")
    wait_for("the glowing lamp", lambda: near(model.bulb(), glow_over_white(166)))
    wait_for("the new curve", lambda: model.plot() != plot)
    screenshot("junctor-full-base-current")

    # No collector voltage: the marker at the origin, the lamp dark.
    full = model.plot()
    model.slider_key(COLLECTOR_SLIDER, "Home")
    wait_for("the dark lamp", lambda: near(model.bulb(), (255, 255, 255)))
    wait_for("the marker moved", lambda: model.plot() != full)

    # A right click reads out the point.
    width, height = model.size()
    xdotool("mousemove", "--window", model.window, width // 2, (height - 245) // 2, "click", 3)
    wait_for("the read-out", lambda: model.info() != info)
    screenshot("junctor-read-out")

    # Back to the list and started again: the default state.
    leave_model(form)
    _, model.window = start_model(model.program, process, TITLE, WINDOW_TITLE)
    wait_picture(model.window, model.picture_origin(), "SCH.png")
    wait_for("the default curve", lambda: model.plot() == plot)
    check(model.info() == info, "the read-out is not the hint")


if __name__ == "__main__":
    run({"characteristic": characteristic})
