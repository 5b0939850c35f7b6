#!/usr/bin/env python3
"""Rides career missions with the autopilot and prints how often each bike wins.

    python3 resources/tools/ride_check.py BUILD_DIR [--missions 0,1,2] [--seeds 1,2,3]
                                          [--bikes "0,3,7,7+10"]

A bike is "N" (stock "Motor N") or "N+L" (every stat upgraded L levels, ridden
from a store made for the ride). Each cell is wins/rides and stars/rides. The
balance targets live in make_content.py; this is how they are checked.
"""
import argparse
import json
import os
import shutil
import sqlite3
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

GOALS = ["finish", "overtakes", "combo", "distance"]
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def upgraded_store(folder, motor_id, level):
    # The same layout the game's store writes (user_version 1), holding only the bike's upgrades.
    db = sqlite3.connect(os.path.join(folder, "prefs.db"))
    db.execute("PRAGMA user_version=1")
    db.execute("CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL "
               "CHECK (type IN (0, 1, 2)), value) WITHOUT ROWID")
    levels = {name: level for name in ("TOP_SPEED", "ACCELERATION", "HANDLING", "BRAKING")}
    record = {"useMotorId": motor_id, "motorDatas": {motor_id: {
        "isUnlock": True, "unlockValue": 0, "useItemDatas": {}, "items": {}, "upgrades": levels}}}
    db.execute("INSERT INTO prefs VALUES ('UserMotorData', 2, ?)", (json.dumps(record),))
    db.commit()
    db.close()


def ride(exe, mission, bike, seed):
    index, _, level = bike.partition("+")
    motor_id = "Motor " + index
    folder = tempfile.mkdtemp(prefix="ride-check-")
    try:
        if level:
            upgraded_store(folder, motor_id, int(level))
        out = subprocess.run([exe, "sim", "--mode", "career", "--mission", str(mission), "--bike", motor_id,
                              "--autopilot", "--seed", str(seed), "--seconds", "400", "--data-dir", folder],
                             capture_output=True, text=True, check=True)
        return json.loads(out.stdout.strip().splitlines()[-1])
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--missions", default="0,1,2,3,4,5,8,12,16,20,25,30,35,40,45,48,51")
    parser.add_argument("--seeds", default="1,2,3")
    parser.add_argument("--bikes", default="0,3,5,7,7+10")
    parser.add_argument("--jobs", type=int, default=8)
    args = parser.parse_args()
    exe = os.path.join(args.build, "closecall")
    missions = [int(m) for m in args.missions.split(",")]
    seeds = [int(s) for s in args.seeds.split(",")]
    bikes = args.bikes.split(",")
    jobs = [(m, b, s) for m in missions for b in bikes for s in seeds]
    with ThreadPoolExecutor(args.jobs) as pool:
        results = dict(zip(jobs, pool.map(lambda j: ride(exe, *j), jobs)))
    print("| mission | goal | road | clock s | target | difficulty | " + " | ".join("Motor " + b for b in bikes) + " |")
    print("|---" * (6 + len(bikes)) + "|")
    for m in missions:
        with open(os.path.join(ROOT, "Missions", "Mission %d.json" % m)) as f:
            record = json.load(f)
        goal = record["missionType"]
        target = record["targetCount"] if goal in (1, 2) else "%.1f km" % (record["totalDistanceInMeters"] / 1000)
        road = ["highway", "desert", "city", "winter"][record["location"]] + (" 2-way" if record["difficultyMode"] else "")
        cells = []
        for b in bikes:
            rides = [results[(m, b, s)] for s in seeds]
            wins = [r for r in rides if r["isFinish"]]
            stars = [r for r in wins if r["timeLeft"] >= record["timeForGold"]]
            cells.append("%d/%d (%d*)" % (len(wins), len(rides), len(stars)))
        print("| %d | %s | %s | %d | %s | %.1f | %s |" % (m, GOALS[goal], road, record["duration"], target,
                                                         record["missionDifficulty"], " | ".join(cells)))


if __name__ == "__main__":
    main()
