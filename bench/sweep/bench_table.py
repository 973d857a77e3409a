#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the sweep and the peer on the benchmark logbooks and prints a table of
medians, then a table of counts that do not drift with the machine's load.
Called by scripts/bench, which builds and makes the data.

Every figure comes from processes of their own, as the user's every run is one.
A whole run is measured three ways: the real program under Xvfb, driven with
xdotool (from the password's Return to its exit); the real window offscreen;
and the sweep with no window at all (both timed inside the process, from the
sweep's start to the extract's close). The peer, mdb-export of both tables,
runs in the same invocation, each repetition beside the program's, so that the
ratios compare figures of one moment. With --cold the page cache is dropped
before each run of the program and of the peer."""

import argparse
import datetime
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import fresh_runs
import xvfb_run

CALL = "QZ7AB"
MASTER = "QSO - Master"
BOOK = "Book - Varlo - Pemdu"
COUNTIES = 3077


def logbook(data, qsos):
    return data / str(qsos) / f"Rovudi Zoridi - {CALL}.mdb"


class Bench:
    """bench_sweep, one process per run."""

    def __init__(self, build, password_file):
        self.program = build / "bench" / "sweep" / "bench_sweep"
        self.password_file = password_file

    def argv(self, file, run, contacts=None):
        argv = [str(self.program), "--logbook", str(file), "--password-file", str(self.password_file),
                "--run", run]
        return argv + ["--contacts", str(contacts)] if contacts else argv

    def run(self, file, run, contacts=None):
        """(seconds of the measured work, queries, peak RSS in MB, minor page faults)."""
        out, _, rss, faults = fresh_runs.timed(self.argv(file, run, contacts))
        report = json.loads(out)
        return report["seconds"], report["queries"], rss, faults


def peer_seconds(file):
    """mdb-export of both tables, as a user without the program would dump them."""
    env = dict(os.environ, LC_ALL="C")
    start = time.perf_counter()
    for table, extra in ((MASTER, ["-T", "%Y-%m-%d %H:%M:%S"]), (BOOK, [])):
        subprocess.run(["mdb-export", *extra, str(file), table], check=True, env=env, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def measure_size(bench, cache, server, program, password, qsos, file, repetitions):
    """One row of the table: the medians of `repetitions` rounds, each round one
    run of every kind and one of the peer."""
    subprocess.run(bench.argv(file, "none"), check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    expected = (file.parent / "Varlo Pemdu.txt").read_bytes()
    runs = {kind: [] for kind in ("xvfb", "window", "none", "peer", "award", "master")}
    rss = []
    disk = []
    for _ in range(repetitions):
        if server:
            cache.before_run(file)
            seconds, x_rss = xvfb_run.timed_run(server.display, program, file, password)
            if (file.parent / "Varlo Pemdu.txt").read_bytes() != expected:
                sys.exit(f"bench: the program under Xvfb wrote another extract than the sweep for {file}")
            runs["xvfb"].append(seconds)
            rss.append(x_rss)
        cache.before_run(file)
        seconds, _, window_rss, _ = bench.run(file, "window")
        runs["window"].append(seconds)
        rss.append(window_rss)
        cache.before_run(file)
        runs["none"].append(bench.run(file, "none")[0])
        if cache.cold:
            disk.append(fresh_runs.resident_bytes(file))
        cache.before_run(file)
        runs["peer"].append(peer_seconds(file))
        cache.before_run(file)
        runs["award"].append(bench.run(file, "award")[0] / COUNTIES)
        cache.before_run(file)
        seconds, lookups, _, _ = bench.run(file, "master", qsos)
        runs["master"].append(seconds / lookups)
    row = {kind: statistics.median(values) if values else float("nan") for kind, values in runs.items()}
    row.update(qsos=qsos, rss=max(rss), disk=statistics.median(disk) / 2**20 if disk else float("nan"))
    return row


def system_calls(bench, file):
    """The logbook's opens, looks at its name (stat), reads and read advice of
    one sweep without the window, from strace."""
    real = re.escape(str(file.resolve()))
    opened = re.compile(rf"^\d+ +openat\(.*\) = \d+<{real}>$")
    # Every read of the logbook, also one that found nothing to read (-1 EAGAIN).
    read = re.compile(rf"^\d+ +(?:pread64|read|preadv2?)\(\d+<{real}>, .*\) = (-1|\d+)")
    advised = re.compile(rf"^\d+ +(?:fadvise64|readahead)\(\d+<{real}>, ")
    with tempfile.NamedTemporaryFile(prefix="vp-bench-strace-", mode="r") as trace:
        subprocess.run(["strace", "-f", "-y", "-s", "0", "-o", trace.name,
                        "-e", "trace=openat,pread64,read,preadv,preadv2,fadvise64,readahead",
                        *bench.argv(file, "none")],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        opens = reads = advice = read_bytes = 0
        for line in trace:
            line = line.rstrip("\n")
            if opened.match(line):
                opens += 1
            elif found := read.match(line):
                reads += 1
                read_bytes += max(int(found.group(1)), 0)
            elif advised.match(line):
                advice += 1
    # Paths in full this time, which the reads' buffers would flood.
    looked_at = re.compile(r'^\d+ +(?:newfstatat|statx|stat|lstat)\((?:AT_FDCWD, )?"'
                           + re.escape(str(file)) + '"')
    with tempfile.NamedTemporaryFile(prefix="vp-bench-strace-", mode="r") as trace:
        subprocess.run(["strace", "-f", "-s", "4096", "-o", trace.name,
                        "-e", "trace=newfstatat,statx,stat,lstat", *bench.argv(file, "none")],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        looks = sum(1 for line in trace if looked_at.match(line))
    return {"opens": opens, "looks": looks, "reads": reads, "pages": read_bytes / 4096, "advice": advice}


def instructions(bench, file):
    """Instructions of one sweep without the window, from callgrind: its work
    alone, not the process's start."""
    with tempfile.TemporaryDirectory(prefix="vp-bench-callgrind-") as folder:
        out = Path(folder) / "callgrind.out"
        subprocess.run(["valgrind", "--tool=callgrind", "--toggle-collect=bench::Measured*",
                        f"--callgrind-out-file={out}", *bench.argv(file, "none")],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for line in out.read_text().splitlines():
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    sys.exit("bench: callgrind reported no totals")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", type=Path, required=True)
    parser.add_argument("--data", type=Path, required=True)
    parser.add_argument("--sizes", default="20000,100000,300000,1000000")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--cold", action="store_true")
    args = parser.parse_args()
    if args.repetitions < 1:
        sys.exit("bench: the number of repetitions must be at least 1")
    for tool, package in (("/usr/bin/time", "time"), ("strace", "strace"), ("valgrind", "valgrind"),
                          ("fincore", "util-linux-extra")):
        if not shutil.which(tool):
            sys.exit(f"bench: {tool} is missing (Debian package '{package}'; scripts/install-deps installs it)")
    if args.cold and (why := fresh_runs.cannot_drop_page_cache()):
        print(f"bench: the page cache cannot be dropped here ({why}), so no cold run is measured")
        return
    xvfb = all(shutil.which(tool) for tool in ("Xvfb", "xdotool"))
    if not xvfb:
        print("bench: Xvfb or xdotool is missing, so the run under X is not measured", file=sys.stderr)
    sizes = [int(s) for s in args.sizes.split(",")]
    password_file = args.data / "password"
    password = password_file.read_text().strip()
    bench = Bench(args.build, password_file)
    program = args.build / "varlo-pemdu"
    cache = fresh_runs.PageCache(args.cold)

    rows = []
    with xvfb_run.XServer() if xvfb else _NoServer() as server:
        for qsos in sizes:
            file = logbook(args.data, qsos)
            row = measure_size(bench, cache, server, program, password, qsos, file, args.repetitions)
            row["queries"] = bench.run(file, "queries")[1]
            rows.append(row)
        named = run_named(bench, cache, args.data, max(args.repetitions, 5))

    print(f"County sweep benchmarks, {datetime.date.today().isoformat()}, {os.cpu_count()} cores, "
          f"{cache.label}, each run a process of its own, "
          + (f"medians of {args.repetitions} runs" if args.repetitions > 1 else "one run each"))
    print()
    disk_head = " | read from disk, no window" if args.cold else ""
    print("| contacts | queries | program under Xvfb | window offscreen | no window "
          "| mdb-export of both tables | Xvfb / peer | offscreen / peer | no window / peer "
          f"| award query | master lookup | peak RSS{disk_head} |")
    print("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|" + ("---:|" if args.cold else ""))
    for r in rows:
        disk = f" | {r['disk']:.1f} MB" if args.cold else ""
        print(f"| {r['qsos']:,} | {r['queries']:,} | {r['xvfb']:.3f} s | {r['window']:.3f} s "
              f"| {r['none']:.3f} s | {r['peer']:.3f} s | {r['xvfb'] / r['peer']:.3f} "
              f"| {r['window'] / r['peer']:.3f} | {r['none'] / r['peer']:.3f} | {r['award'] * 1e6:.1f} µs "
              f"| {r['master'] * 1e6:.1f} µs | {r['rss']:.1f} MB{disk} |")
    print()

    alone = named["mdb-alone"]
    print("| 20,000 contacts, the logbook named | sweep without window, fastest run | against \"....mdb\" alone |")
    print("|---|---:|---:|")
    for label, shown in (("mdb-alone", "\"....mdb\", alone in its folder"),
                         ("MDB-alone", "\"....MDB\", alone in its folder"),
                         ("MDB-among-3000", "\"....MDB\", among 3,000 other files")):
        print(f"| {shown} | {named[label]:.3f} s | {named[label] / alone:.2f} |")
    print()

    counts = []
    for r in rows:
        file = logbook(args.data, r["qsos"])
        cache.before_run(file)
        calls = system_calls(bench, file)
        cache.before_run(file)
        faults = bench.run(file, "none")[3]
        cache.before_run(file)
        counts.append({"qsos": r["qsos"], "queries": r["queries"], **calls, "faults": faults,
                       "instructions": instructions(bench, file)})
    print(f"Counts of one sweep without the window (strace, callgrind), per query, {cache.label}; "
          "they do not drift with the machine's load")
    print()
    print("| contacts | queries | opens of the logbook | looks at its name | reads | page reads (bytes / 4096) "
          "| read advice | instructions | minor page faults of the run |")
    print("|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for c in counts:
        q = c["queries"]
        print(f"| {c['qsos']:,} | {q:,} | {c['opens'] / q:.3f} | {c['looks'] / q:.3f} | {c['reads'] / q:.3f} "
              f"| {c['pages'] / q:.3f} "
              f"| {c['advice']} in all | {c['instructions'] / q:,.0f} | {c['faults']:,} |")
    print()

    checks = []
    by_size = {r["qsos"]: r for r in rows}
    targets = ((300000, 0.30), (1000000, 0.15)) if args.cold else ((300000, 0.15), (20000, 1.0))
    for qsos, ratio in targets:
        if qsos in by_size:
            r = by_size[qsos]
            checks.append((f"under Xvfb at most {ratio:.2f} of the peer at {qsos:,} contacts "
                           f"({r['xvfb'] / r['peer']:.3f})", r["xvfb"] <= ratio * r["peer"]))
    largest, smallest = rows[-1], rows[0]
    if len(rows) > 1:
        checks.append((f"a query at {largest['qsos']:,} contacts within x1.2 of one at {smallest['qsos']:,} "
                       f"(x{largest['master'] / smallest['master']:.2f} master, "
                       f"x{largest['award'] / smallest['award']:.2f} award)",
                       largest["master"] <= 1.2 * smallest["master"] and
                       largest["award"] <= 1.2 * smallest["award"]))
    checks.append(("at most 1.1 page reads per query at every size ("
                   + ", ".join(f"{c['pages'] / c['queries']:.2f}" for c in counts) + ")",
                   all(c["pages"] <= 1.1 * c["queries"] for c in counts)))
    checks.append(("peak memory under 64 MB at every size", all(r["rss"] < 64 for r in rows)))
    checks.append(("\"....MDB\" among 3,000 other files within 1.1x of \"....mdb\" alone "
                   f"(x{named['MDB-among-3000'] / alone:.2f})", named["MDB-among-3000"] < 1.1 * alone))
    for text, ok in checks:
        print(f"{'met   ' if ok else 'MISSED'} {text}")


def run_named(bench, cache, data, rounds):
    """The fastest sweep without the window of the logbook under each other name
    and folder, by folder name. The logbooks differ by a few percent at most, less
    than a shared machine's load drifts, so each round sweeps every one in turn."""
    folders = sorted(p for p in (data / "names").iterdir() if p.is_dir())
    fastest = {}
    for _ in range(rounds):
        for folder in folders:
            file = next(p for p in folder.iterdir() if p.name.lower().endswith(".mdb"))
            cache.before_run(file)
            seconds = bench.run(file, "none")[0]
            fastest[folder.name] = min(fastest.get(folder.name, float("inf")), seconds)
    return fastest


class _NoServer:
    def __enter__(self):
        return None

    def __exit__(self, *_):
        pass


if __name__ == "__main__":
    main()
