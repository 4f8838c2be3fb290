#!/usr/bin/env python3
"""Medians of a frame log (FISHING_FRAME_LOG) of bench/play.script, by stretch of play.

  frame_log_summary.py LOG [LOG...]   several logs (rounds of the same run) are pooled per stretch
"""
import statistics
import sys

# (name, from, to) in the script's seconds.
STRETCHES = [
    ("start-up to the lobby", 0.0, 6.0),
    ("lobby", 5.0, 6.4),
    ("map popup", 6.6, 8.4),
    ("walking", 16.7, 17.8),
    ("waiting (1st cast)", 20.5, 23.9),
    ("fighting (1st)", 24.2, 27.9),
    ("catch popup", 28.6, 28.95),
    ("waiting after 2 catches", 46.5, 48.9),
]


def read(path):
    rows = []
    with open(path) as f:
        next(f)
        for line in f:
            frame, t, wall, cpu, proc, scene = line.split()
            rows.append((float(t), float(wall), float(cpu), float(proc), scene))
    return rows


def main():
    logs = [read(p) for p in sys.argv[1:]]
    print(f"{'stretch':26} {'frames':>6} {'wall':>7} {'thread':>7} {'process':>7} {'max wall':>8}  (ms)")
    for name, lo, hi in STRETCHES:
        rows = [r for log in logs for r in log if lo <= r[0] < hi]
        if not rows:
            continue
        med = lambda i: statistics.median(r[i] for r in rows)
        print(f"{name:26} {len(rows):6d} {med(1):7.2f} {med(2):7.2f} {med(3):7.2f} {max(r[1] for r in rows):8.1f}")
    for log in logs:
        lobby = next((r[0] for r in log if r[4] == "Lobby"), None)
        upto = [r for r in log if lobby is None or r[0] <= lobby + 1.5]
        worst = max(upto, key=lambda r: r[1])
        print(f"slowest frame to the lobby (+1.5 s): {worst[1]:.1f} ms wall, {worst[3]:.1f} ms process at {worst[0]:.3f} s")


if __name__ == "__main__":
    main()
