#!/usr/bin/python3
"""Times the outline triangulator beside the earcut library (python3-mapbox-earcut) on every outline
fixture and on random cases (square grids with holes sharing edges, diamonds touching at points,
stars), and prints microseconds per case for each and the ratio (ours / earcut).

Ours runs as the native bench_triangulation_cases program; earcut runs through its Python binding,
whose cost per call is measured on a 3-point outline and taken off its figures.

Usage (from the project root, after a release build with DOGFLOW_BENCH=ON):
  /usr/bin/python3 bench/triangulation_vs_earcut.py [build/release]
"""
import json
import math
import os
import random
import statistics
import subprocess
import sys
import tempfile
import timeit

import numpy as np
import mapbox_earcut as earcut

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIXTURES = os.path.join(ROOT, "tests", "data", "outlines")


def rectangle(rng, x0, y0, w, h, step):
    """The w x h rectangle with, at random, points on its sides at every step."""
    ring = []
    for (fx, fy), (dx, dy), n in (((0, 0), (1, 0), w), ((w, 0), (0, 1), h), ((w, h), (-1, 0), w), ((0, h), (0, -1), h)):
        for i in range(n):
            if i == 0 or rng.random() < 0.5:
                ring.append([x0 + (fx + dx * i) * step, y0 + (fy + dy * i) * step])
    return ring


def shuffled(rng, ring):
    k = rng.randrange(len(ring))
    ring = ring[k:] + ring[:k]
    return ring[::-1] if rng.random() < 0.5 else ring


def square_grid(rng):
    w, h = rng.randint(2, 8), rng.randint(2, 8)
    x0 = rng.randint(-100, 100)
    rings = [rectangle(rng, x0, -20, w, h, 1)]
    for y in range(h):
        for x in range(w):
            if rng.random() < 0.45 and (x, y) != (w - 1, h - 1):
                cx, cy = x0 + x, -20 + y
                rings.append(shuffled(rng, [[cx, cy], [cx + 1, cy], [cx + 1, cy + 1], [cx, cy + 1]]))
    return rings


def diamond_grid(rng):
    w, h = rng.randint(2, 8), rng.randint(2, 8)
    x0 = rng.randint(-100, 100)
    rings = [rectangle(rng, x0, 5, 2 * w, 2 * h, 0.5)]
    for y in range(h):
        for x in range(w):
            if rng.random() < 0.6:
                cx, cy = x0 + x + 0.5, 5 + y + 0.5
                rings.append(shuffled(rng, [[cx, cy - 0.5], [cx + 0.5, cy], [cx, cy + 0.5], [cx - 0.5, cy]]))
    return rings


def star(rng, n):
    ring = []
    for i in range(n):
        a = (i + 0.8 * rng.random()) * 2 * math.pi / n
        r = 0.6 + 0.4 * rng.random()
        ring.append([math.cos(a) * r * 100, math.sin(a) * r * 100])
    return [ring]


def random_cases():
    rng = random.Random(41)
    cases = {}
    for k in range(20):
        cases["grid-%02d" % k] = square_grid(rng)
        cases["diamonds-%02d" % k] = diamond_grid(rng)
    for n in (16, 64, 256, 1024, 4096, 16384, 65536):
        cases["star-%d" % n] = star(rng, n)
    return cases


def fixtures():
    with open(os.path.join(FIXTURES, "expected.json")) as f:
        names = json.load(f)["triangles"].keys()
    cases = {}
    for name in names:
        with open(os.path.join(FIXTURES, name + ".json")) as f:
            cases[name] = json.load(f)
    return cases


def earcut_input(rings):
    rings = [r[:-1] if len(r) > 1 and r[0] == r[-1] else r for r in rings]
    verts = np.array([p for r in rings for p in r], dtype=np.float32).reshape(-1, 2)
    ends = np.cumsum([len(r) for r in rings]).astype(np.uint32)
    return verts, ends


def earcut_us(rings):
    """Microseconds per call, the best of a few rounds."""
    verts, ends = earcut_input(rings)
    timer = timeit.Timer(lambda: earcut.triangulate_float32(verts, ends))
    number, _ = timer.autorange()
    number = max(number, 5)
    return min(timer.repeat(5, number)) / number * 1e6


def ours_us(build, case_dir):
    program = os.path.join(build, "bench", "bench_triangulation_cases")
    if not os.path.exists(program):
        program = os.path.join(build, "bench_triangulation_cases")
    out = subprocess.run([program, "--benchmark_format=json", "--benchmark_repetitions=3",
                          "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.05"],
                         cwd=ROOT, env=dict(os.environ, OUTLINE_CASES=case_dir), check=True,
                         capture_output=True, text=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            times[b["run_name"].split("/", 1)[1]] = b["real_time"]
    return times


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release")
    fixture_cases, extra = fixtures(), random_cases()
    with tempfile.TemporaryDirectory() as case_dir:
        for name, rings in extra.items():
            with open(os.path.join(case_dir, name + ".json"), "w") as f:
                json.dump(rings, f)
        ours = ours_us(build, case_dir)
    binding = earcut_us([[[0, 0], [1, 0], [0, 1]]])
    print("earcut binding cost per call: %.2f us (taken off earcut's figures)" % binding)
    print("%-22s %7s %12s %12s %8s" % ("case", "points", "ours us", "earcut us", "ratio"))
    ratios = {}
    for group, cases in (("fixtures", fixture_cases), ("random", extra)):
        for name, rings in cases.items():
            theirs = max(earcut_us(rings) - binding, 0.01)
            points = sum(len(r) for r in rings)
            ratios[name] = (ours[name] / theirs, points, group)
            print("%-22s %7d %12.2f %12.2f %7.2fx" % (name, points, ours[name], theirs, ours[name] / theirs))
    fixture_ratios = [r for r, _, g in ratios.values() if g == "fixtures"]
    print("fixtures: median ratio %.2fx, above 3x: %d, <= 32 points above 2x: %d" % (
        statistics.median(fixture_ratios), sum(r > 3 for r in fixture_ratios),
        sum(r > 2 for r, p, g in ratios.values() if g == "fixtures" and p <= 32)))


if __name__ == "__main__":
    main()
