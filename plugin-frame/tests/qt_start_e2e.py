"""What Qt reads when a model starts in the real Modeling under Xvfb: image
format plug-ins in the program's folder, or where a qt.conf there points,
are never loaded; the platform is X11 whatever QT_QPA_PLATFORM names; a
display Qt cannot reach fails the model's start and the host goes on; a
model's debug messages reach standard error only when the logging rules
ask for them. Pictures of Plugins/ far above the models' own are not read,
and a large one is scaled down to its place: the window keeps its size."""

import os
import re
import shutil
import struct
import sys
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "models", "Voltix", "tests"))

from model_e2e import choose_item, copy_table, leave_model, model_program, model_window, start_model, wait_picture
from modeling_e2e import FIXTURES, PRODUCT, check, click, geometry, run, type_keys, wait_for, window_name
from voltix_e2e import CIRCUIT_BOX, COPY_BUTTON, PICTURE, PICTURES, RUN_BUTTON, SUPPLY_BUTTON, TITLE, \
    WINDOW_TITLE, copy_rows

MARKER = "imageformat-plugin-loaded"
JUNCTOR = (["Junctor.mdl", "SCH.png"], "Транзистор", "Квантикон - Транзистор")
VOLTIX = (["Voltix.mdl"] + PICTURES, TITLE, WINDOW_TITLE)
NUMBER_LINE = re.compile(r"^\d+(\.\d+)?(e[-+]?\d+)?$", re.M)


def standard_error(program):
    with open(os.path.join(program.folder, "stderr.txt")) as f:
        return f.read()


def with_marker_plugins(program):
    """The marker plug-in in imageformats/ of the program's folder, and in
    another folder that a qt.conf beside the program names."""
    plugin = os.path.join(FIXTURES, "imageformats", "libmarker-image-plugin.so")
    for folder in ("imageformats", os.path.join("elsewhere", "imageformats")):
        os.makedirs(os.path.join(program.folder, folder))
        shutil.copy2(plugin, os.path.join(program.folder, folder))
    with open(os.path.join(program.folder, "qt.conf"), "w") as f:
        f.write("[Paths]\nPrefix=%s\nPlugins=elsewhere\n" % program.folder)


def image_plugins_beside_the_program_are_not_loaded():
    for files, title, window_title in (VOLTIX, JUNCTOR):
        program = model_program("qt-start-plugins-" + files[0][:-4].lower(), files)
        with_marker_plugins(program)
        process = program.start()
        form, window = start_model(program, process, title, window_title)
        if files == VOLTIX[0]:
            wait_picture(window, PICTURE, "circ0.png")
        leave_model(form)
        check(process.poll() is None, "Modeling still runs")
        check(not os.path.exists(os.path.join(program.folder, MARKER)),
              "an image format plug-in of the program's folder was loaded by " + files[0])


def the_platform_is_x11_whatever_the_environment_names():
    program = model_program("qt-start-wayland", VOLTIX[0])
    program.env["QT_QPA_PLATFORM"] = "wayland"
    process = program.start()
    form, window = start_model(program, process, TITLE, WINDOW_TITLE)
    wait_picture(window, PICTURE, "circ0.png")
    leave_model(form)
    check(process.poll() is None, "Modeling still runs")


def a_display_qt_cannot_reach_fails_the_start_and_the_host_goes_on():
    # GTK is given the display on the command line, Qt only the environment's.
    program = model_program("qt-start-no-display", VOLTIX[0])
    display = program.env["DISPLAY"]
    program.env["DISPLAY"] = ":9876"
    process = program.start("-log", "--display=" + display)
    form = program.main_window(process)
    type_keys(form, "Return")
    program.wait_log("START: Plugin Voltix.mdl has invalid window handle.")
    check(process.poll() is None, "Modeling still runs")
    program.wait_log("Started Voltix.mdl.")
    leave_model(form)
    type_keys(form, "Return")
    wait_for("the second start", lambda: program.log_lines().count("Started Voltix.mdl.") == 2)
    check(process.poll() is None, "Modeling still runs after the second start")


