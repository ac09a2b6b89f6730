"""Helpers for the end-to-end tests: a private program folder per test,
the real Modeling started in it, xdotool for keys and clicks, the log and
the fixture plug-ins' event file read back, screenshots for the artefacts."""

import os
import re
import shutil
import signal
import subprocess
import sys
import time

EXE = os.environ["MODELING_EXE"]
FIXTURES = os.environ["E2E_FIXTURES"]
ARTEFACTS = os.environ["E2E_ARTEFACTS"]
WINDOW_MANAGER = os.environ.get("E2E_WM") == "1"
PRODUCT = "Опытариум"
DEFAULT_SETTINGS = "PluginPath=.\\Plugins\r\nPluginExt=.mdl\r\nVerifySignature=1\r\n"
TIMEOUT = 30.0
TIMESTAMP = re.compile(r"^[0-9./-]+ [0-9]{1,2}:[0-9]{2}:[0-9]{2}(?: ?[AP]M)? ", re.M)

# Modeling starts as from a terminal, with the default actions of Ctrl+C and
# of the hang-up, whatever the runner ignores (a script's background job
# ignores SIGINT).
signal.signal(signal.SIGINT, signal.default_int_handler)
signal.signal(signal.SIGHUP, signal.SIG_DFL)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe until it returns something true; fails after timeout."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def settled(what, read, timeout=TIMEOUT):
    """What read returns once two reads in a row agree (a picture drawn)."""
    last = [read()]

    def probe():
        now = read()
        same = now == last[0]
        last[0] = now
        return now if same else None
    return wait_for(what, probe, timeout)


def xdotool(*args, check_result=True):
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True)
    if check_result and result.returncode != 0:
        raise Failure("xdotool %s failed: %s" % (" ".join(map(str, args)), result.stderr.strip()))
    return result.stdout.strip()


def visible_windows(*search):
    out = xdotool("search", "--onlyvisible", *search, check_result=False)
    return [int(w) for w in out.split()]


def window_name(window):
    return xdotool("getwindowname", window, check_result=False)


def geometry(window):
    """(x, y, width, height) relative to the parent, and the parent's id."""
    info = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True).stdout
    values = {}
    for key in ("Relative upper-left X", "Relative upper-left Y", "Width", "Height"):
        match = re.search(re.escape(key) + r":\s+(-?\d+)", info)
        check(match, "no %s in xwininfo of %s" % (key, window))
        values[key] = int(match.group(1))
    tree = subprocess.run(["xwininfo", "-tree", "-id", str(window)], capture_output=True, text=True).stdout
    parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
    return ((values["Relative upper-left X"], values["Relative upper-left Y"], values["Width"],
             values["Height"]), int(parent.group(1), 16) if parent else 0)


def stacking_top_first():
    """The root's children, topmost first."""
    out = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    return [int(w, 16) for w in re.findall(r"^\s+(0x[0-9a-f]+)", out, re.M)]


def screenshot(name):
    os.makedirs(ARTEFACTS, exist_ok=True)
    path = os.path.join(ARTEFACTS, name + ".png")
    subprocess.run(["import", "-window", "root", path], check=False, capture_output=True)
    return path


_programs = []


