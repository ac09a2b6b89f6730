"""One instance at a time: a second start activates the first; BATCH runs
a second one; a dead first instance leaves nothing behind."""

import subprocess

from modeling_e2e import (WINDOW_MANAGER, Program, check, screenshot, stacking_top_first, type_keys, visible_windows,
                          wait_exit, wait_for, xdotool)


def top_level_of(window):
    """The root's child that holds the window (its frame under a window manager)."""
    stack = stacking_top_first()
    while window not in stack:
        tree = subprocess.run(["xwininfo", "-tree", "-id", str(window)], capture_output=True, text=True).stdout
        window = int(tree.split("Parent window id: ")[1].split()[0], 16)
    return window


def second_start_activates_first():
    program = Program("activation")
    first = program.start("-log")
    form = program.main_window(first)
    if WINDOW_MANAGER:
        xdotool("windowminimize", "--sync", form)
    else:
        # No window manager iconifies: a window laid over the form hides it.
        cover = subprocess.Popen(["xmessage", "-geometry", "1280x1024+0+0", "cover"])
        program.processes.append(cover)
        wait_for("the cover on top", lambda: visible_windows("--pid", cover.pid) or
                 visible_windows("--class", "Xmessage"))
        wait_for("the cover above the form",
                 lambda: stacking_top_first().index(top_level_of(form)) > 0)
    log_before = program.log_text()
    second = program.start("-log")
    check(wait_exit(second) == 0, "the second instance ends with 0")
    check(program.log_text() == log_before, "the second instance writes no log")
    if WINDOW_MANAGER:
        wait_for("the form restored", lambda: form in visible_windows("--pid", first.pid))
        wait_for("the form active", lambda: xdotool("getactivewindow", check_result=False) == str(form))
    else:
        wait_for("the form on top", lambda: stacking_top_first()[0] == top_level_of(form))
    check(first.poll() is None, "the first instance runs on")
    screenshot("activated" + ("-wm" if WINDOW_MANAGER else ""))


def batch_switch():
    # (arguments of the first, of the second, whether the second runs)
    cases = [
        (["-log"], ["-batch"], True),
        (["-log"], ["/BATCH"], True),
        ([], ["BATCH"], False),
        ([], ["-batchx"], False),
    ]
    for first_args, second_args, runs in cases:
        program = Program("batch")
        first = program.start(*first_args)
        program.main_window(first)
        second = program.start(*second_args)
        if runs:
            program.main_window(second)
        else:
            check(wait_exit(second) == 0, "%r is no switch: the second start activates and ends" % second_args)
        program.stop()


def batch_with_log_in_use():
    program = Program("batch-log")
    first = program.start("-log")
    program.main_window(first)
    second = program.start("-batch", "-log")
    box = program.box("Ошибка", second)
    screenshot("log-in-use-box")
    type_keys(box, "Return")
    check(wait_exit(second) == 0, "the second instance ends with 0")
    check(first.poll() is None, "the first instance runs on")


def killed_first_instance():
    program = Program("killed")
    first = program.start()
    program.main_window(first)
    first.kill()
    first.wait()
    again = program.start()
    program.main_window(again)


if __name__ == "__main__":
    from modeling_e2e import run
    run({"second_start_activates_first": second_start_activates_first, "batch_switch": batch_switch,
         "batch_with_log_in_use": batch_with_log_in_use, "killed_first_instance": killed_first_instance})
