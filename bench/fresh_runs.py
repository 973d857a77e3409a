# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs of the benchmarks' programs, each a process of its own, on a warm or a
cold page cache; shared by the tables that scripts/bench prints.

Warm: the logbook was read whole before, as after a run a moment ago. Cold: the
kernel's page cache is dropped before each run (`sync; echo 3 >
/proc/sys/vm/drop_caches`, which needs root), as on the first run of the day."""

import os
import subprocess
import tempfile
from pathlib import Path

DROP_CACHES = Path("/proc/sys/vm/drop_caches")


def cannot_drop_page_cache():
    """Why the page cache cannot be dropped here, or None when it can."""
    try:
        os.sync()
        DROP_CACHES.write_text("3\n")
    except OSError as error:
        return f"{DROP_CACHES}: {error.strerror}"
    return None


class PageCache:
    """Readies the page cache before each run: warms the files, or drops it all."""

    def __init__(self, cold):
        self.cold = cold
        self.label = "cold page cache, dropped before each run" if cold else "warm page cache"
        self._buffer = bytearray(1 << 20)

    def before_run(self, *files):
        if self.cold:
            os.sync()
            DROP_CACHES.write_text("3\n")
            return
        # Read again before every run: another program on the machine may have
        # dropped the page cache since.
        for file in files:
            with open(file, "rb") as whole:
                while whole.readinto(self._buffer):
                    pass


def resident_bytes(file):
    """How much of the file the page cache holds: after a run on a cold cache,
    what the kernel read of it from the disk (readahead included)."""
    result = subprocess.run(["fincore", "--bytes", "--noheadings", "--output", "RES", str(file)],
                            check=True, stdout=subprocess.PIPE, text=True)
    return int(result.stdout.split()[0])


def timed(argv, stdin_text=None, env=None, cwd=None):
    """Runs argv to its end under /usr/bin/time. Returns (its standard output,
    seconds, peak resident memory in MB, minor page faults)."""
    with tempfile.NamedTemporaryFile(prefix="vp-bench-time-", mode="r") as report:
        result = subprocess.run(["/usr/bin/time", "-f", "%e %M %R", "-o", report.name, *argv],
                                input=stdin_text, check=True, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True,
                                env=dict(env or os.environ, LC_ALL="C"), cwd=cwd)
        seconds, kilobytes, faults = report.read().split()[-3:]
    return result.stdout, float(seconds), int(kilobytes) / 1024, int(faults)
