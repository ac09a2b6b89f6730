"""Start-up: a missing settings file, no plug-ins, a plug-in without a name."""

import os
import re
import subprocess

from modeling_e2e import (ARTEFACTS, PRODUCT, Program, check, click, screenshot, type_keys, wait_exit,
                          wait_for, window_name)

SETTINGS_MISSING = ("Невозможно прочитать настройки из '%s'.\r\nПричина: Файл не найден.")


def missing_settings():
    program = Program("missing-settings", settings=None)
    process = program.start("-log")
    box = program.box("Ошибка", process)
    screenshot("missing-settings-box")
    type_keys(box, "Return")
    check(wait_exit(process) == 0, "exit code")
    expected = SETTINGS_MISSING % os.path.join(program.folder, "Modeling.cfg")
    text = program.log_without_stamps()
    check(text == "Запуск программы.\r\n" + expected + "\r\n\r\n",
          "log holds the start line and the message with an empty line: %r" % text)


def no_plugins():
    program = Program("no-plugins")
    process = program.start("-log")
    form = program.main_window(process)
    screenshot("no-plugins-list")
    lines_before = program.log_lines()
    type_keys(form, "Return")
    # "Запуск" is disabled: a click on it does nothing either.
    click(form, 882, 27)
    click(form, 300, 300, double=True)
    start_line = "START: Trying start plugin #-1. Loaded plugins conunt=0"
    program.wait_log(start_line)
    added = program.log_lines()[len(lines_before) - 1:]
    check(added == [start_line, ""], "only the START line was added: %r" % added)
    check(window_name(form) == PRODUCT, "the list is still shown")


def unnamed_plugin_dropped():
    program = Program("unnamed-plugin")
    # Three files; which is "second" is the directory's own order, so the
    # contents are placed after that order is known.
    names = ["a.mdl", "b.mdl", "c.mdl"]
    for name in names:
        open(os.path.join(program.folder, "Plugins", name), "w").close()
    order = [entry.name for entry in os.scandir(os.path.join(program.folder, "Plugins"))]
    for name, fixture in zip(order, ["e2e-lens", "e2e-noname", "e2e-pendulum"]):
        program.add_plugin(fixture, name[:-4])
    process = program.start("-log")
    form = program.main_window(process)
    screenshot("unnamed-plugin-list")
    lines = program.log_lines()
    check("Unable to get name from plugin '%s'. ErrCode= 5" % order[1] in lines, "the name failure is logged")
    check("noname done" in program.events(), "the unnamed plug-in got pmDone")
    with open("/proc/%d/maps" % process.pid) as maps:
        mapped = maps.read()
    check(order[1] not in mapped and order[0] in mapped and order[2] in mapped,
          "only the unnamed plug-in was unloaded")
    # Item 0 is selected and is the first; the next item is the third file.
    type_keys(form, "Return")
    wait_for("the first model", lambda: window_name(form) == PRODUCT + " - Фокусное расстояние линзы")
    click(form, 882, 27)
    wait_for("the list", lambda: window_name(form) == PRODUCT)
    type_keys(form, "Down", "Return")
    wait_for("the third model", lambda: window_name(form) == PRODUCT + " - Маятник Максвелла")
    # Back keeps the selection; a double click below the items starts it.
    click(form, 882, 27)
    wait_for("the list", lambda: window_name(form) == PRODUCT)
    click(form, 300, 400, double=True)
    wait_for("the selected model", lambda: window_name(form) == PRODUCT + " - Маятник Максвелла")


def selected_band(form):
    """The rows (top, height) of the selection band in a pixel column of the list."""
    path = os.path.join(ARTEFACTS, "list-rows.png")
    os.makedirs(ARTEFACTS, exist_ok=True)
    subprocess.run(["import", "-window", str(form), path], check=True, capture_output=True)
    pixels = subprocess.run(["convert", path, "-crop", "1x120+700+0", "+repage", "txt:-"],
                            capture_output=True, text=True, check=True).stdout
    colours = {}
    for match in re.finditer(r"^0,(\d+): \(([^)]*)\)", pixels, re.M):
        colours[int(match.group(1))] = match.group(2)
    selected = colours[20]
    top = min(y for y in range(21) if all(colours[k] == selected for k in range(y, 21)))
    end = next(y for y in range(20, 120) if colours[y] != selected)
    return top, end - top, selected != colours[end + 12]


def list_rows_are_24_high():
    program = Program("list-rows", ["e2e-lens", "e2e-pendulum", "e2e-waves"])
    process = program.start()
    form = program.main_window(process)
    wait_for("the first item selected", lambda: selected_band(form)[2])
    top, height, _ = selected_band(form)
    check(height == 24, "the selected row is 24 pixels high, not %d" % height)


if __name__ == "__main__":
    from modeling_e2e import run
    run({"missing_settings": missing_settings, "no_plugins": no_plugins,
         "unnamed_plugin_dropped": unnamed_plugin_dropped, "list_rows_are_24_high": list_rows_are_24_high})
