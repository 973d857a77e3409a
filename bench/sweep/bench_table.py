#!/usr/bin/env python3
"""Runs the sweep's benchmarks and the peer on the benchmark logbooks and prints
one table of medians. Called by scripts/bench, which builds and makes the data.

A whole run is measured three ways: the real program under Xvfb, driven with
xdotool (from the password's Return to its exit); the real window offscreen;
and the sweep with no window at all. The peer, mdb-export of both tables, runs
in the same invocation, so that the ratios compare figures of one moment."""

import argparse
import datetime
import json
import os
import statistics
import subprocess
import sys
import shutil
import time
from pathlib import Path

import xvfb_run

CALL = "QZ7AB"
MASTER = "QSO - Master"
BOOK = "Book - Varlo - Pemdu"


def logbook(data, qsos):
    return data / str(qsos) / f"Rovudi Zoridi - {CALL}.mdb"


def run_benchmarks(bench, data, password_file, repetitions):
    """Medians by (kind, contacts). With one repetition Google Benchmark reports no
    aggregates, and the one run is its own median."""
    result = subprocess.run(
        [str(bench), "--logbooks", str(data), "--password-file", str(password_file),
         f"--benchmark_repetitions={repetitions}", "--benchmark_report_aggregates_only=true",
         "--benchmark_format=json"],
        check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    medians = {}
    for entry in json.loads(result.stdout)["benchmarks"]:
        wanted = entry.get("run_type") == "iteration" if repetitions == 1 else entry.get("aggregate_name") == "median"
        if not wanted:
            continue
        kind, qsos = entry["run_name"].split("/")[:2]
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[entry["time_unit"]]
        medians[(kind, int(qsos))] = {"seconds": entry["real_time"] * scale,
                                      "queries": entry.get("queries")}
    return medians


def run_named(bench, data, password_file, rounds):
    """The fastest sweep of the logbook under each other name and folder, by folder
    name. The logbooks differ by a few percent at most, less than a shared
    machine's load drifts, so each round sweeps every one of them in turn."""
    fastest = {}
    for _ in range(rounds):
        result = subprocess.run(
            [str(bench), "--logbooks", str(data), "--names", str(data / "names"),
             "--password-file", str(password_file), "--benchmark_filter=^name_sweep/",
             "--benchmark_format=json"],
            check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        for entry in json.loads(result.stdout)["benchmarks"]:
            label = entry["run_name"].split("/")[1]
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[entry["time_unit"]]
            fastest[label] = min(fastest.get(label, float("inf")), entry["real_time"] * scale)
    return fastest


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


def xvfb_medians(program, file, password, repetitions, expected):
    """Median seconds and peak memory of the real program under Xvfb; checks that
    its extract has the bytes that the sweep without a window wrote."""
    runs = []
    with xvfb_run.XServer() as server:
        for _ in range(repetitions):
            runs.append(xvfb_run.timed_run(server.display, program, file, password))
            if (file.parent / "Varlo Pemdu.txt").read_bytes() != expected:
                sys.exit(f"bench: the program under Xvfb wrote another extract than the sweep for {file}")
    return statistics.median(r[0] for r in runs), max(r[1] for r in runs)


def headless_extract(bench, file, password_file):
    subprocess.run([str(bench), "--run-once", str(file), "--password-file", str(password_file), "--display",
                    "none"], check=True, env=dict(os.environ, LC_ALL="C"), stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return (file.parent / "Varlo Pemdu.txt").read_bytes()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", type=Path, required=True)
    parser.add_argument("--data", type=Path, required=True)
    parser.add_argument("--sizes", default="20000,100000,300000,1000000")
    parser.add_argument("--repetitions", type=int, default=5)
    args = parser.parse_args()
    if args.repetitions < 1:
        sys.exit("bench: the number of repetitions must be at least 1")
    if not Path("/usr/bin/time").exists():
        sys.exit("bench: /usr/bin/time is missing (Debian package 'time'; scripts/install-deps installs it)")
    xvfb = all(shutil.which(tool) for tool in ("Xvfb", "xdotool"))
    if not xvfb:
        print("bench: Xvfb or xdotool is missing, so the run under X is not measured", file=sys.stderr)
    sizes = [int(s) for s in args.sizes.split(",")]
    bench = args.build / "bench" / "sweep" / "bench_sweep"
    program = args.build / "varlo-pemdu"
    password_file = args.data / "password"
    password = password_file.read_text().strip()

    medians = run_benchmarks(bench, args.data, password_file, args.repetitions)
    named = run_named(bench, args.data, password_file, max(args.repetitions, 5))
    rows = []
    for qsos in sizes:
        file = logbook(args.data, qsos)
        window = medians[("sweep_window", qsos)]
        x_seconds, x_rss = (xvfb_medians(program, file, password, args.repetitions,
                                         headless_extract(bench, file, password_file))
                            if xvfb else (float("nan"), 0.0))
        rows.append({
            "qsos": qsos,
            "queries": int(window["queries"] or 0),
            "xvfb": x_seconds,
            "window": window["seconds"],
            "no_window": medians[("sweep_no_window", qsos)]["seconds"],
            "peer": peer_seconds(file, args.repetitions),
            "award": medians[("award_query", qsos)]["seconds"] * 1e6,
            "master": medians[("master_lookup", qsos)]["seconds"] * 1e6,
            "rss": max(x_rss, peak_rss_mb(bench, file, password_file, min(args.repetitions, 3))),
        })

    print(f"County sweep benchmarks, {datetime.date.today().isoformat()}, {os.cpu_count()} cores, "
          + (f"medians of {args.repetitions} runs" if args.repetitions > 1 else "one run each"))
    print()
    print("| contacts | queries | program under Xvfb | window offscreen | no window "
          "| mdb-export of both tables | Xvfb / peer | offscreen / peer | no window / peer "
          "| award query | master lookup | peak RSS |")
    print("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for r in rows:
        print(f"| {r['qsos']:,} | {r['queries']:,} | {r['xvfb']:.3f} s | {r['window']:.3f} s "
              f"| {r['no_window']:.3f} s | {r['peer']:.3f} s | {r['xvfb'] / r['peer']:.3f} "
              f"| {r['window'] / r['peer']:.3f} | {r['no_window'] / r['peer']:.3f} | {r['award']:.1f} µs "
              f"| {r['master']:.1f} µs | {r['rss']:.1f} MB |")
    print()
    at = next((r for r in rows if r["qsos"] == 300000), rows[-1])
    largest, smallest = rows[-1], rows[0]
    checks = [
        (f"under Xvfb at most 0.25 of the peer at {at['qsos']:,} contacts", at["xvfb"] <= 0.25 * at["peer"]),
        (f"offscreen at most 0.15 of the peer at {at['qsos']:,} contacts", at["window"] <= 0.15 * at["peer"]),
        (f"no window at most 0.12 of the peer at {at['qsos']:,} contacts", at["no_window"] <= 0.12 * at["peer"]),
        (f"a query's median under 10 µs at {at['qsos']:,} contacts", max(at["award"], at["master"]) < 10),
        (f"query cost from {smallest['qsos']:,} to {largest['qsos']:,} contacts grows less than "
         f"the logarithm allows (x{largest['master'] / smallest['master']:.2f} master, "
         f"x{largest['award'] / smallest['award']:.2f} award)",
         largest["master"] / smallest["master"] < 2 and largest["award"] / smallest["award"] < 2),
        ("peak memory under 64 MB at every size", all(r["rss"] < 64 for r in rows)),
    ]
    alone = named["mdb-alone"]
    print("| 20,000 contacts, the logbook named | sweep without window, fastest round | against \"....mdb\" alone |")
    print("|---|---:|---:|")
    for label, shown in (("mdb-alone", "\"....mdb\", alone in its folder"),
                         ("MDB-alone", "\"....MDB\", alone in its folder"),
                         ("MDB-among-3000", "\"....MDB\", among 3,000 other files")):
        print(f"| {shown} | {named[label]:.3f} s | {named[label] / alone:.2f} |")
    print()
    checks.append(("\"....MDB\" among 3,000 other files within 1.1x of \"....mdb\" alone "
                   f"(x{named['MDB-among-3000'] / alone:.2f})", named["MDB-among-3000"] < 1.1 * alone))
    for text, ok in checks:
        print(f"{'met   ' if ok else 'MISSED'} {text}")


if __name__ == "__main__":
    main()