class Program:
    """A program folder of its own: Modeling, its settings, Plugins/."""

    def __init__(self, name, plugins=(), settings=DEFAULT_SETTINGS):
        _programs.append(self)
        self.folder = os.path.join(ARTEFACTS, name)
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(os.path.join(self.folder, "Plugins"))
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.exe = os.path.join(self.folder, "Modeling")
        shutil.copy2(EXE, self.exe)
        if settings is not None:
            with open(os.path.join(self.folder, "Modeling.cfg"), "w", newline="") as f:
                f.write(settings)
        for index, plugin in enumerate(plugins):
            self.add_plugin(plugin, "%02d-%s" % (index, plugin))
        self.log_path = os.path.join(self.folder, "Modeling.log")
        self.events_path = os.path.join(self.folder, "fixture-events.txt")
        # English button labels in the boxes, whatever the locale.
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime, MODELING_FIXTURE_LOG=self.events_path,
                        LANGUAGE="en")
        self.processes = []

    def add_plugin(self, fixture, file_name):
        shutil.copy2(os.path.join(FIXTURES, fixture + ".mdl"), os.path.join(self.folder, "Plugins", file_name + ".mdl"))

    def start(self, *args):
        process = subprocess.Popen([self.exe, *args], cwd=self.folder, env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.folder, "stderr.txt"), "a"))
        self.processes.append(process)
        return process

    def main_window(self, process, timeout=TIMEOUT):
        """The visible main form of the process (title starting with the product name)."""
        def probe():
            for window in visible_windows("--pid", process.pid):
                if window_name(window).startswith(PRODUCT):
                    return window
            check(process.poll() is None, "Modeling ended early with %s" % process.returncode)
            return None
        return wait_for("the main form", probe, timeout)

    def box(self, title, process, timeout=TIMEOUT):
        def probe():
            for window in visible_windows("--all", "--pid", process.pid, "--name", "^%s$" % title):
                return window
            check(process.poll() is None, "Modeling ended early with %s" % process.returncode)
            return None
        return wait_for("the box " + title, probe, timeout)

    def log_text(self):
        if not os.path.exists(self.log_path):
            return None
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8")

    def log_lines(self):
        """The log's lines without their time stamps."""
        return self.log_without_stamps().split("\r\n")

    def log_without_stamps(self):
        return TIMESTAMP.sub("", self.log_text() or "")

    def events(self):
        if not os.path.exists(self.events_path):
            return []
        with open(self.events_path) as f:
            return f.read().splitlines()

    def wait_event(self, line, after=0, timeout=TIMEOUT):
        """Waits for the line among the events after the first `after`; returns its position."""
        def probe():
            events = self.events()
            return events.index(line, after) + 1 if line in events[after:] else 0
        return wait_for("fixture event '%s'" % line, probe, timeout) - 1

    def fixture_window(self):
        windows = [line.split()[2] for line in self.events() if line.split()[1:2] == ["window"]]
        check(windows, "the fixture made no window")
        return int(windows[-1])

    def wait_log(self, text, timeout=TIMEOUT):
        return wait_for("log line '%s'" % text, lambda: text in self.log_lines(), timeout)

    def stop(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
            process.wait()


def type_keys(window, *keys):
    """Keys as a user types them: to the focused window under a window
    manager, with the pointer over the window without one."""
    if WINDOW_MANAGER:
        xdotool("windowactivate", "--sync", window, check_result=False)
    else:
        xdotool("mousemove", "--window", window, 5, 5)
    xdotool("key", "--delay", 30, *keys)


def click(window, x, y, double=False):
    xdotool("mousemove", "--window", window, x, y)
    xdotool("click", *(["--repeat", 2, "--delay", 80] if double else []), 1)


def wait_exit(process, timeout=TIMEOUT):
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        raise Failure("Modeling did not end")


SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "with-xvfb.sh")


def run(cases):
    """Runs the named cases given on the command line (all without; last
    first with E2E_ORDER=reverse), each in an X server (and window manager)
    of its own: no case sees what another left there, such as a key still
    held down or a window."""
    case = os.environ.get("E2E_CASE")
    if case:
        sys.exit(run_case(cases, case))
    wanted = sys.argv[1:] or list(cases)
    if os.environ.get("E2E_ORDER") == "reverse":
        wanted.reverse()
    failed = 0
    for name in wanted:
        if name not in cases:
            failed += 1
            print("FAIL %s: no such case" % name, flush=True)
            continue
        server = ["bash", SERVER, *(["--wm"] if WINDOW_MANAGER else []), "--"]
        if subprocess.run([*server, sys.executable, os.path.abspath(sys.argv[0])],
                          env=dict(os.environ, E2E_CASE=name)).returncode != 0:
            failed += 1
    print("%d passed, %d failed" % (len(wanted) - failed, failed))
    sys.exit(1 if failed else 0)


def run_case(cases, name):
    try:
        cases[name]()
        print("ok   %s" % name, flush=True)
        return 0
    except Failure as error:
        screenshot("failed-" + name)
        print("FAIL %s: %s" % (name, error), flush=True)
        return 1
    finally:
        while _programs:
            _programs.pop().stop()
