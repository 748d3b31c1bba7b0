#!/usr/bin/python3
"""Drives an unpacked copy of the suite the way a user would, through the desktop's
accessibility bus (AT-SPI), and checks what it shows.

Run under an X server and a D-Bus session bus of its own (scripts/package.sh runs it
in xvfb-run and dbus-run-session):

    package-ui.py EXECUTABLE [--ends] STEP...

Each STEP waits for something to be on screen, at most --timeout seconds:

    press:NAME          a push button NAME is showing; press it
    see:NAME            a push button NAME is showing
    alert:TITLE:BUTTON  a message box titled TITLE with a button BUTTON is up; press BUTTON

After the steps, the program must still be running (it is then ended), or with
--ends it must end by itself with exit code 0. Whatever it prints on its error
output fails the check. Every run gets new, empty settings and runtime folders.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def say(text):
    print(f"ui: {text}", flush=True)


def fail(text):
    say(f"FAILED: {text}")
    sys.exit(1)


def accessibles(node, depth=0):
    yield node
    if depth > 30:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from accessibles(child, depth + 1)


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            # New top-level windows (a message box) are missed by the cached tree.
            app.clear_cache()
            return app
    return None


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def find(pid, role, name, within=None):
    root = within or application(pid)
    if root is None:
        return None
    for node in accessibles(root):
        if node.get_role_name() == role and node.get_name() == name and showing(node):
            return node
    return None


def wait_for(what, probe, process, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if process.poll() is not None:
            fail(f"the program ended (exit code {process.returncode}) while waiting for {what}")
        try:
            found = probe()
        except GLib.Error:
            found = None  # a window went away while it was being read
        if found is not None:
            return found
        time.sleep(0.05)
    fail(f"no {what} within {timeout} s")


def press(node):
    if not Atspi.Action.do_action(node, 0):
        fail(f"could not press {node.get_name()!r}")


def run_step(step, process, timeout):
    kind, _, rest = step.partition(":")
    pid = process.pid
    if kind in ("press", "see"):
        button = wait_for(f"button {rest!r}", lambda: find(pid, "push button", rest), process, timeout)
        if kind == "press":
            press(button)
            say(f"pressed {rest!r}")
        else:
            say(f"button {rest!r} is showing")
    elif kind == "alert":
        title, _, label = rest.rpartition(":")

        def probe():
            box = find(pid, "alert", title)
            return box and find(pid, "push button", label, within=box)

        button = wait_for(f"message box {title!r} with {label!r}", probe, process, timeout)
        say(f"message box {title!r} is up")
        press(button)
        say(f"pressed {label!r}")
    else:
        fail(f"unknown step {step!r}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("executable")
    parser.add_argument("steps", nargs="+")
    parser.add_argument("--ends", action="store_true", help="the program must end by itself after the steps")
    parser.add_argument("--timeout", type=float, default=20.0)
    args = parser.parse_args()

    # The accessibility bus is up before the program starts, so it registers at once.
    Atspi.get_desktop(0).get_child_count()

    # A home of its own: settings, journal, lock and caches of the user who runs
    # the checks are neither read nor touched, and a copy they run stays out of it.
    with tempfile.TemporaryDirectory() as home, tempfile.TemporaryFile() as errors:
        places = {name: os.path.join(home, name) for name in ("config", "data", "cache", "runtime", "tmp")}
        for place in places.values():
            os.mkdir(place, 0o700)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=places["config"], XDG_DATA_HOME=places["data"],
                   XDG_CACHE_HOME=places["cache"], XDG_RUNTIME_DIR=places["runtime"], TMPDIR=places["tmp"],
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   # On the virtual display, whatever the caller's platform (the tests run offscreen,
                   # which has no accessibility bridge).
                   QT_QPA_PLATFORM="xcb")
        process = subprocess.Popen([args.executable], env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=errors)
        finished = False
        try:
            for step in args.steps:
                run_step(step, process, args.timeout)
            if args.ends:
                try:
                    code = process.wait(timeout=args.timeout)
                except subprocess.TimeoutExpired:
                    fail(f"the program did not end within {args.timeout} s")
                if code != 0:
                    fail(f"the program ended with exit code {code}")
                say("the program ended by itself")
            else:
                time.sleep(0.5)
                if process.poll() is not None:
                    fail(f"the program ended (exit code {process.returncode})")
                say("the program is still running; ending it")
            finished = True
        finally:
            if process.poll() is None:
                process.terminate()
                process.wait()
            errors.seek(0)
            printed = errors.read().decode(errors="replace")
            if printed:
                say(f"the program printed on its error output:\n{printed}")
                if finished:
                    fail("the program printed on its error output")


if __name__ == "__main__":
    main()
