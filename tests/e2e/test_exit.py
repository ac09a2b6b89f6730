"""Leaving the program: the exit question, the end of the session."""

import signal

from modeling_e2e import (PRODUCT, Program, check, click, geometry, screenshot, type_keys, visible_windows,
                          wait_exit, wait_for, window_name)

STOP_ENTRY = "Остановка программы.\r\n\r\n\r\n"


def click_exit(form):
    """"Выход": 120 x 39 at 8 pixels from the bottom and right edges."""
    (_, _, width, height), _ = geometry(form)
    click(form, width - 68, height - 27)


def start_model(program, process):
    form = program.main_window(process)
    type_keys(form, "Return")
    wait_for("the model running", lambda: window_name(form) == PRODUCT + " - Фокусное расстояние линзы")
    return form


def exit_question():
    program = Program("exit-question", ["e2e-lens"])
    process = program.start("-log")
    form = start_model(program, process)

    click_exit(form)
    box = program.box("Подтверждение", process)
    screenshot("exit-question")
    type_keys(box, "Return")  # No is the default
    wait_for("the box closed", lambda: box not in visible_windows("--pid", process.pid))
    check(process.poll() is None, "No keeps the program running")
    check(window_name(form) == PRODUCT + " - Фокусное расстояние линзы", "No keeps the model shown")
    check("lens done window" not in program.events(), "No leaves the model alone")

    click_exit(form)
    box = program.box("Подтверждение", process)
    type_keys(box, "alt+y")
    check(wait_exit(process) == 0, "Yes ends the program with 0")
    check(program.events()[-1] == "lens done window", "the model's pmDone ran during release")
    check(program.log_text().endswith(STOP_ENTRY), "the log ends with the stop line and two empty lines")
    check(program.log_without_stamps().split("\r\n")[-5:] ==
          ["Started 00-e2e-lens.mdl.", "Остановка программы.", "", "", ""], "release is not logged")


def session_end():
    program = Program("session-end", ["e2e-lens"])
    process = program.start("-log")
    program.main_window(process)
    process.send_signal(signal.SIGTERM)
    check(wait_exit(process) == 0, "the session end closes the program without a question")
    check(program.log_text().endswith(STOP_ENTRY), "normal exit: the stop line ends the log")
    check(program.events()[-1] == "lens done", "plug-ins are released at the end")


def session_end_while_modal(open_modal, name):
    """SIGTERM while a modal loop runs ends the program on the exit path."""
    program = Program(name, ["e2e-lens"])
    process = program.start("-log")
    form = start_model(program, process)
    open_modal(program, process, form)
    process.send_signal(signal.SIGTERM)
    check(wait_exit(process) == 0, "the session end ends the program with 0")
    check(program.log_text().endswith(STOP_ENTRY), "the stop line ends the log")
    check(program.events()[-1] == "lens done window", "the model got pmDone: %r" % program.events()[-3:])


def open_exit_question(program, process, form):
    click_exit(form)
    program.box("Подтверждение", process)


def open_model_dialog(program, process, form):
    mark = len(program.events())
    type_keys(form, "m")
    program.wait_event("lens modal", mark)


if __name__ == "__main__":
    from modeling_e2e import run
    run({"exit_question": exit_question, "session_end": session_end,
         "session_end_in_exit_question": lambda: session_end_while_modal(open_exit_question, "session-end-question"),
         "session_end_in_model_dialog": lambda: session_end_while_modal(open_model_dialog, "session-end-dialog")})
