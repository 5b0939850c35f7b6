"""Rides of `closecall sim`, the catalogue as shipped and the player store, for the balance tools.

The tools beside this file (ride_check.py, mission_power.py, progression.py) import it. Standard
library only.
"""
import json
import os
import shutil
import sqlite3
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STATS = ("TOP_SPEED", "ACCELERATION", "HANDLING", "BRAKING")   # the upgrade keys, by engine type
PER_UPGRADE = 5                                                 # top-speed power per level
GOALS = ["finish", "overtakes", "combo", "distance"]
LOCATIONS = ["highway", "desert", "city", "winter"]


def read_record(folder, name):
    with open(os.path.join(ROOT, folder, name + ".json")) as f:
        return json.load(f)


def resources_with(folder, replaced):
    """A resource folder like the shipped one, but with the records of `replaced` (a folder
    name, such as "Missions") written into `folder` instead; its path."""
    os.makedirs(os.path.join(folder, replaced), exist_ok=True)
    for name in os.listdir(ROOT):
        if name != replaced and not os.path.exists(os.path.join(folder, name)):
            os.symlink(os.path.join(ROOT, name), os.path.join(folder, name))
    return folder


def records(folder, kind):
    """Every record "<kind> N" of a folder, by N."""
    names = [n[:-5] for n in os.listdir(os.path.join(ROOT, folder)) if n.endswith(".json")]
    names.sort(key=lambda n: int(n.rsplit(" ", 1)[1]))
    return [read_record(folder, n) for n in names if n.startswith(kind)]


def missions():
    return records("Missions", "Mission")


class Bike:
    """A bike record as the garage and the ride read it."""

    def __init__(self, index, record):
        self.index = index
        self.id = "Motor %d" % index
        self.record = record
        self.name = record["newName"]
        buy = record["AllBuyProperties"][0]
        self.method, self.cost = buy["BuyMethod"], buy["Cost"]
        self.engines = {STATS[e["EngineType"]]: (e["BaseValue"], e["UpgradeIncrementMax"]) for e in record["MotorEngines"]}
        self.base_upgrade_price = record["baseUpgradePrice"]
        self.lives = record["lifeCount"]

    def max_level(self, stat):
        return self.engines[stat][1]

    def power(self, top_level=0):
        """The top-speed power the career map grades missions with."""
        return int(self.engines["TOP_SPEED"][0] + top_level * record_increment(self.record))

    def upgrade_price(self, level):
        return self.base_upgrade_price + level * (self.base_upgrade_price // 2)

    def levels(self, level):
        """Every stat at `level`, or at its maximum where that is lower."""
        return {stat: min(level, self.max_level(stat)) for stat in STATS}


def record_increment(record):
    return record.get("perUpgradeIncrement", PER_UPGRADE)


def bikes():
    return [Bike(i, r) for i, r in enumerate(records("Stats/Motor", "Motor"))]


def write_store(folder, use_motor, motors, cash=None, diamonds=None, mission=None, raw=None):
    """A store in the layout the game writes (user_version 1). `motors` maps a bike id to its
    stat levels; the bikes listed are owned. `raw` holds further (key, type, value) rows."""
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "prefs.db")
    fresh = not os.path.exists(path)
    db = sqlite3.connect(path)
    if fresh:
        db.execute("PRAGMA user_version=1")
        db.execute("CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL "
                   "CHECK (type IN (0, 1, 2)), value) WITHOUT ROWID")
    record = read_text(db, "UserMotorData")
    data = json.loads(record) if record else {}
    data["useMotorId"] = use_motor
    datas = data.setdefault("motorDatas", {})
    for motor_id, levels in motors.items():
        motor = datas.setdefault(motor_id, {"isUnlock": True, "unlockValue": 0, "useItemDatas": {}, "items": {},
                                            "upgrades": {}})
        motor["isUnlock"] = True
        motor["upgrades"] = dict(levels)
    rows = [("UserMotorData", 2, json.dumps(data))]
    if cash is not None:
        rows.append(("Player_TotalCash", 0, int(cash)))
    if diamonds is not None:
        rows.append(("Player_TotalGem", 0, int(diamonds)))
    rows += raw or []
    db.executemany("INSERT OR REPLACE INTO prefs VALUES (?, ?, ?)", rows)
    db.commit()
    db.close()


def read_text(db, key):
    row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    return row[0] if row else None


def read_store(folder, keys):
    """The values of `keys` in the store of `folder` (None where absent)."""
    db = sqlite3.connect(os.path.join(folder, "prefs.db"))
    try:
        return {k: read_text(db, k) for k in keys}
    finally:
        db.close()


def sim(exe, args, data_dir=None, resources=None):
    """One `closecall sim` ride (with the records of `resources` instead of the shipped ones);
    its JSON summary."""
    command = [exe, "sim"] + [str(a) for a in args]
    if data_dir:
        command += ["--data-dir", data_dir]
    env = dict(os.environ, CLOSECALL_RESOURCE_DIR=resources) if resources else None
    out = subprocess.run(command, capture_output=True, text=True, env=env)
    if out.returncode != 0:
        raise RuntimeError("%s failed (%d): %s" % (" ".join(command), out.returncode, out.stderr.strip()[-500:]))
    return json.loads(out.stdout.strip().splitlines()[-1])


def career_ride(exe, mission, bike, level, seed, seconds=400, resources=None):
    """Mission `mission` on `bike` (a Bike) with every stat at `level`, from a store of its own."""
    folder = tempfile.mkdtemp(prefix="closecall-ride-")
    try:
        if level:
            write_store(folder, bike.id, {bike.id: bike.levels(level)})
        return sim(exe, ["--mode", "career", "--mission", mission, "--bike", bike.id, "--autopilot",
                         "--seed", seed, "--seconds", seconds], folder, resources)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def exe_of(build):
    exe = os.path.join(build, "closecall")
    if not os.access(exe, os.X_OK):
        raise SystemExit("no closecall in %s: build first (make build)" % build)
    return exe
