"""A clipboard manager that never answers: owns CLIPBOARD_MANAGER and writes
the target of every request it gets to the file given as its argument (first
the line "ready"), one a line with the time it came (time.monotonic, the
clock of every process on the machine), without ever replying."""

import ctypes
import ctypes.util
import sys
import time

SELECTION_REQUEST = 30


class SelectionRequest(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("owner", ctypes.c_ulong), ("requestor", ctypes.c_ulong),
                ("selection", ctypes.c_ulong), ("target", ctypes.c_ulong), ("property", ctypes.c_ulong),
                ("time", ctypes.c_ulong)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("request", SelectionRequest), ("pad", ctypes.c_long * 24)]


def main(log_path):
    x = ctypes.CDLL(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XCreateSimpleWindow.restype = ctypes.c_ulong
    x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + \
        [ctypes.c_ulong] * 2
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    x.XGetSelectionOwner.restype = ctypes.c_ulong
    x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x.XGetAtomName.restype = ctypes.c_void_p
    x.XGetAtomName.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XFree.argtypes = [ctypes.c_void_p]

    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("no display")
    window = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    manager = x.XInternAtom(display, b"CLIPBOARD_MANAGER", 0)
    x.XSetSelectionOwner(display, manager, window, 0)
    if x.XGetSelectionOwner(display, manager) != window:
        sys.exit("CLIPBOARD_MANAGER not taken")
    with open(log_path, "w") as log:
        log.write("ready\n")
        log.flush()
        event = Event()
        while True:
            x.XNextEvent(display, ctypes.byref(event))
            if event.type == SELECTION_REQUEST:
                name = x.XGetAtomName(display, event.request.target)
                log.write("%s %.3f\n" % (ctypes.string_at(name).decode(), time.monotonic()))
                log.flush()
                x.XFree(name)


if __name__ == "__main__":
    main(sys.argv[1])
