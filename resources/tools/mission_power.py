#!/usr/bin/env python3
"""Measures by riding what each career mission's road gives and what each mission asks.

    python3 resources/tools/mission_power.py BUILD_DIR --probe [--missions 0,1,2] [--seeds 1,...,7]
    python3 resources/tools/mission_power.py BUILD_DIR [--write] [--missions 0,1,2] [--seeds 1,...,7]

Every ride is the autopilot's, on every rung of the bike ladder: each bike stock and at each
top-speed level, its other stats upgraded alike (a player upgrades them all), with each seed.

--probe rides each mission's road, traffic and clock (as make_content.py lays them out) with a
goal out of reach, and keeps how far each ride got, how many vehicles it overtook and its
longest combo in mission_probes.json; make_content.py sets the targets from those rides.

Without --probe it rides the missions as they are. The career map grades a mission by its
`missionDifficulty` against the top-speed power of the bike in use (Easy at or above it, Normal
from 55 % of it, else Hard), so a mission's power is the lowest rung with which the autopilot
wins it on most seeds: the lowest rung where the wins, made non-decreasing along the ladder
(a faster bike does not do worse, whatever one rung's seeds drew), reach a majority. A mission
the stock first bike wins gets that bike's power; one that no rung wins gets none and must be
made easier. --write keeps the powers, with the fields each mission was ridden with, in
mission_power.json; make_content.py stores them and ignores a mission that has changed since.
"""
import argparse
import json
import os
import shutil
import tempfile
from concurrent.futures import ThreadPoolExecutor

import make_content
import simrides

TOOLS = os.path.dirname(os.path.abspath(__file__))
OUT = make_content.POWERS
PROBES = make_content.PROBES
OUT_OF_REACH = {"totalDistanceInMeters": 1.0e6, "targetCount": 100000}


def ladder(bikes):
    """(power, bike, level) from the weakest to the strongest; where two bikes give the same
    power, the newer bike, as a player who has bought it rides it."""
    rungs = {}
    for bike in bikes:
        for level in range(bike.max_level("TOP_SPEED") + 1):
            rungs[bike.power(level)] = (bike.power(level), bike, level)
    return [rungs[p] for p in sorted(rungs)]


def required_power(rungs, wins, seeds):
    """The lowest rung whose non-decreasing fit of the wins is a majority of the seeds."""
    fit = make_content.isotonic([wins[p] for p, _, _ in rungs])
    return next((p for (p, _, _), f in zip(rungs, fit) if f > len(seeds) / 2), None)


def ride_all(exe, jobs, ride, threads):
    with ThreadPoolExecutor(threads) as pool:
        return dict(zip(jobs, pool.map(ride, jobs)))


def probe_record(i):
    """Mission i's road and clock with a goal no ride reaches; its checkpoints' time is on the
    clock from the start (a rider who keeps the pace reaches each one in time)."""
    m = make_content.mission_road(i)
    record = {k: 0 for k in make_content.MISSION_FIELDS}
    record.update(m, description="probe", duration=make_content.clock_of(m), cpCount=0, cpTimeIncrement=0,
                  **OUT_OF_REACH)
    return record


def probe(exe, ids, seeds, rungs, threads):
    folder = tempfile.mkdtemp(prefix="closecall-probe-")
    try:
        resources = simrides.resources_with(folder, "Missions")
        for i in ids:
            with open(os.path.join(resources, "Missions", "Mission %d.json" % i), "w") as f:
                json.dump(probe_record(i), f)
        jobs = [(i, p, bike, level, s) for i in ids for p, bike, level in rungs for s in seeds]

        def ride(job):
            i, _, bike, level, seed = job
            r = simrides.career_ride(exe, i, bike, level, seed, resources=resources)
            goal = make_content.goal_of(i)
            count = r["overtakeCount"] if goal == make_content.OVERTAKES else r["maxCombo"]
            return r["distanceInMeters"], count

        rides = ride_all(exe, jobs, ride, threads)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    probes = make_content.load(PROBES)
    if probes.get("rungs") not in (None, [[p, b.id, l] for p, b, l in rungs]) or probes.get("seeds") not in (None, seeds):
        probes = {}     # another ladder or other seeds: the old rides do not compare
    missions = probes.get("missions", {})
    for i in ids:
        per_rung = [[rides[(i, p, bike, level, s)] for s in seeds] for p, bike, level in rungs]
        missions[str(i)] = {"road": make_content.probe_key(make_content.mission_road(i)),
                            "distance": [[round(d) for d, _ in r] for r in per_rung],
                            "count": [[c for _, c in r] for r in per_rung]}
        print("mission %2d probed: %s" % (i, json.dumps(missions[str(i)]["road"])))
    with open(PROBES, "w") as f:
        json.dump({"seeds": seeds, "rungs": [[p, b.id, l] for p, b, l in rungs],
                   "missions": dict(sorted(missions.items(), key=lambda kv: int(kv[0])))}, f, separators=(",", ":"))
        f.write("\n")


def measure(exe, ids, seeds, rungs, threads, write):
    records = simrides.missions()
    jobs = [(m, p, bike, level, s) for m in ids for p, bike, level in rungs for s in seeds]

    def ride(job):
        m, _, bike, level, seed = job
        return simrides.career_ride(exe, m, bike, level, seed)["isFinish"]

    won = ride_all(exe, jobs, ride, threads)
    measured = make_content.load(OUT).get("missions", {})
    print("mission  goal       road          made  power  wins by rung (%d seeds): %s" % (
        len(seeds), " ".join(str(p) for p, _, _ in rungs)))
    for m in ids:
        wins = {p: sum(won[(m, p, bike, level, s)] for s in seeds) for p, bike, level in rungs}
        power = required_power(rungs, wins, seeds)
        record = records[m]
        road = simrides.LOCATIONS[record["location"]] + (" 2-way" if record["difficultyMode"] else "")
        print("%7d  %-9s  %-12s  %4.0f  %5s  %s" % (m, simrides.GOALS[record["missionType"]], road,
                                                  make_content.design_power(m), "-" if power is None else power,
                                                  "".join(str(wins[p]) for p, _, _ in rungs)))
        measured[str(m)] = {"power": power, "wins": [wins[p] for p, _, _ in rungs],
                            "ride": make_content.ride_fields(record)}
    if write:
        with open(OUT, "w") as f:
            json.dump({"rule": "lowest rung whose non-decreasing fit of the wins is a majority of the seeds",
                       "seeds": seeds, "rungs": [[p, bike.id, level] for p, bike, level in rungs],
                       "missions": dict(sorted(measured.items(), key=lambda kv: int(kv[0])))}, f,
                      separators=(",", ":"))
            f.write("\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--probe", action="store_true", help="ride each mission's road with its goal out of reach")
    parser.add_argument("--missions", default="")
    parser.add_argument("--seeds", default="1,2,3,4,5,6,7")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--write", action="store_true", help="keep the measured powers for make_content.py")
    args = parser.parse_args()
    exe = simrides.exe_of(args.build)
    ids = [int(m) for m in args.missions.split(",")] if args.missions else list(range(make_content.MISSIONS))
    seeds = [int(s) for s in args.seeds.split(",")]
    rungs = ladder(simrides.bikes())
    if args.probe:
        probe(exe, ids, seeds, rungs, args.jobs)
    else:
        measure(exe, ids, seeds, rungs, args.jobs, args.write)


if __name__ == "__main__":
    main()
