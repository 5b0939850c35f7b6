#!/usr/bin/env python3
"""Rides career missions with the autopilot and prints how often each bike wins.

    python3 resources/tools/ride_check.py BUILD_DIR [--missions 0,1,2] [--seeds 1,2,3]
                                          [--bikes "0,3,7,7+10"]

A bike is "N" (stock "Motor N") or "N+L" (every stat upgraded L levels, or to its maximum,
ridden from a store made for the ride). Each cell is wins/rides and stars/rides. The
missions' targets live in make_content.py; this is how they are checked.
"""
import argparse
from concurrent.futures import ThreadPoolExecutor

import simrides


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--missions", default="0,1,2,3,4,5,8,12,16,20,25,30,35,40,45,48,51")
    parser.add_argument("--seeds", default="1,2,3")
    parser.add_argument("--bikes", default="0,3,5,7,7+10")
    parser.add_argument("--jobs", type=int, default=6)
    args = parser.parse_args()
    exe = simrides.exe_of(args.build)
    catalogue = simrides.bikes()
    missions = [int(m) for m in args.missions.split(",")]
    seeds = [int(s) for s in args.seeds.split(",")]
    bikes = args.bikes.split(",")

    def ride(job):
        mission, bike, seed = job
        index, _, level = bike.partition("+")
        return simrides.career_ride(exe, mission, catalogue[int(index)], int(level or 0), seed)

    jobs = [(m, b, s) for m in missions for b in bikes for s in seeds]
    with ThreadPoolExecutor(args.jobs) as pool:
        results = dict(zip(jobs, pool.map(ride, jobs)))
    print("| mission | goal | road | clock s | target | difficulty | " + " | ".join("Motor " + b for b in bikes) + " |")
    print("|---" * (6 + len(bikes)) + "|")
    records = simrides.missions()
    for m in missions:
        record = records[m]
        goal = record["missionType"]
        target = record["targetCount"] if goal in (1, 2) else "%.1f km" % (record["totalDistanceInMeters"] / 1000)
        road = simrides.LOCATIONS[record["location"]] + (" 2-way" if record["difficultyMode"] else "")
        cells = []
        for b in bikes:
            rides = [results[(m, b, s)] for s in seeds]
            wins = [r for r in rides if r["isFinish"]]
            stars = [r for r in wins if r["timeLeft"] >= record["timeForGold"]]
            cells.append("%d/%d (%d*)" % (len(wins), len(rides), len(stars)))
        print("| %d | %s | %s | %d | %s | %.1f | %s |" % (m, simrides.GOALS[goal], road, record["duration"], target,
                                                         record["missionDifficulty"], " | ".join(cells)))


if __name__ == "__main__":
    main()
