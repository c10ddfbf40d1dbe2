#!/usr/bin/python3
"""The game as a screen reader finds it on the accessibility bus (AT-SPI).

Starts the game of a program folder under an X server of its own (Xvfb), in
a session bus of its own (which starts the accessibility bus and its
registry), on a fresh data folder whose online checks go to a closed
loopback port. Over the bus alone it then adds the first player in the
players dialog, dumps the selection screen's tree and finds its ten named
kind buttons, presses "Graj", dumps the board screen and finds the 81 named
cells of the STANDARD board, presses an empty cell and asks for a hint there
to hear the cell's name and value follow the play, and presses "Sprawdź" to
find the message as an alert. Exits 0 when everything was found.

    scripts/drzewo_dostepnosci.py build/game      (or: make dostepnosc)

Needs Debian's at-spi2-core, python3-gi, gir1.2-atspi-2.0, xvfb and dbus.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

KINDS = ["STANDARD", "X", "ASTERISK", "HYPER", "DG", "STAR", "DOUBLE", "TRIO", "SAMURAI", "SOHEI"]
EVENTS = ("object:property-change:accessible-value", "object:property-change:accessible-name")
CELL = re.compile(r"^wiersz ([1-9]), kolumna ([1-9]): (.+)$")


def in_own_session():
    """Runs this script again inside a session bus of its own."""
    if os.environ.get("TARSEL_SZYNA_WLASNA") == "1":
        return
    env = dict(os.environ, TARSEL_SZYNA_WLASNA="1")
    os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv, env)


def start_x():
    """An X server on a free display; returns (process, display)."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = ":" + f.readline().strip()
    return xvfb, display