def voltix_running(program):
    """Voltix started and running the capacitor circuit, 20 ticks on."""
    process = program.start()
    form, window = start_model(program, process, TITLE, WINDOW_TITLE)
    choose_item(process, window, CIRCUIT_BOX, 1)
    wait_picture(window, PICTURE, "circ1_0.png")
    click(window, *SUPPLY_BUTTON)
    click(window, *RUN_BUTTON)
    wait_for("20 rows of the run",
             lambda: len(copy_rows(window)) >= 20)
    return process


def debug_messages_only_when_the_logging_rules_ask():
    program = model_program("qt-start-debug-dropped", VOLTIX[0])
    voltix_running(program)
    check(not NUMBER_LINE.search(standard_error(program)),
          "the model time reached standard error: %r" % standard_error(program)[:200])

    program = model_program("qt-start-debug-asked", VOLTIX[0])
    program.env["QT_LOGGING_RULES"] = "default.debug=true"
    voltix_running(program)
    wait_for("the model time on standard error", lambda: len(NUMBER_LINE.findall(standard_error(program))) >= 20)


def write_png(path, width, height):
    """A white grey-scale PNG of one bit a pixel: small even when huge."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    row = b"\0" + b"\xff" * ((width + 7) // 8)
    compressor = zlib.compressobj(9)
    data = b"".join(compressor.compress(row) for _ in range(height)) + compressor.flush()
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 1, 0, 0, 0, 0)) +
                chunk(b"IDAT", data) + chunk(b"IEND", b""))


def started_with_picture(model, picture, size):
    """The model started with its picture replaced by a white one of the
    size: the form's place and size as before the start, and the model
    window's size."""
    files, title, window_title = model
    program = model_program("qt-start-picture-%s-%dx%d" % (files[0][:-4].lower(), size[0], size[1]), files)
    write_png(os.path.join(program.folder, "Plugins", picture), *size)
    process = program.start()
    form = program.main_window(process)
    before = geometry(form)
    began = time.monotonic()
    form, window = start_model(program, process, title, window_title)
    started = time.monotonic() - began
    wait_for("the model window in the panel", lambda: geometry(window)[0][2] < before[0][2])
    check(geometry(form) == before, "the form moved or grew: %s, before %s" % (geometry(form), before))
    leave_model(form)
    check(process.poll() is None, "Modeling still runs")
    with open(os.path.join("/proc", str(process.pid), "status")) as f:
        peak = re.search(r"VmHWM:\s+(\d+)", f.read()).group(1)
    print("     %s with a %d x %d %s: started in %.2f s, peak memory %s kB" % (files[0], size[0], size[1], picture,
                                                                               started, peak))
    # Decoded, a 20000 x 20000 picture alone takes 1.6 GB.
    check(int(peak) < 512 * 1024, "the program took %s kB" % peak)


def huge_pictures_are_not_read():
    for model, picture in ((VOLTIX, "circ0.png"), (JUNCTOR, "SCH.png")):
        started_with_picture(model, picture, (20000, 20000))


def a_large_schematic_keeps_the_buttons_on_the_screen():
    started_with_picture(JUNCTOR, "SCH.png", (2400, 1200))


if __name__ == "__main__":
    run({"image_plugins_beside_the_program_are_not_loaded": image_plugins_beside_the_program_are_not_loaded,
         "the_platform_is_x11_whatever_the_environment_names": the_platform_is_x11_whatever_the_environment_names,
         "a_display_qt_cannot_reach_fails_the_start_and_the_host_goes_on":
             a_display_qt_cannot_reach_fails_the_start_and_the_host_goes_on,
         "debug_messages_only_when_the_logging_rules_ask": debug_messages_only_when_the_logging_rules_ask,
         "huge_pictures_are_not_read": huge_pictures_are_not_read,
         "a_large_schematic_keeps_the_buttons_on_the_screen": a_large_schematic_keeps_the_buttons_on_the_screen})
