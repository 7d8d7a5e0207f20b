#!/usr/bin/env python3
"""Uses the keymap editor the way a screen-reader user does, through AT-SPI.

The script starts a private D-Bus session (dbus-run-session), its own X server (Xvfb) and,
when present, a window manager, then the application against a virtual keyboard in a temporary
state file. It loads the keymap through the accessible action of "Load from a keyboard", reads the
caps of layer 0 by name, walks them with the arrow, Home and End keys, opens the key action dialog
with Enter, rebinds a key by typing, injects a save fault into the state file, uploads through the
accessible action of "Upload" and reads the error bar. On every page it visits it asserts that no
showing, focusable object is unnamed.

Usage: keymap_at_test.py --app PATH/ruzedor-tool
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 30.0


class Failure(Exception):
    pass


def poll(what, probe, timeout=TIMEOUT):
    """Returns probe()'s first truthy answer; fails naming `what` after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            answer = probe()
            if answer:
                return answer
        except Failure:
            raise
        except Exception as error:  # the tree changes under us while the application works
            last_error = error
        time.sleep(0.1)
    raise Failure(f"timed out after {timeout:.0f} s waiting for {what}"
                  + (f" (last error: {last_error})" if last_error else ""))


def start_x_server(work):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1400x950x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise Failure("Xvfb did not report its display")
    return server, f":{number}"


class Session:
    def __init__(self):
        self.work = tempfile.mkdtemp(prefix="ruzedor-at-")
        self.processes = []
        self.app = None
        self.state_file = os.path.join(self.work, "keyboard.json")

    def start(self, app_path):
        server, display = start_x_server(self.work)
        self.processes.append(server)
        os.environ["DISPLAY"] = display
        if shutil.which("openbox"):
            # The window manager first, so it manages the window and gives it the input focus.
            self.processes.append(subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.DEVNULL))
            poll("the window manager", lambda: subprocess.run(
                ["xdotool", "search", "--classname", "openbox"], capture_output=True).returncode == 0)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb", HOME=os.path.join(self.work, "home"),
                   LANG="C.UTF-8", LANGUAGE="en")
        self.app = subprocess.Popen([app_path, f"--virtual-keyboard={self.state_file}"],
                                    env=env, stdout=subprocess.DEVNULL,
                                    stderr=open(os.path.join(self.work, "app.log"), "w"))
        self.processes.append(self.app)

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.work, ignore_errors=True)


# pyatspi connects to the accessibility bus of the display, so it is imported once DISPLAY is set.
pyatspi = None


def application(process):
    if process.poll() is not None:
        raise Failure(f"the application ended with exit code {process.returncode}")
    pid = process.pid
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk_showing(node):
    """Every showing object under node, node included, without descending into hidden ones."""
    if node is None or not showing(node):
        return
    yield node
    for index in range(node.childCount):
        yield from walk_showing(node.getChildAtIndex(index))


def find(root, what, role, name=None, predicate=None, timeout=TIMEOUT):
    def probe():
        for node in walk_showing(root):
            if node.getRoleName() == role and (name is None or node.name == name) and (
                    predicate is None or predicate(node)):
                return node
        return None
    return poll(what, probe, timeout)


def press(node):
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{node.getRoleName()} '{node.name}' has no Press action (has {names})")
    action.doAction(names.index("Press"))


def check_all_named(root, where):
    unnamed = []
    for node in walk_showing(root):
        state = node.getState()
        if state.contains(pyatspi.STATE_FOCUSABLE) and not node.name:
            parent = node.parent
            unnamed.append(f"{node.getRoleName()} in {parent.getRoleName() if parent else '?'} "
                           f"'{parent.name if parent else ''}'")
    if unnamed:
        raise Failure(f"{where}: showing, focusable objects without a name:\n  " + "\n  ".join(unnamed))


def focused_cap(picture):
    for index in range(picture.childCount):
        cap = picture.getChildAtIndex(index)
        if cap.getState().contains(pyatspi.STATE_FOCUSED):
            return cap
    return None


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def expect_focus(picture, expected_place, after):
    cap = poll(f"the focus on key {expected_place} after {after}",
               lambda: (c := focused_cap(picture)) is not None and f", key {expected_place}:" in c.name and c)
    return cap


