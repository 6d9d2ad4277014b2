#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Works dialogs with the keyboard while Orca reads them, and checks what it
says: the screen reader itself, speaking through speech-dispatcher into a file.

  hear_dialogs.py LANG CHARTHOST SENDRIK [--only DIALOG...]

Runs on an X server with a window manager and a session bus with the
accessibility bus (CTest's fixtures). speech-dispatcher and Orca run in a
private home (settings, sockets) made here and removed at the end, with the
locale LANG, as do the programs. speech-dispatcher's generic module writes
each utterance to a file as a line of text; nothing is played.

Each case starts Orca anew, opens a dialog, presses keys and checks that
what Orca said after each press holds every text expected, and none that
must not be said.
Prints what was said and one line per fault; exits 1 on any fault. With
HEAR_DEBUG=FILE in the environment, Orca writes its debug log to FILE.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from bus import pump, split_only  # noqa: E402

KEYSYMS = {"Tab": 0xFF09, "Down": 0xFF54, "Up": 0xFF52, "Return": 0xFF0D, "space": 0x20}
ALT_KEYCODE, SHIFT_KEYCODE = 64, 50  # the X server's default keyboard map

# (what is checked, the program's arguments ("sendrik" first for Sendrik),
#  the presses: (keys, texts said in that order, texts not said)). Keys "open"
# stand for the window's opening, which is waited for before the first keys.
# A text is matched as whole words, blanks as one. A value is expected after
# its label: what Orca says of the focused control, not an echo before it.
CASES = [
    ("a combo box's entry at focus and on each change", ["DLOG_BarOpt", "1,1,1", "2", "3"], [
        ("Tab Tab Tab", ["Position:", "Inside Minimum"], []),
        ("Down", ["Inside Maximum"], []),
        ("Down", ["Outside Maximum"], []),
        ("Up", ["Inside Maximum"], []),
        ("Tab", ["Format:", "0.0"], []),
        ("Down", ["0.00"], []),
    ]),
    ("a list's current row at focus", ["DLOG_NumberFormat", "3"], [
        ("open", ["Formats:", "General"], []),
        ("Tab Tab Tab", ["Formats:", "General"], []),
    ]),
    ("an owner-drawn list's current item at focus", ["PromptNewDialog"], [
        ("open", ["Chart categories", "Bar charts"], []),
        ("Tab", ["Chart templates", "Clustered.kwx"], []),
    ]),
    ("a field's whole value at focus, one digit too", ["DLOG_ScaleRange", "1", "250", "5"], [
        ("Tab", ["From:", "250"], []),
        ("Tab", ["To:", "5"], []),
    ]),
    ("a field named by the label shown, not the hidden one", ["DLOG_Legend", "1", "0", "0", "0", "5", "9"], [
        ("alt+n", ["Entries per column:", "5"], ["Entries per row"]),
    ]),
    ("the other label once shown", ["DLOG_Legend", "1", "0", "0", "1", "5", "9"], [
        ("alt+s", ["Entries per row:", "5"], ["Entries per column"]),
    ]),
    ("what Select All and Clear All did", ["DLOG_TablLine", "1,1,1,1"], [
        ("alt+a", ["All lines on"], []),
        ("alt+l", ["All lines off"], []),
        ("shift+Tab space", ["All lines on"], []),
    ]),
    # The list's name is not expected with its row: Orca 48 handles a key after
    # the window it opened when busy, then moves to the list without a word
    # (and its echo of the key may cut the dialog's title short).
    ("Sendrik's data-source list at focus", ["sendrik"], [
        ("Tab space", ["Folha"], []),
        ("Down", ["Teste"], []),
        ("Return", [], []),
        ("shift+Tab", ["Conexão com a Base de Dados para atualização", "RodERuTeste"], []),
    ]),
]

faults = []


class Speech:
    """What Orca has said, as written to the file."""

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def size(self):
        return os.path.getsize(self.path) if os.path.exists(self.path) else 0

    def settle(self, longest=8.0, quiet=1.0):
        """Waits until something was said and nothing more for `quiet` seconds (or `longest`)."""
        end = time.monotonic() + longest
        last, since = self.size(), time.monotonic()
        while time.monotonic() < end:
            pump(0.1)
            now = self.size()
            if now != last:
                last, since = now, time.monotonic()
            elif now > self.mark and time.monotonic() - since >= quiet:
                return

    def said(self):
        """What was said since the last take, one utterance a line."""
        with open(self.path, encoding="utf-8", errors="replace") as f:
            f.seek(self.mark)
            text = f.read()
        return [line.strip() for line in text.splitlines() if line.strip()]

    def take(self):
        """What was said since the last take; the next take starts after it."""
        with open(self.path, encoding="utf-8", errors="replace") as f:
            f.seek(self.mark)
            text = f.read()
            self.mark = f.tell()
        return [line.strip() for line in text.splitlines() if line.strip()]

    def hear(self, texts, longest, quiet):
        """Waits until the texts were said in order (or `longest`), then for a pause; takes what was said."""
        end = time.monotonic() + longest
        while time.monotonic() < end and not follow(self.said(), texts):
            pump(0.1)
        self.settle(longest=max(end - time.monotonic(), quiet), quiet=quiet)
        return self.take()


def find(lines, text, start=0):
    """Where the text was said (as whole words, blanks as one) at or after start, else -1."""
    words = r"\s+".join(re.escape(w) for w in text.split())
    found = re.compile(rf"(?<!\w){words}(?!\w)").search(" | ".join(lines), start)
    return found.end() if found else -1


def follow(lines, texts):
    """Whether the texts were said in that order."""
    at = 0
    for text in texts:
        at = find(lines, text, at)
        if at < 0:
            return False
    return True


def press(keys):
    for k in keys.split():
        modifier, _, name = k.rpartition("+")
        held = {"alt": ALT_KEYCODE, "shift": SHIFT_KEYCODE}.get(modifier)
        if held:
            Atspi.generate_keyboard_event(held, None, Atspi.KeySynthType.PRESS)
        Atspi.generate_keyboard_event(KEYSYMS.get(name, ord(name[0])), None, Atspi.KeySynthType.SYM)
        if held:
            Atspi.generate_keyboard_event(held, None, Atspi.KeySynthType.RELEASE)
        pump(0.15)


def write_settings(home, spoken):
    """speech-dispatcher with one output module, which writes each utterance to `spoken`."""
    config = os.path.join(home, "config", "speech-dispatcher")
    os.makedirs(os.path.join(config, "modules"))
    with open(os.path.join(config, "speechd.conf"), "w") as f:
        f.write('AddModule "file" "sd_generic" "file.conf"\nDefaultModule file\n'
                # No sound card: libao's null driver takes the module's audio.
                'AudioOutputMethod "libao"\n'
                f'LogLevel 2\nLogDir "{home}/log"\n')
    with open(os.path.join(config, "modules", "file.conf"), "w") as f:
        f.write(f"GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> {spoken}\"\n"
                # Orca 48 asks for "c" in the C locale; a language not listed is written in ISO 8859-1.
                'GenericLanguage "en" "en" "utf-8"\nGenericLanguage "pt" "pt" "utf-8"\n'
                'GenericLanguage "c" "en" "utf-8"\n'
                'AddVoice "en" "MALE1" "en"\nAddVoice "pt" "MALE1" "pt"\n')
    with open(os.path.join(home, ".libao"), "w") as f:
        f.write("default_driver=null\n")
    # Sendrik's data sources.
    with open(os.path.join(home, ".odbc.ini"), "w") as f:
        f.write("[DsnKelFolha]\nDriver=SQLite3\nDatabase=folha.db\n\n[RodERuTeste]\nDriver=SQLite3\nDatabase=teste.db\n")
    os.makedirs(os.path.join(home, "log"))


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def run_case(what, command, presses, speech, env, errors):
    # The program's messages go to a file: a pipe that nobody reads would stop
    # the program once it is full (Qt's accessibility bridge writes many).
    process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=errors)
    try:
        print(f"== {what}: {' '.join(os.path.basename(c) for c in command)}")
        if presses[0][0] != "open":
            presses = [("open", [], [])] + presses
        for keys, heard, unheard in presses:
            if keys != "open":
                press(keys)
            # The window's opening has pauses (it takes the focus): a longer quiet.
            opening = keys == "open"
            lines = speech.hear(heard, longest=20.0 if opening else 10.0, quiet=1.0 if opening else 0.5)
            print(f"  {keys} -> {' | '.join(lines)}")
            if not follow(lines, heard):
                faults.append(f"{what}: after {keys}, {' then '.join(heard)} was not said")
            for text in unheard:
                if find(lines, text) >= 0:
                    faults.append(f"{what}: after {keys}, '{text}' was said")
    finally:
        process.kill()
        process.wait()
        speech.settle(longest=1.0, quiet=0.5)
        speech.take()


