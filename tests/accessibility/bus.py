# SPDX-License-Identifier: MIT
"""What the accessibility checks share: waiting on the bus, their command line."""

import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402


def pump(seconds):
    """Lets events arrive for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def split_only(argv):
    """The arguments before "--only", and the names after it (none: all)."""
    if "--only" not in argv:
        return argv, []
    i = argv.index("--only")
    return argv[:i], argv[i + 1:]