def run(session):
    app = poll("the application on the accessibility bus", lambda: application(session.app))
    window = poll("the main window", lambda: app.childCount > 0 and app.getChildAtIndex(0))

    load = find(window, 'the "Load from a keyboard" button', "push button", "Load from a keyboard")
    check_all_named(window, "home page")
    press(load)

    keymap = find(window, 'an enabled "Keymap" page tab', "page tab", "Keymap",
                  lambda n: n.getState().contains(pyatspi.STATE_ENABLED))
    press(keymap)
    poll('the "Keymap" tab selected',
         lambda: keymap.getState().contains(pyatspi.STATE_SELECTED))

    picture = find(window, "the picture of layer 0", "panel", "Keys of layer 0")
    caps = [picture.getChildAtIndex(index) for index in range(picture.childCount)]
    q = next((cap for cap in caps if cap.name.startswith("Layer 0, key Q:")), None)
    if q is None:
        raise Failure("no cap named 'Layer 0, key Q: ...' among: " + "; ".join(c.name for c in caps[:10]))
    if "q and Q" not in q.name or q.getRoleName() != "push button":
        raise Failure(f"the Q cap reads '{q.name}' as {q.getRoleName()}")
    layer_zero = find(window, 'the "Layer 0" tab', "page tab", "Layer 0")
    if not layer_zero.getState().contains(pyatspi.STATE_SELECTED):
        raise Failure('"Layer 0" is shown but its tab is not selected')
    check_all_named(window, "keymap page")

    # The keyboard from here on: the window takes the X focus, the picture the Qt focus on Q.
    windows = poll("the application's window on the X server",
                   lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "."],
                                          capture_output=True, text=True).stdout.split())
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=True, timeout=TIMEOUT)
    q.queryAction().doAction(q.queryAction().getName(1) == "SetFocus" and 1 or 0)
    expect_focus(picture, "Q", "focusing Q")
    key("Right")
    expect_focus(picture, "W", "Right from Q")
    key("Home")
    expect_focus(picture, "Tab", "Home")
    key("Down")
    expect_focus(picture, "Caps", "Down from Tab")
    key("Up", "Right")
    expect_focus(picture, "Q", "Up and Right from Caps")

    key("Return")
    dialog = find(app, 'the "Key Action" dialog after Enter', "dialog", "Key Action")
    key("Escape")
    poll("the key action dialog to close after Escape", lambda: not showing(dialog), timeout=10)

    expect_focus(picture, "Q", "closing the key action dialog")

    # Bind by typing: Ctrl+Shift+K, then a key binds the focused cap and moves on.
    toggle = find(window, 'the "Bind by typing" switch', "check box", "Bind by typing")
    key("ctrl+shift+k")
    poll('"Bind by typing" switched on by Ctrl+Shift+K',
         lambda: toggle.getState().contains(pyatspi.STATE_CHECKED))
    key("z")
    expect_focus(picture, "W", "binding Q by typing")
    key("Escape")
    rebound = poll("the Q cap rebound to Z",
                   lambda: next((c for c in (picture.getChildAtIndex(i) for i in range(picture.childCount))
                                 if c.name.startswith("Layer 0, key Q:") and "z and Z" in c.name), None))
    if "edited" not in rebound.description:
        raise Failure(f"the rebound cap's description '{rebound.description}' does not say edited")

    # Inject a save fault, as another process would, into the keyboard's state file.
    with open(session.state_file) as stream:
        state = json.load(stream)
    state["faults"]["saveError"] = True
    with open(session.state_file, "w") as stream:
        json.dump(state, stream)

    upload = find(window, 'the "Upload" button', "push button", "Upload")
    press(upload)
    alert = find(app, "an error bar (alert) after the upload with a save fault", "alert", timeout=60)
    if "store" not in alert.name:
        raise Failure(f"the alert after the failed upload reads '{alert.name}', not the store failure")
    print(f"error bar: {alert.name} — {alert.description}")
    if not alert.name:
        raise Failure("the error bar has no name")
    check_all_named(window, "keymap page after the failed upload")

    # The other pages a loaded keymap opens, each as a screen reader first meets it.
    for page in ("Key Tester", "Device", "Application Settings"):
        tab = find(window, f'the "{page}" page tab', "page tab", page,
                   lambda n: n.getState().contains(pyatspi.STATE_ENABLED))
        press(tab)
        poll(f'the "{page}" tab selected', lambda: tab.getState().contains(pyatspi.STATE_SELECTED))
        check_all_named(window, f"{page} page")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True, help="the ruzedor-tool executable")
    parser.add_argument("--in-session", action="store_true", help=argparse.SUPPRESS)
    arguments = parser.parse_args()
    if not arguments.in_session:
        # A private D-Bus session and runtime folder: the accessibility bus's socket lives there,
        # apart from any desktop session or other test run.
        runtime = tempfile.mkdtemp(prefix="ruzedor-at-runtime-")
        try:
            env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
            return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                   "--in-session", "--app", arguments.app], env=env).returncode
        finally:
            shutil.rmtree(runtime, ignore_errors=True)
    session = Session()
    global pyatspi
    try:
        session.start(arguments.app)
        import pyatspi as module
        pyatspi = module
        run(session)
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        log = os.path.join(session.work, "app.log")
        if os.path.exists(log):
            print("application log:\n" + open(log).read()[-4000:], file=sys.stderr)
        return 1
    finally:
        session.close()
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