def main(argv):
    argv, only = split_only(argv)
    lang, charthost, sendrik = argv[1:4]
    home = tempfile.mkdtemp(prefix="hear-")
    spoken = os.path.join(home, "spoken")
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    write_settings(home, spoken)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_RUNTIME_DIR=runtime, ODBCINI=os.path.join(home, ".odbc.ini"), LANG=lang, LANGUAGE="", LC_ALL="")
    speechd = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0"], env=env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    orca = None
    try:
        debug = [f"--debug-file={os.environ['HEAR_DEBUG']}"] if os.environ.get("HEAR_DEBUG") else []
        Atspi.init()
        speech = Speech(spoken)
        for what, arguments, presses in CASES:
            if only and arguments[0] not in only:
                continue
            # A new Orca for each case: Orca 48 keeps the objects of a program that
            # has ended as dead by their address for a minute, and takes the next
            # program's objects that come to live there for dead as well.
            orca = subprocess.Popen(["orca", "--replace"] + debug, env=env, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            speech.settle(longest=30.0)  # Orca's greeting
            if not speech.take():
                faults.append(f"{what}: Orca said nothing at its start")
            else:
                command = [sendrik] if arguments[0] == "sendrik" else [charthost] + arguments
                before = len(faults)
                with tempfile.TemporaryFile(mode="w+", dir=home) as errors:
                    run_case(what, command, presses, speech, env, errors)
                    if len(faults) > before:
                        errors.seek(0)
                        lines = errors.read().splitlines()
                        print("  the program's last messages:", *lines[-10:], sep="\n    ")
            stop(orca)
            orca = None
    finally:
        if orca is not None:
            stop(orca)
        stop(speechd)
        shutil.rmtree(home, ignore_errors=True)
    for f in faults:
        print("FAULT", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
