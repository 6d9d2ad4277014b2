#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads the chart host's dialogs and Sendrik's windows on the accessibility
bus (AT-SPI), as a screen reader does, and presses Tab through each.

  read_windows.py CHARTHOST SENDRIK MODULE.rsc... [--only NAME...]

Each dialog that CHARTHOST --help lists is opened in a process of its own
(message boxes and the colour chooser are Qt's own and left out), then
Sendrik's main window and its data-source list. Checked in every window:
every shown control a user works has a name that is neither empty nor just
its value; a control named like a radio of the templates is a radio button;
Table Lines has 42 samples with names and an on/off state; the gallery's
templates are named items, one selected, and an arrow key moves the selection
with a focus event; each Tab moves the focus that the bus reports. Prints the
figures and one line per fault; exits 1 on any fault.
"""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from bus import pump, split_only  # noqa: E402

R = Atspi.Role
S = Atspi.StateType
INTERACTIVE = {R.PUSH_BUTTON, R.TOGGLE_BUTTON, R.CHECK_BOX, R.RADIO_BUTTON, R.COMBO_BOX, R.TEXT, R.ENTRY,
               R.PASSWORD_TEXT, R.LIST, R.LIST_BOX, R.LIST_ITEM, R.SPIN_BUTTON, R.SLIDER}
LEFT_OUT = {"MSG_Box", "DLOG_SelectRGB"}  # Qt's message box and colour chooser
KEY_TAB, KEY_RIGHT, KEY_ESCAPE = 0xFF09, 0xFF53, 0xFF1B

faults = []
# What the bus reports, from the start: (event type, detail1, source). The
# listeners are registered once, before any program starts, so that every
# program knows of them from its first event.
heard = []
figures = {"windows": 0, "interactive": 0, "unnamed": 0, "radios": 0, "radios_as_radios": 0, "tabs": 0}


def fault(where, what):
    faults.append(f"{where}: {what}")


def states(node):
    try:
        return node.get_state_set()
    except GLib.Error:
        return None


def showing(node):
    s = states(node)
    return s is not None and s.contains(S.SHOWING) and s.contains(S.VISIBLE)


def children(node):
    try:
        return [node.get_child_at_index(i) for i in range(node.get_child_count())]
    except GLib.Error:
        return []


def walk(node, skip_combo_lists=True):
    yield node
    try:
        role = node.get_role()
    except GLib.Error:
        return
    if skip_combo_lists and role == R.COMBO_BOX:
        return
    for child in children(node):
        if child is not None:
            yield from walk(child, skip_combo_lists)


def name_of(node):
    try:
        return (node.get_name() or "").strip()
    except GLib.Error:
        return ""


def values_of(node):
    """What the control shows as its value: its text, a combo box's chosen entry."""
    values = set()
    try:
        if "Text" in node.get_interfaces():
            values.add(Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)).strip())
    except GLib.Error:
        pass
    if node.get_role() == R.COMBO_BOX:
        for item in walk(node, skip_combo_lists=False):
            s = states(item)
            if item is not node and s is not None and s.contains(S.SELECTED):
                values.add(name_of(item))
    values.discard("")
    return values


def radio_texts(modules):
    """The texts of the templates' radios, less those that other controls also show."""
    radios, others = set(), set()
    line = re.compile(r'^\s*(\w+)\s+(?:-?\w+)(?:\s+[A-Za-z_]\w*)?\s+"((?:[^"\\]|\\.)*)"')
    for module in modules:
        with open(module, encoding="utf-8") as f:
            for text in f:
                m = line.match(text)
                if not m or m.group(1) in ("caption", "font", "dialog"):
                    continue
                shown = m.group(2).replace("&&", "\0").replace("&", "").replace("\0", "&").strip()
                (radios if m.group(1) in ("radio", "autoradio") else others).add(shown)
    return radios - others


