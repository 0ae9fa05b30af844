#!/usr/bin/env python3
"""Counts the slow frames of a --frame-stats CSV (frame,update_ms,draw_ms,drawn): those over
16.7 ms (a frame at 60 Hz) and over 700 ms (frozen), and lists the slowest with their frame."""
import csv
import sys

SLOW_MS = 16.7
FROZEN_MS = 700.0


def main(paths):
    for path in paths:
        with open(path, newline="") as file:
            frames = [(float(row["update_ms"]) + float(row["draw_ms"]), int(row["frame"]),
                       float(row["update_ms"]), float(row["draw_ms"]))
                      for row in csv.DictReader(file)]
        if not frames:
            print(f"{path}: no frames")
            continue
        slow = sorted((f for f in frames if f[0] > SLOW_MS), key=lambda f: f[1])
        frozen = sum(1 for f in frames if f[0] > FROZEN_MS)
        print(f"{path}: {len(frames)} frames, {len(slow)} over {SLOW_MS} ms, {frozen} over "
              f"{FROZEN_MS:.0f} ms, max {max(frames)[0]:.1f} ms")
        for total, frame, update, draw in slow:
            print(f"  frame {frame}: {total:.1f} ms (update {update:.1f}, draw {draw:.1f})")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: slow_frames.py FRAMES.csv...")
    main(sys.argv[1:])
