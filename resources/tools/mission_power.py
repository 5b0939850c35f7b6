#!/usr/bin/env python3
"""Measures the bike power each career mission calls for, by riding it.

    python3 resources/tools/mission_power.py BUILD_DIR [--missions 0,1,2] [--seeds 1,...,7]
                                             [--jobs 6] [--write]

The career map grades a mission by comparing its `missionDifficulty` with the top-speed power
of the bike in use (Easy at or above it, Normal from 55 % of it, else Hard). So the difficulty
is authored on that scale from rides: every mission is ridden by the autopilot on every rung of
the bike ladder (each bike stock and at each top-speed level, its other stats upgraded alike)
with each seed, and its power is the lowest rung from which the autopilot wins on most seeds,
on that rung and on every rung above it. A mission the stock first bike already wins gets that
bike's power; one that no rung wins gets none and must be made easier.

--write stores the powers, with what each mission asked when it was ridden, in
mission_power.json beside this file; make_content.py writes them into the missions and
refuses a mission whose goal changed since it was measured.
"""
import argparse
import json
import os
from concurrent.futures import ThreadPoolExecutor

import simrides

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "mission_power.json")
# What decides how a mission rides; a change to any of these needs a new measurement.
RIDE_FIELDS = ("missionType", "totalDistanceInMeters", "cpCount", "cpTimeIncrement", "duration", "targetCount",
               "location", "difficultyMode")


def ladder(bikes):
    """(power, bike, level) from the weakest to the strongest; where two bikes give the same
    power, the newer bike, as a player who has bought it rides it."""
    rungs = {}
    for bike in bikes:
        for level in range(bike.max_level("TOP_SPEED") + 1):
            rungs[bike.power(level)] = (bike.power(level), bike, level)
    return [rungs[p] for p in sorted(rungs)]


def ride_fields(record):
    return {k: record[k] for k in RIDE_FIELDS}


def required_power(rungs, wins, seeds):
    """The lowest rung from which every rung wins on most seeds; None when the best does not."""
    majority = len(seeds) // 2 + 1
    power = None
    for p, _, _ in reversed(rungs):
        if wins[p] < majority:
            break
        power = p
    return power


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--missions", default="")
    parser.add_argument("--seeds", default="1,2,3,4,5,6,7")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--write", action="store_true")
    args = parser.parse_args()
    exe = simrides.exe_of(args.build)
    records = simrides.missions()
    ids = [int(m) for m in args.missions.split(",")] if args.missions else list(range(len(records)))
    seeds = [int(s) for s in args.seeds.split(",")]
    rungs = ladder(simrides.bikes())

    jobs = [(m, p, bike, level, s) for m in ids for p, bike, level in rungs for s in seeds]

    def ride(job):
        m, _, bike, level, seed = job
        return simrides.career_ride(exe, m, bike, level, seed)["isFinish"]

    with ThreadPoolExecutor(args.jobs) as pool:
        won = dict(zip(jobs, pool.map(ride, jobs)))

    measured = {}
    if os.path.exists(OUT):
        with open(OUT) as f:
            measured = json.load(f)["missions"]
    print("mission  goal       road          power  wins by rung (%d seeds): %s" % (
        len(seeds), " ".join(str(p) for p, _, _ in rungs)))
    for m in ids:
        wins = {p: sum(won[(m, p, bike, level, s)] for s in seeds) for p, bike, level in rungs}
        power = required_power(rungs, wins, seeds)
        record = records[m]
        road = simrides.LOCATIONS[record["location"]] + (" 2-way" if record["difficultyMode"] else "")
        print("%7d  %-9s  %-12s  %5s  %s" % (m, simrides.GOALS[record["missionType"]], road,
                                            "-" if power is None else power,
                                            "".join(str(wins[p]) for p, _, _ in rungs)))
        measured[str(m)] = {"power": power, "wins": [wins[p] for p, _, _ in rungs], "ride": ride_fields(record)}
    if args.write:
        with open(OUT, "w") as f:
            json.dump({"rule": "lowest rung from which every rung wins on most seeds", "seeds": seeds,
                       "rungs": [[p, bike.id, level] for p, bike, level in rungs],
                       "missions": dict(sorted(measured.items(), key=lambda kv: int(kv[0])))}, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
