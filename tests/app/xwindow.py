#!/usr/bin/env python3
"""Asks an X window to close as a window manager would, moves the keyboard focus, or reads its icon.

xwindow.py close WINDOW_ID   sends WM_DELETE_WINDOW
xwindow.py focus WINDOW_ID   gives it the keyboard focus
xwindow.py unfocus           gives the focus to nobody
xwindow.py icon WINDOW_ID    prints the size of its first icon (_NET_WM_ICON), or "none"
"""
import ctypes
import sys


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]


def icon_size(x, display, window):
    """The width and height that open the window's _NET_WM_ICON, the first icon in it."""
    ulong = ctypes.c_ulong
    x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ulong, ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int, ulong,
                                     ctypes.POINTER(ulong), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ulong),
                                     ctypes.POINTER(ulong), ctypes.POINTER(ctypes.c_void_p)]
    kind, fmt, count, after, data = ulong(), ctypes.c_int(), ulong(), ulong(), ctypes.c_void_p()
    atom = x.XInternAtom(display, b"_NET_WM_ICON", 0)
    status = x.XGetWindowProperty(display, window, atom, 0, 2, 0, 0, ctypes.byref(kind), ctypes.byref(fmt),
                                  ctypes.byref(count), ctypes.byref(after), ctypes.byref(data))
    if status != 0 or fmt.value != 32 or count.value < 2 or not data:
        return "none"
    values = ctypes.cast(data, ctypes.POINTER(ctypes.c_long))  # format 32 comes as C longs
    size = f"{values[0]}x{values[1]}"
    x.XFree(data)
    return size


def main():
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x.XFlush.argtypes = x.XCloseDisplay.argtypes = x.XFree.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("xwindow.py: cannot open the display")
    command = sys.argv[1]
    if command == "close":
        window = int(sys.argv[2], 0)
        event = Event()
        event.message.type = 33  # ClientMessage
        event.message.window = window
        event.message.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.message.format = 32
        event.message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    elif command == "focus":
        x.XSetInputFocus(display, int(sys.argv[2], 0), 1, 0)  # RevertToPointerRoot, CurrentTime
    elif command == "unfocus":
        x.XSetInputFocus(display, 0, 1, 0)  # None
    elif command == "icon":
        print(icon_size(x, display, int(sys.argv[2], 0)))
    x.XFlush(display)
    x.XCloseDisplay(display)


main()