def wait_for(what, seconds=60.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = what()
        if found:
            return found
        pump(0.1)
    return None


def pump(seconds):
    """Lets the bus deliver what it has (events) for a while."""
    from gi.repository import GLib
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def children(node):
    try:
        return [node.get_child_at_index(i) for i in range(node.get_child_count())]
    except Exception:  # a node gone while it was read
        return []


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    return "%s \"%s\"" % (node.get_role_name(), node.get_name())


def find(root, role, name=None):
    """The first control of the role and name that shows."""
    from gi.repository import Atspi
    for node, _ in walk(root):
        try:
            if node.get_role_name() == role and (name is None or node.get_name() == name) and \
                    node.get_state_set().contains(Atspi.StateType.SHOWING):
                return node
        except Exception:  # a control gone while it was read (a window closing)
            continue
    return None


def press(node):
    from gi.repository import Atspi
    Atspi.Action.do_action(node, 0)


def states(node):
    from gi.repository import Atspi
    s = node.get_state_set()
    named = (("checked", Atspi.StateType.CHECKED), ("focused", Atspi.StateType.FOCUSED),
             ("selected", Atspi.StateType.SELECTED))
    found = [n for n, v in named if s.contains(v)]
    if not s.contains(Atspi.StateType.SENSITIVE):
        found.append("disabled")
    return found


def dump(root, title, cells_shown=6):
    """Prints the tree, the table's cells after the first few summed up."""
    print("== " + title)
    skipped = 0
    for node, depth in walk(root):
        if node.get_role_name() == "table cell":
            if skipped >= cells_shown:
                skipped += 1
                continue
            skipped += 1
        extra = states(node)
        print("%s%s%s" % ("  " * depth, describe(node), (" [" + ", ".join(extra) + "]") if extra else ""))
    if skipped > cells_shown:
        print("  ... and %d more table cells" % (skipped - cells_shown))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.join(os.path.abspath(sys.argv[1]), "tarsel-sudoku")
    in_own_session()
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    xvfb, display = start_x()
    data = tempfile.mkdtemp(prefix="tarsel-dostepnosc-")
    game = None
    failures = []
    try:
        os.makedirs(os.path.join(data, "Tarsel SUDOKU"))
        with open(os.path.join(data, "Tarsel SUDOKU", "settings.ini"), "w") as f:
            f.write("[Serwis]\nAdres=http://127.0.0.1:1/\n")
        env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=data, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        game = subprocess.Popen([program], env=env)

        def application():
            desktop = Atspi.get_desktop(0)
            for app in children(desktop):
                if app is not None and app.get_process_id() == game.pid:
                    return app
            return None

        app = wait_for(application)
        if app is None:
            sys.exit("the game did not show on the accessibility bus")
        print("application: %s (pid %d, toolkit %s)" % (app.get_name(), game.pid, app.get_toolkit_name()))

        # A fresh data folder: the players dialog asks for the first name.
        entry = wait_for(lambda: find(app, "text", "Imię gracza"))
        if entry is None:
            sys.exit("no field \"Imię gracza\" in the players dialog")
        dialog = entry
        while dialog is not None and dialog.get_role_name() not in ("dialog", "frame", "window"):
            dialog = dialog.get_parent()
        dump(dialog, "players dialog")
        Atspi.EditableText.set_text_contents(entry, "Czytnik")
        add = find(dialog, "push button", "Dodaj")
        print("pressing %s: %s" % (describe(add), add.get_description()))
        press(add)

        # The selection screen.
        def window_with(role, name):
            return lambda: next((w for w in children(app) if w and find(w, role, name)), None)

        frame = wait_for(window_with("radio button", "STANDARD"))
        if frame is None:
            for w in children(app):
                if w is not None:
                    dump(w, "a window of the game")
            sys.exit("no selection screen with its kind buttons")
        pump(0.5)
        dump(frame, "selection screen")
        kinds = [find(frame, "radio button", k) for k in KINDS]
        named = [k for k, node in zip(KINDS, kinds) if node is not None]
        print("kind buttons named: %d of 10 (%s)" % (len(named), ", ".join(named)))
        if len(named) != 10:
            failures.append("kind buttons: %s" % named)
        checked = [k for k, node in zip(KINDS, kinds) if node and "checked" in states(node)]
        print("kind checked: %s" % ", ".join(checked))
        if checked != ["STANDARD"]:
            press(kinds[0])
            pump(0.5)

        press(find(frame, "push button", "Graj"))
        table = wait_for(lambda: find(frame, "table", "Plansza STANDARD"))
        if table is None:
            sys.exit("\"Graj\" opened no board")
        pump(0.5)
        dump(frame, "board screen")

        cells = [c for c in children(table) if c is not None and c.get_role_name() == "table cell"]
        places = {}
        for c in cells:
            m = CELL.match(c.get_name())
            if m:
                places[(m.group(1), m.group(2))] = m.group(3)
        rows = Atspi.Table.get_n_rows(table)
        columns = Atspi.Table.get_n_columns(table)
        print("table \"%s\": %d x %d, %d cells, %d named with a distinct row and column" %
              (table.get_name(), rows, columns, len(cells), len(places)))
        if len(places) != 81 or rows != 9 or columns != 9:
            failures.append("cells: %d named of %d" % (len(places), len(cells)))
        given = sum(1 for v in places.values() if v.endswith(", podana"))
        empty = sum(1 for v in places.values() if v.startswith("pusta"))
        print("cells: %d givens, %d empty" % (given, empty))

        # An empty cell pressed is selected; a hint fills it: its name follows.
        heard = []
        listener = Atspi.EventListener.new(lambda e: heard.append((e.type, e.source.get_name())))
        for event in EVENTS:
            listener.register(event)
        cell = next((c for c in cells if c.get_name().endswith(": pusta")), None)
        print("pressing %s" % describe(cell))
        press(cell)
        if wait_for(lambda: "focused" in states(cell), 10) is None:
            failures.append("the pressed cell took no focus")
        before = cell.get_name()
        hint = find(frame, "push button", "Wskazane pole")
        print("focused cell: \"%s\"; pressing %s" % (before, describe(hint)))
        press(hint)
        after = wait_for(lambda: cell.get_name() if cell.get_name() != before else None, 10)
        pump(0.5)
        print("after the hint: \"%s\"" % after)
        for e in heard:
            if not e[1].startswith("Czas gry"):
                print("heard: %s on \"%s\"" % e)
        if not after or not CELL.match(after) or after.endswith(": pusta"):
            failures.append("the hint's cell kept its name")
        if not any(t.endswith("accessible-value") and n == after for t, n in heard):
            failures.append("no value change heard")

        # A message is an alert that says its text.
        press(find(frame, "push button", "Sprawdź"))
        alert = wait_for(lambda: next((w for w in children(app) if w and w.get_role_name() == "alert"), None), 10)
        if alert is None:
            failures.append("the message is no alert")
        else:
            print("alert \"%s\": \"%s\"" % (alert.get_name(), alert.get_description()))
            dump(alert, "message box")
            press(find(alert, "push button", "OK"))
        for event in EVENTS:
            listener.deregister(event)
    finally:
        if game is not None:
            game.kill()
            game.wait()
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(data, ignore_errors=True)
    if failures:
        print("FAILED: " + "; ".join(failures))
        sys.exit(1)
    print("OK: 10 named kind buttons, 81 named cells, the cell's name and value follow the hint, the message is an alert")


if __name__ == "__main__":
    main()
