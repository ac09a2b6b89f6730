"""Leaving the program: the exit question, the end of the session."""

import functools
import os
import signal
import socket
import threading

from modeling_e2e import (PRODUCT, TIMEOUT, Program, check, click, geometry, screenshot, type_keys,
                          visible_windows, wait_exit, wait_for, window_name)

STOP_ENTRY = "Остановка программы.\r\n\r\n\r\n"


def ended_with_zero(process, what):
    code = wait_exit(process)
    check(code == 0, "%s: ended with %s" % (what, code))


def click_exit(form):
    """"Выход": 120 x 39 at 8 pixels from the bottom and right edges."""
    (_, _, width, height), _ = geometry(form)
    click(form, width - 68, height - 27)


def start_model(program, process, form):
    type_keys(form, "Return")
    wait_for("the model running", lambda: window_name(form) == PRODUCT + " - Фокусное расстояние линзы")
    return form


def exit_question():
    program = Program("exit-question", ["e2e-lens"])
    process = program.start("-log")
    form = start_model(program, process, program.main_window(process))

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
    ended_with_zero(process, "Yes ends the program with 0")
    check(program.events()[-1] == "lens done window", "the model's pmDone ran during release")
    check(program.log_text().endswith(STOP_ENTRY), "the log ends with the stop line and two empty lines")
    check(program.log_without_stamps().split("\r\n")[-5:] ==
          ["Started 00-e2e-lens.mdl.", "Остановка программы.", "", "", ""], "release is not logged")


def session_end(running, number, name):
    """At the list or with a model running: the program closes without a question."""
    program = Program(name, ["e2e-lens"])
    process = program.start("-log")
    form = program.main_window(process)
    if running:
        start_model(program, process, form)
    process.send_signal(number)
    ended_with_zero(process, "the session end closes the program without a question")
    check(program.log_text().endswith(STOP_ENTRY), "normal exit: the stop line ends the log")
    check(program.events()[-1] == ("lens done window" if running else "lens done"),
          "plug-ins are released at the end: %r" % program.events()[-3:])


class DisplayGate:
    """A display that holds a client's connection until it is opened, then
    passes it on to the real one: a program can be stopped in its first
    steps, while it connects to the display."""

    def __init__(self):
        real = os.environ["DISPLAY"].split(":")[1].split(".")[0]
        self.real_socket = "/tmp/.X11-unix/X" + real
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        for number in range(500, 600):
            if os.path.exists("/tmp/.X11-unix/X%d" % number):
                continue
            try:
                self.listener.bind("\0/tmp/.X11-unix/X%d" % number)
                break
            except OSError:
                continue
        self.display = ":%d" % number
        self.listener.listen(4)
        self.connected = threading.Event()
        self.opened = threading.Event()
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            client, _ = self.listener.accept()
            self.connected.set()
            self.opened.wait()
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            server.connect(self.real_socket)
            for source, target in ((client, server), (server, client)):
                threading.Thread(target=self._pass, args=(source, target), daemon=True).start()

    @staticmethod
    def _pass(source, target):
        try:
            while True:
                data = source.recv(65536)
                if not data:
                    break
                target.sendall(data)
        except OSError:
            pass
        for end in (source, target):
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def signal_taken(pid, number):
    """True once no thread of the process has the signal pending."""
    with open("/proc/%d/status" % pid) as status:
        fields = dict(line.split(":", 1) for line in status if ":" in line)
    return not (int(fields["ShdPnd"], 16) | int(fields["SigPnd"], 16)) & (1 << (number - 1))


def session_end_at_start(number, name):
    """The signal while the program connects to the display, before any form:
    the program still ends on the normal exit path."""
    program = Program(name, ["e2e-lens"])
    gate = DisplayGate()
    program.env["DISPLAY"] = gate.display
    process = program.start("-log")
    check(gate.connected.wait(TIMEOUT), "the program connects to the display")
    process.send_signal(number)
    wait_for("the signal taken", lambda: process.poll() is not None or signal_taken(process.pid, number))
    check(process.poll() is None, "the signal at the start ended the program by the signal (%s)" % process.returncode)
    gate.opened.set()
    ended_with_zero(process, "the program ends with 0")
    text = program.log_without_stamps()
    check(text.startswith("Запуск программы.\r\n") and text.endswith(
        "Plugin 00-e2e-lens.mdl loaded correctry.\r\n" + STOP_ENTRY), "the start completes, the stop line ends the log: %r" % text)
    check(program.events()[-1:] == ["lens done"], "the plug-ins are released: %r" % program.events())


def session_end_in_start_error(number, name):
    """The signal while the box of a failed start is shown (no form exists)."""
    program = Program(name, settings=None)
    process = program.start("-log")
    program.box("Ошибка", process)
    process.send_signal(number)
    ended_with_zero(process, "the session end ends the program with 0")
    check(program.log_without_stamps().startswith("Запуск программы.\r\nНевозможно прочитать настройки"),
          "the log holds the start and the error: %r" % program.log_without_stamps())


def session_end_while_modal(open_modal, number, name):
    """The signal while a modal loop runs ends the program on the exit path."""
    program = Program(name, ["e2e-lens"])
    process = program.start("-log")
    form = start_model(program, process, program.main_window(process))
    open_modal(program, process, form)
    process.send_signal(number)
    ended_with_zero(process, "the session end ends the program with 0")
    check(program.log_text().endswith(STOP_ENTRY), "the stop line ends the log")
    check(program.events()[-1] == "lens done window", "the model got pmDone: %r" % program.events()[-3:])


def started_ignoring(number, name):
    """Started with the signal ignored (nohup, a script's background job):
    the signal leaves the program running."""
    program = Program(name, ["e2e-lens"])
    previous = signal.signal(number, signal.SIG_IGN)
    try:
        process = program.start("-log")
    finally:
        signal.signal(number, previous)
    form = program.main_window(process)
    process.send_signal(number)
    start_model(program, process, form)
    check(process.poll() is None, "the ignored signal ended the program: %s" % process.returncode)
    process.send_signal(signal.SIGTERM)
    ended_with_zero(process, "SIGTERM still ends the program")
    check(program.log_text().endswith(STOP_ENTRY), "the stop line ends the log")


def open_exit_question(program, process, form):
    click_exit(form)
    program.box("Подтверждение", process)


def open_model_dialog(program, process, form):
    mark = len(program.events())
    type_keys(form, "m")
    program.wait_event("lens modal", mark)


# The session ends by SIGTERM; Ctrl+C in the terminal and the terminal
# closed end it the same way.
END_SIGNALS = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)
# Every state of the program a signal can meet: name, case(signal, name).
END_STATES = (
    ("at-start", session_end_at_start),
    ("in-start-error", session_end_in_start_error),
    ("at-list", functools.partial(session_end, False)),
    ("with-model", functools.partial(session_end, True)),
    ("in-exit-question", functools.partial(session_end_while_modal, open_exit_question)),
    ("in-model-dialog", functools.partial(session_end_while_modal, open_model_dialog)),
)


if __name__ == "__main__":
    from modeling_e2e import run
    cases = {"exit_question": exit_question}
    for number in END_SIGNALS:
        for state, case in END_STATES:
            name = "%s-%s" % (number.name.lower(), state)
            cases[name] = functools.partial(case, number, name)
    for number in (signal.SIGINT, signal.SIGHUP):
        name = "%s-started-ignored" % number.name.lower()
        cases[name] = functools.partial(started_ignoring, number, name)
    run(cases)
