#!/usr/bin/env python3
"""Writes the career maps under resources/CareerMaps/.

Run from anywhere: python3 resources/tools/make_maps.py
Each map is a winding road across a strip of country, with one waypoint per
mission of the map, evenly spaced along the road, and scenery beside the road
that tells where each mission rides: a patch of sand, town or snow under the
points of the desert, city and winter missions, and on the ground fields and
trees for the highway, dunes and cacti for the desert, towers for the city,
pines and mountains for winter.
The JSON it writes is the shipped data; rerun it after changing the missions'
locations.
"""
import json
import math
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PER_MAP = 26
WIDTH, HEIGHT = 5600.0, 720.0
ROAD_CLEARANCE = 95.0          # scenery keeps this far from the road's centre line
LOCATIONS = ["highway", "desert", "city", "winter"]
SCENERY = {
    "highway": ["tree", "tree", "field", "house", "rock", "lake"],
    "desert": ["cactus", "cactus", "dune", "rock", "dune"],
    "city": ["city", "city", "house", "tree", "city"],
    "winter": ["pine", "pine", "mountain", "rock", "pine"],
}
SIZES = {"tree": 64, "field": 120, "house": 58, "rock": 36, "lake": 150, "cactus": 62, "dune": 150,
         "city": 96, "pine": 66, "mountain": 150}
MAPS = [
    # title, ground colour, the road's shape: (amplitude, wavelength, phase) terms of y(x)
    ("VALLEY ROAD", (0.35, 0.6, 0.33), [(190, 2100, 0.4), (55, 760, 1.3)], 11),
    ("NORTHERN PASS", (0.3, 0.5, 0.45), [(175, 1700, 2.2), (70, 900, 0.2)], 23),
]


def road_y(x, terms):
    return sum(a * math.sin(2 * math.pi * x / w + p) for a, w, p in terms)


def waypoints(terms):
    """PER_MAP points evenly spaced along the road between its two ends."""
    xs = [-WIDTH / 2 + 260 + i * (WIDTH - 520) / 4000.0 for i in range(4001)]
    pts = [(x, road_y(x, terms)) for x in xs]
    lengths = [0.0]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        lengths.append(lengths[-1] + math.hypot(x1 - x0, y1 - y0))
    total = lengths[-1]
    out, j = [], 0
    for i in range(PER_MAP):
        target = total * i / (PER_MAP - 1)
        while j < len(lengths) - 2 and lengths[j + 1] < target:
            j += 1
        t = (target - lengths[j]) / max(1e-6, lengths[j + 1] - lengths[j])
        x = pts[j][0] + (pts[j + 1][0] - pts[j][0]) * t
        y = pts[j][1] + (pts[j + 1][1] - pts[j][1]) * t
        out.append({"x": round(x, 1), "y": round(y, 1)})
    return out, pts


def near_road(x, y, size, road):
    reach = ROAD_CLEARANCE + size * 0.55
    return any(abs(x - rx) < reach and math.hypot(x - rx, y - ry) < reach for rx, ry in road[::8])


def scenery(points, locations, road, seed):
    """Five things beside the road at each point, of its location, kept inside its zone."""
    rng = random.Random(seed)
    placed = []
    bounds = {}
    for first, last, left, right in zones(points, locations):
        for i in range(first, last + 1):
            bounds[i] = (left, right)
    for i, p in enumerate(points):
        kinds = SCENERY[LOCATIONS[locations[i]]]
        left, right = bounds[i]
        for k in range(5):
            kind = kinds[(k + i) % len(kinds)]
            size = SIZES[kind] * rng.uniform(0.8, 1.2)
            for _ in range(40):
                x = p["x"] + rng.uniform(-120, 120)
                y = rng.uniform(-HEIGHT / 2 + size * 0.6, HEIGHT / 2 - size * 0.6)
                if x - size / 2 < left + 8 or x + size / 2 > right - 8:
                    continue
                if near_road(x, y, size, road):
                    continue
                if any(math.hypot(x - q["x"], y - q["y"]) < (size + q["size"]) * 0.45 for q in placed):
                    continue
                placed.append({"kind": kind, "x": round(x, 1), "y": round(y, 1), "size": round(size, 1)})
                break
    # Wide and low things first, so trees and towers stand on the fields and dunes.
    order = {"lake": 0, "field": 0, "dune": 0, "mountain": 1, "rock": 2}
    placed.sort(key=lambda s: (order.get(s["kind"], 3), -s["y"]))
    return placed


GROUNDS = {"desert": "sand", "city": "town", "winter": "snow"}


def zones(points, locations):
    """Runs of missions in one location: (first, last, left edge, right edge), the
    edges half way to the neighbouring points (the map's ends for the end runs)."""
    out, i = [], 0
    while i < len(points):
        j = i
        while j + 1 < len(points) and locations[j + 1] == locations[i]:
            j += 1
        left = -WIDTH / 2 if i == 0 else (points[i - 1]["x"] + points[i]["x"]) / 2
        right = WIDTH / 2 if j == len(points) - 1 else (points[j]["x"] + points[j + 1]["x"]) / 2
        out.append((i, j, left, right))
        i = j + 1
    return out


def regions(points, locations):
    """A patch of ground under each run of missions in the desert, the city or the snow."""
    out = []
    for first, _, left, right in zones(points, locations):
        kind = GROUNDS.get(LOCATIONS[locations[first]])
        if kind:
            out.append({"kind": kind, "x": round((left + right) / 2, 1), "y": 0.0, "size": round(right - left, 1)})
    return out


def mission_locations():
    folder = os.path.join(ROOT, "Missions")
    count = len([f for f in os.listdir(folder) if f.startswith("Mission ")])
    out = []
    for i in range(count):
        with open(os.path.join(folder, "Mission %d.json" % i)) as f:
            out.append(json.load(f).get("location", 0))
    return out


def main():
    locations = mission_locations()
    for index, (title, ground, terms, seed) in enumerate(MAPS):
        points, road = waypoints(terms)
        first = index * PER_MAP
        record = {
            "title": title,
            "ground": {"r": ground[0], "g": ground[1], "b": ground[2], "a": 1.0},
            "width": WIDTH,
            "height": HEIGHT,
            "waypoints": points,
            "scenery": regions(points, locations[first:first + PER_MAP]) +
                       scenery(points, locations[first:first + PER_MAP], road, seed),
        }
        path = os.path.join(ROOT, "CareerMaps", "Career Map %d.json" % index)
        with open(path, "w") as f:
            json.dump(record, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