def application(pid, timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except GLib.Error:
                continue
        pump(0.05)
    return None


def window(app, title=None, timeout=20):
    """The application's shown window (with that title), once it has controls."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for w in children(app):
            if w is not None and showing(w) and (title is None or name_of(w) == title) and w.get_child_count() > 0:
                return w
        pump(0.05)
    return None


def focused(win):
    for node in walk(win, skip_combo_lists=False):
        s = states(node)
        if node is not win and s is not None and s.contains(S.FOCUSED) and showing(node):
            return node
    return None


def listen():
    listener = Atspi.EventListener.new(lambda e: heard.append((e.type, e.detail1, e.source)))
    for kind in ("object:state-changed:focused", "object:state-changed:checked", "object:selection-changed"):
        listener.register(kind)
    return listener


def focus_events():
    return [source for kind, detail, source in heard
            if kind.startswith("object:state-changed:focused") and detail == 1 and source is not None]


def key(sym):
    Atspi.generate_keyboard_event(sym, None, Atspi.KeySynthType.SYM)


def check_names(where, win, radios):
    figures["windows"] += 1
    for node in walk(win):
        if node is win or not showing(node):
            continue
        role = node.get_role()
        name = name_of(node)
        if role == R.RADIO_BUTTON:
            figures["radios"] += 1
            figures["radios_as_radios"] += 1
        elif name in radios and role in INTERACTIVE:
            figures["radios"] += 1
            fault(where, f"'{name}' is a radio announced as {role.value_nick}")
        if role not in INTERACTIVE:
            if role == R.LABEL and states(node).contains(S.FOCUSABLE):
                fault(where, f"'{name}' takes the focus but is announced as a label")
            continue
        figures["interactive"] += 1
        if not name or (role not in (R.LIST, R.LIST_BOX, R.LIST_ITEM) and name in values_of(node)):
            figures["unnamed"] += 1
            fault(where, f"{role.value_nick} without a usable name (name '{name}', value {sorted(values_of(node))})")


def check_tab(where, win):
    """Each Tab moves the focus that the bus reports (its focus events), round to where it started."""
    stops = sum(1 for n in walk(win) if n is not win and showing(n) and n.get_role() in INTERACTIVE
                and states(n).contains(S.FOCUSABLE) and n.get_role() != R.LIST_ITEM)
    # The keys go where the window manager gives the keyboard: wait for that.
    for _ in range(250):
        if states(win).contains(S.ACTIVE) and focused(win) is not None:
            break
        pump(0.02)
    else:
        fault(where, "no active window with a focused control reported")
    pump(0.2)
    if stops < 2:
        return
    first = before = None
    for press in range(1, 60):
        heard.clear()
        key(KEY_TAB)
        for _ in range(150):
            pump(0.02)
            if focus_events() and focus_events()[-1] != before:
                break
        figures["tabs"] += 1
        now = focus_events()[-1] if focus_events() else None
        if now is None or now == before:
            fault(where, f"Tab {press} moved no reported focus (from '{name_of(before) if before else ''}')")
            return
        if not name_of(now):
            fault(where, f"Tab {press} focused an unnamed {now.get_role().value_nick}")
        if now == first:
            return
        first = first or now
        before = now
    fault(where, "Tab never came back to the first control")


# Table Lines opens with these flags: the samples of 0-3, 12 and 14 are on.
TABLE_LINE_FLAGS = "1,1,1,1,0,0,0,0,0,0,0,0,1,0,1,0"
TABLE_LINES_ON = 4 + 3 + 12


def check_table_lines(where, win):
    """42 samples, each named for its line, on or off as its flag; Space switches one."""
    samples = [n for n in walk(win) if n.get_role() == R.CHECK_BOX and showing(n)]
    names = {name_of(n) for n in samples}
    on = [n for n in samples if states(n).contains(S.CHECKED)]
    if len(samples) != 42 or len(names) != 42 or "" in names or len(on) != TABLE_LINES_ON:
        fault(where, f"{len(samples)} samples, {len(names)} names, {len(on)} on "
                     f"(42, 42 and {TABLE_LINES_ON} expected)")
        return
    first = samples[0]
    Atspi.Component.grab_focus(first)
    pump(0.2)
    was = states(first).contains(S.CHECKED)
    heard.clear()
    key(0x20)  # Space
    pump(0.5)
    changed = [source for kind, _, source in heard if kind.startswith("object:state-changed:checked")]
    if states(first).contains(S.CHECKED) == was or first not in changed:
        fault(where, f"Space on '{name_of(first)}': checked {was} -> {states(first).contains(S.CHECKED)}, "
                     f"{len(changed)} changes heard")


def check_gallery(where, win):
    lists = [n for n in walk(win) if n.get_role() in (R.LIST, R.LIST_BOX) and name_of(n) == "Chart templates"]
    if not lists:
        fault(where, "no list named 'Chart templates'")
        return
    gallery = lists[0]
    items = children(gallery)
    names = [name_of(i) for i in items]
    selected = [name_of(i) for i in items if states(i).contains(S.SELECTED)]
    if not items or "" in names or len(selected) != 1:
        fault(where, f"templates {names}, selected {selected}")
        return
    Atspi.Component.grab_focus(gallery)
    pump(0.3)
    heard.clear()
    key(KEY_RIGHT)
    pump(0.5)
    now = [name_of(i) for i in children(gallery) if states(i).contains(S.SELECTED)]
    focus = [name_of(source) for source in focus_events()]
    if len(items) > 1 and (now == selected or not now or now[0] not in focus):
        fault(where, f"Right arrow: selected {selected} -> {now}, focus heard on {focus}")


def run(where, command, title=None, then=None, radios=frozenset()):
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    try:
        app = application(process.pid)
        win = window(app, title) if app is not None else None
        if win is None:
            fault(where, "no window on the accessibility bus")
            return
        check_names(where, win, radios)
        check_tab(where, win)
        if then is not None:
            then(where, win, app)
    finally:
        process.kill()
        process.wait()


def main(argv):
    argv, only = split_only(argv)
    charthost, sendrik, modules = argv[1], argv[2], argv[3:]
    radios = radio_texts(modules)
    Atspi.init()
    listener = listen()  # noqa: F841 (lives to the end)
    usage = subprocess.run([charthost, "--help"], capture_output=True, text=True).stdout
    listed = usage.split("dialogs:", 1)[1].split()
    names = [w for w in listed if re.fullmatch(r"(DLOG|MSG)_\w+|\w+Dlog|PromptNewDialog", w)]
    started = time.monotonic()
    for name in names:
        if name in LEFT_OUT or (only and name not in only):
            continue
        then = {"DLOG_TablLine": lambda w, win, app: check_table_lines(w, win),
                "PromptNewDialog": lambda w, win, app: check_gallery(w, win)}.get(name)
        arguments = [TABLE_LINE_FLAGS] if name == "DLOG_TablLine" else []
        run(name, [charthost, name] + arguments, then=then, radios=radios)

    def data_sources(where, win, app):
        if win.get_role() not in (R.FRAME, R.WINDOW, R.DIALOG):
            fault(where, f"the main window is announced as {win.get_role().value_nick}")
        browse = [n for n in walk(win) if n.get_role() == R.PUSH_BUTTON and name_of(n) == "Exibir relação de Conexões"]
        if not browse:
            fault(where, "no button named 'Exibir relação de Conexões'")
            return
        Atspi.Action.do_action(browse[0], 0)
        listing = window(app, "Sendrik - Relação de Conexões")
        if listing is None:
            fault(where, "the data-source list did not open")
            return
        check_names("fauConexoes", listing, radios)
        lists = [n for n in walk(listing) if n.get_role() in (R.LIST, R.LIST_BOX)]
        if not lists or name_of(lists[0]) != "Conexões ODBC":
            fault("fauConexoes", f"the list is named {[name_of(n) for n in lists]}")
        check_tab("fauConexoes", listing)

    if not only or "sendrik" in only:
        run("Sendrik", [sendrik], then=data_sources, radios=radios)
    print(f"read {figures['windows']} windows in {time.monotonic() - started:.1f} s: "
          f"{figures['interactive']} shown interactive controls, {figures['unnamed']} without a usable name; "
          f"{figures['radios_as_radios']} of {figures['radios']} radios announced as radio buttons; "
          f"{figures['tabs']} Tab presses")
    for f in faults:
        print("FAULT", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
