#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the master table of each benchmark logbook whole, with logbook-query
(SELECT *) and with mdb-export, and prints one table of medians and peak memory.
Called by scripts/bench, which builds the tools and makes the logbooks; both
readers run in the same invocation, each a process of its own, so that the
ratio compares figures of one moment. With --cold the page cache is dropped
before each run."""

import argparse
import datetime
import os
import statistics
import sys
from pathlib import Path

import fresh_runs

CALL = "QZ7AB"
MASTER = "QSO - Master"


def medians(argv, repetitions, cache, file, stdin_text=None):
    """Median seconds and peak resident memory (MB) of the runs, from /usr/bin/time."""
    runs = []
    for _ in range(repetitions):
        cache.before_run(file)
        runs.append(fresh_runs.timed(argv, stdin_text)[1:3])
    return statistics.median(r[0] for r in runs), max(r[1] for r in runs)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", type=Path, required=True)
    parser.add_argument("--data", type=Path, required=True)
    parser.add_argument("--sizes", default="20000,100000,300000,1000000")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--cold", action="store_true")
    args = parser.parse_args()
    if not Path("/usr/bin/time").exists():
        sys.exit("bench: /usr/bin/time is missing (Debian package 'time'; scripts/install-deps installs it)")
    if args.cold and (why := fresh_runs.cannot_drop_page_cache()):
        print(f"bench: the page cache cannot be dropped here ({why}), so no cold run is measured")
        return
    cache = fresh_runs.PageCache(args.cold)
    query = args.build / "logbook-query"
    password = (args.data / "password").read_text()
    rows = []
    for qsos in (int(s) for s in args.sizes.split(",")):
        file = args.data / str(qsos) / f"Rovudi Zoridi - {CALL}.mdb"
        ours = medians([str(query), "--password-stdin", str(file), f"SELECT * FROM [{MASTER}]"],
                       args.repetitions, cache, file, password)
        peer = medians(["mdb-export", "-T", "%Y-%m-%d %H:%M:%S", str(file), MASTER], args.repetitions, cache,
                       file)
        rows.append({"qsos": qsos, "ours": ours[0], "rss": ours[1], "peer": peer[0], "peer_rss": peer[1]})

    print(f"SELECT * of [{MASTER}], {datetime.date.today().isoformat()}, {os.cpu_count()} cores, {cache.label}, "
          + (f"medians of {args.repetitions} runs" if args.repetitions > 1 else "one run each"))
    print()
    print("| contacts | logbook-query | mdb-export | peer / ours | logbook-query peak RSS | mdb-export peak RSS |")
    print("|---:|---:|---:|---:|---:|---:|")
    for r in rows:
        print(f"| {r['qsos']:,} | {r['ours']:.3f} s | {r['peer']:.3f} s | {r['peer'] / r['ours']:.2f} "
              f"| {r['rss']:.1f} MB | {r['peer_rss']:.1f} MB |")
    print()
    at = next((r for r in rows if r["qsos"] == 300000), rows[-1])
    checks = [
        (f"at least 2x as fast as mdb-export at {at['qsos']:,} contacts (x{at['peer'] / at['ours']:.2f})",
         at["peer"] >= 2 * at["ours"]),
        ("peak memory under 32 MB at every size", all(r["rss"] < 32 for r in rows)),
    ]
    for text, ok in checks:
        print(f"{'met   ' if ok else 'MISSED'} {text}")


if __name__ == "__main__":
    main()
