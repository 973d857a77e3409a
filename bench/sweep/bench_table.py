#!/usr/bin/env python3
"""Runs the sweep's benchmarks and the peer on the benchmark logbooks and prints
one table of medians. Called by scripts/bench, which builds and makes the data."""

import argparse
import datetime
import json
import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

CALL = "QZ7AB"
MASTER = "QSO - Master"
BOOK = "Book - Varlo - Pemdu"


def logbook(data, qsos):
    return data / str(qsos) / f"Rovudi Zoridi - {CALL}.mdb"


def run_benchmarks(bench, data, password_file, repetitions):
    result = subprocess.run(
        [str(bench), "--logbooks", str(data), "--password-file", str(password_file),
         f"--benchmark_repetitions={repetitions}", "--benchmark_report_aggregates_only=true",
         "--benchmark_format=json"],
        check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    medians = {}
    for entry in json.loads(result.stdout)["benchmarks"]:
        if entry.get("aggregate_name") != "median":
            continue
        kind, qsos = entry["run_name"].split("/")[:2]
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[entry["time_unit"]]
        medians[(kind, int(qsos))] = {"seconds": entry["real_time"] * scale,
                                      "queries": entry.get("queries")}
    return medians


def peer_seconds(file, repetitions):
    """mdb-export of both tables, as a user without the program would dump them."""
    env = dict(os.environ, LC_ALL="C")
    times = []
    for _ in range(repetitions):
        start = time.perf_counter()
        for table, extra in ((MASTER, ["-T", "%Y-%m-%d %H:%M:%S"]), (BOOK, [])):
            subprocess.run(["mdb-export", *extra, str(file), table], check=True, env=env,
                           stdout=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def peak_rss_mb(bench, file, password_file, repetitions):
    """Peak resident memory of one whole run with the window, from /usr/bin/time."""
    values = []
    for _ in range(repetitions):
        result = subprocess.run(
            ["/usr/bin/time", "-v", str(bench), "--run-once", str(file), "--password-file",
             str(password_file)],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        for line in result.stderr.splitlines():
            if "Maximum resident set size" in line:
                values.append(int(line.split(":")[1]) / 1024)
    return statistics.median(values)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", type=Path, required=True)
    parser.add_argument("--data", type=Path, required=True)
    parser.add_argument("--sizes", default="20000,100000,300000")
    parser.add_argument("--repetitions", type=int, default=5)
    args = parser.parse_args()
    if not Path("/usr/bin/time").exists():
        sys.exit("bench: /usr/bin/time is missing (Debian package 'time'; scripts/install-deps installs it)")
    sizes = [int(s) for s in args.sizes.split(",")]
    bench = args.build / "bench" / "sweep" / "bench_sweep"
    password_file = args.data / "password"

    medians = run_benchmarks(bench, args.data, password_file, args.repetitions)
    rows = []
    for qsos in sizes:
        file = logbook(args.data, qsos)
        window = medians[("sweep_window", qsos)]
        rows.append({
            "qsos": qsos,
            "queries": int(window["queries"] or 0),
            "window": window["seconds"],
            "no_window": medians[("sweep_no_window", qsos)]["seconds"],
            "peer": peer_seconds(file, args.repetitions),
            "award": medians[("award_query", qsos)]["seconds"] * 1e6,
            "master": medians[("master_lookup", qsos)]["seconds"] * 1e6,
            "rss": peak_rss_mb(bench, file, password_file, min(args.repetitions, 3)),
        })

    print(f"County sweep benchmarks, {datetime.date.today().isoformat()}, {os.cpu_count()} cores, "
          f"medians of {args.repetitions} runs")
    print()
    print("| contacts | queries | whole run with window | same without window | display cost "
          "| mdb-export peer | run / peer | award query | master lookup | peak RSS |")
    print("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for r in rows:
        print(f"| {r['qsos']:,} | {r['queries']:,} | {r['window']:.3f} s | {r['no_window']:.3f} s "
              f"| {r['window'] - r['no_window']:.3f} s | {r['peer']:.3f} s | {r['window'] / r['peer']:.2f} | {r['award']:.1f} µs "
              f"| {r['master']:.1f} µs | {r['rss']:.1f} MB |")
    print()
    largest, smallest = rows[-1], rows[0]
    checks = [
        (f"whole run under a third of the peer at {largest['qsos']:,} contacts",
         largest["window"] < largest["peer"] / 3),
        (f"query cost from {smallest['qsos']:,} to {largest['qsos']:,} contacts grows less than "
         f"the logarithm allows (x{largest['master'] / smallest['master']:.2f} master, "
         f"x{largest['award'] / smallest['award']:.2f} award)",
         largest["master"] / smallest["master"] < 2 and largest["award"] / smallest["award"] < 2),
        ("peak memory under 64 MB at every size", all(r["rss"] < 64 for r in rows)),
    ]
    for text, ok in checks:
        print(f"{'met   ' if ok else 'MISSED'} {text}")


if __name__ == "__main__":
    main()
