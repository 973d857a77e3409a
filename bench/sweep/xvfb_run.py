# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under a real X server, driven as a user drives it.

An Xvfb server of its own, and xdotool for the user: pick the logbook in the
file dialog, type the password into the prompt, press Return. The time of a run
is from that Return to the program's exit: what the user waits for.

The program runs without a D-Bus session, so it finds no keyring and asks for
the password at every run (and stores nothing)."""

import os
import select
import subprocess
import tempfile
import time
from pathlib import Path


class XvfbError(RuntimeError):
    pass


class XServer:
    """An Xvfb on a free display, for the life of the `with` block."""

    def __enter__(self):
        self._folder = tempfile.TemporaryDirectory(prefix="vp-bench-xvfb-")
        display_file = Path(self._folder.name) / "display"
        with open(display_file, "w") as out:
            self._process = subprocess.Popen(
                # -noreset: by default the server resets when its last client leaves,
                # and a client that connects during the reset is dropped. Between
                # xdotool's searches the program would then fail to start.
                ["Xvfb", "-displayfd", str(out.fileno()), "-noreset", "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp"],
                pass_fds=(out.fileno(),), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            text = display_file.read_text().strip() if display_file.exists() else ""
            if text:
                self.display = f":{text}"
                return self
            time.sleep(0.1)
        self._stop()
        raise XvfbError("Xvfb did not start")

    def __exit__(self, *_):
        self._stop()

    def _stop(self):
        self._process.terminate()
        self._process.wait()
        self._folder.cleanup()


def _xdotool(display, *args, check=True):
    return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display), check=check,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def _wait_window(display, title, process, seconds=30):
    """The id of the visible window of that exact title."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise XvfbError(f"the program ended (status {process.returncode}) before the window '{title}' showed")
        found = _xdotool(display, "search", "--onlyvisible", "--name", f"^{title}$", check=False)
        ids = found.stdout.split()
        if ids:
            return ids[0]
        time.sleep(0.05)
    raise XvfbError(f"the window '{title}' did not show")


def _wait_exact(process, seconds):
    """The process's exit status, as soon as it has ended. (Popen.wait with a timeout
    polls at growing intervals of up to 50 ms, which would round the time up.)"""
    descriptor = os.pidfd_open(process.pid)
    try:
        poller = select.poll()
        poller.register(descriptor, select.POLLIN)
        if not poller.poll(seconds * 1000):
            raise XvfbError(f"the program did not end within {seconds} s")
    finally:
        os.close(descriptor)
    return process.wait()


def timed_run(display, program, logbook, password):
    """One run of the program on the logbook. Returns (seconds from the password's
    Return to the program's exit, peak resident memory in MB)."""
    with tempfile.NamedTemporaryFile(prefix="vp-bench-rss-") as rss:
        env = dict(os.environ, DISPLAY=display, LC_ALL="C",
                   DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/vp-bench-no-session-bus")
        env.pop("QT_QPA_PLATFORM", None)
        process = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", rss.name, str(Path(program).resolve())],
                                   cwd=logbook.parent, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            dialog = _wait_window(display, "Open", process)
            _xdotool(display, "windowfocus", "--sync", dialog)
            _xdotool(display, "type", "--delay", "5", str(logbook.resolve()))
            _xdotool(display, "key", "Return")
            prompt_deadline = time.monotonic() + 30
            while True:
                time.sleep(0.3)
                # A completion list may take the first Return.
                found = _xdotool(display, "search", "--onlyvisible", "--name", "^Database Password$",
                                 check=False).stdout.split()
                if found:
                    prompt = found[0]
                    break
                if process.poll() is not None or time.monotonic() > prompt_deadline:
                    raise XvfbError("no password prompt after the logbook was picked")
                if _xdotool(display, "search", "--onlyvisible", "--name", "^Open$", check=False).stdout.split():
                    _xdotool(display, "key", "Return")
            _xdotool(display, "windowfocus", "--sync", prompt)
            _xdotool(display, "type", "--delay", "5", password)
            # xdotool takes tens of milliseconds to start, and presses the key only
            # then; with no delay it releases it and ends at once. So the clock
            # starts when it has ended: at most a millisecond after the press.
            _xdotool(display, "key", "--delay", "0", "Return")
            start = time.perf_counter()
            status = _wait_exact(process, 120)
            seconds = time.perf_counter() - start
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        if status != 0:
            raise XvfbError(f"the program ended with status {status} on {logbook}")
        return seconds, int(Path(rss.name).read_text().split()[-1]) / 1024
