"""The keyboard order of the main form: in each panel the upper button, the
lower button, then the list or the model's own controls; after "Запуск" the
keys go to the model, and Tab leads through its controls back to the
buttons. The focus is read from the pixels of each place: a focused button
or control is drawn with its focus mark."""

import hashlib
import os
import shutil
import subprocess

from modeling_e2e import ARTEFACTS, PRODUCT, Program, check, geometry, settled, type_keys, visible_windows, \
    wait_for, window_name, xdotool

PLUGIN_DIR = os.environ["MODEL_PLUGIN_DIR"]
MAX_TABS = 40


def picture(window, box=None):
    """A digest of the window's pixels, or of the box (x, y, width, height) in it."""
    os.makedirs(ARTEFACTS, exist_ok=True)
    path = os.path.join(ARTEFACTS, "focus.png")
    subprocess.run(["import", "-window", str(window), path], check=True, capture_output=True)
    crop = ["-crop", "%dx%d+%d+%d" % (box[2], box[3], box[0], box[1]), "+repage"] if box else []
    pixels = subprocess.run(["convert", path, *crop, "rgb:-"], check=True, capture_output=True).stdout
    return hashlib.sha1(pixels).hexdigest()


class Form:
    """The main form's two buttons: their pictures unfocused, and which of
    them shows the focus."""

    def __init__(self, window):
        self.window = window
        (_, _, width, height), _ = geometry(window)
        self.upper = (width - 128, 8, 120, 39)
        self.lower = (width - 128, height - 47, 120, 39)
        self.plain = None

    def remember_plain(self):
        """Taken while neither button has the focus."""
        self.plain = (picture(self.window, self.upper), picture(self.window, self.lower))

    def focused(self):
        """"upper", "lower" or None."""
        upper = picture(self.window, self.upper) != self.plain[0]
        lower = picture(self.window, self.lower) != self.plain[1]
        check(not (upper and lower), "both buttons show the focus")
        return "upper" if upper else "lower" if lower else None

    def tab(self, expected, keys="Tab"):
        type_keys(self.window, keys)
        wait_for("the focus on %s after %s" % (expected, keys), lambda: self.focused() == expected)


TITLES = {"e2e-lens": "Фокусное расстояние линзы", "e2e-pendulum": "Маятник Максвелла"}


def choose_panel():
    program = Program("keyboard-list", list(TITLES))
    process = program.start("-log")
    form = Form(program.main_window(process))
    # The items follow the order of the directory.
    loaded = [line.split()[1][3:-4] for line in program.log_lines() if line.endswith(" loaded correctry.")]
    # The list has the focus at the start.
    form.remember_plain()
    form.tab("upper")
    form.tab("lower")
    form.tab(None)  # the list: Down selects the second item, Enter starts it
    type_keys(form.window, "Down", "Return")
    wait_for("the second model", lambda: window_name(form.window) == PRODUCT + " - " + TITLES[loaded[1]])


def model_window(process, title):
    def probe():
        windows = visible_windows("--all", "--pid", process.pid, "--name", "^%s$" % title)
        return windows[0] if windows else None
    return wait_for("the model window " + title, probe)


def started(plugin, list_title, files=()):
    """The program with only the plug-in (and its files), started by Enter
    from the list; the process and its main form."""
    program = Program("keyboard-" + plugin)
    for name in (plugin + ".mdl",) + tuple(files):
        shutil.copy2(os.path.join(PLUGIN_DIR, name), os.path.join(program.folder, "Plugins", name))
    process = program.start()
    form = Form(program.main_window(process))
    type_keys(form.window, "Return")
    wait_for("the model shown", lambda: window_name(form.window) == PRODUCT + " - " + list_title)
    return process, form


def model_order(form, look, key):
    """After "Запуск" the key changes the model's first control; Tab leads
    through the model's controls, then to "Назад" and "Выход", and back
    into the model, where the key changes its first control again;
    Shift+Tab enters it at its last control. look() is a picture of the
    model's controls."""
    form.remember_plain()
    shown = settled("the model drawn", look)

    type_keys(form.window, key)
    wait_for("the first control changed by " + key, lambda: look() != shown)
    check(form.focused() is None, "the keys stay in the model")

    tabs = 0
    while True:
        before = settled("the model drawn", look)
        type_keys(form.window, "Tab")
        tabs += 1
        check(tabs <= MAX_TABS, "Tab never leaves the model")
        # Within the model each Tab moves its focus mark; at its end the
        # focus goes to the upper button.
        wait_for("the focus moved", lambda: look() != before or form.focused())
        if form.focused():
            break
    check(form.focused() == "upper", "the model's last control leads to the upper button")
    check(tabs > 2, "Tab went through the model's controls (%d Tabs)" % tabs)
    form.tab("lower")
    form.tab(None)
    after_buttons = settled("the model drawn", look)
    type_keys(form.window, key)
    wait_for("the first control changed by %s again" % key, lambda: look() != after_buttons)
    form.tab("lower", "shift+Tab")
    # Backward the model is entered at its last control, which Tab leaves.
    form.tab("upper", "shift+Tab")
    form.tab(None, "shift+Tab")
    form.tab("upper")


VOLTIX_PICTURES = ["SCH.png", "circ0.png", "circ1_0.png", "circ1_1.png", "circ2_0.png", "circ2_1.png",
                   "circ3_0.png", "circ3_1.png"]


def voltix():
    process, form = started("Voltix", "Электродинамика", VOLTIX_PICTURES)
    model = model_window(process, "Квантикон - Переходные Процессы")
    model_order(form, lambda: picture(model), "Down")


# The standing waves form's tool bar buttons: the form lies at (2, 2) in
# pnApp, which lies at (8, 8) in the main form.
NODALIS_BUTTONS = (10, 10, 342, 52)


def nodalis():
    """Space presses the first tool bar button that takes the focus: it
    starts the model, and later pauses it."""
    _, form = started("Nodalis", "Стоячие волны")
    model_order(form, lambda: picture(form.window, NODALIS_BUTTONS), "space")


if __name__ == "__main__":
    from modeling_e2e import run
    run({"choose_panel": choose_panel,
         "voltix": voltix, "nodalis": nodalis})
