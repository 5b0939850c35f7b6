#!/usr/bin/env python3
"""Writes the authored catalogue of Close Call under resources/.

Run from anywhere: python3 resources/tools/make_content.py
The JSON it writes is the shipped data; this script only keeps the numbers
consistent (mission difficulties are the game's own formula, stored).
The unit tests check the written files against the game's formulas.
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def write(folder, name, record):
    path = os.path.join(ROOT, folder, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(record, f, indent=2)
        f.write("\n")


def color(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


CASH, DIAMOND, REWARD_ADS = 0, 1, 3
TOP_SPEED, ACCELERATION, HANDLING, BRAKING = 0, 1, 2, 3

# --- Bikes ---------------------------------------------------------------
# (rank, name, star, top, accel, handling, braking, topLevels, otherLevels,
#  lives, buy method, cost, base upgrade price, default colour)
BIKES = [
    (0, "Scooter Dash", 1, 80, 40, 40, 30, 5, 6, 1, CASH, 0, 500, color(0.85, 0.20, 0.15)),
    (1, "Street Hopper", 1, 105, 46, 46, 36, 5, 6, 1, CASH, 6000, 600, color(0.15, 0.45, 0.85)),
    (2, "Neon Viper", 2, 130, 52, 52, 42, 5, 7, 2, REWARD_ADS, 4, 750, color(0.10, 0.80, 0.35)),
    (3, "Road Falcon", 2, 155, 58, 58, 48, 5, 7, 2, CASH, 25000, 900, color(0.95, 0.65, 0.10)),
    (4, "Storm Runner", 3, 180, 64, 64, 54, 5, 8, 2, DIAMOND, 60, 1100, color(0.55, 0.20, 0.75)),
    (5, "Night Blade", 4, 205, 70, 70, 60, 5, 8, 3, CASH, 90000, 1300, color(0.12, 0.12, 0.14)),
    (6, "Thunder GT", 4, 228, 77, 77, 67, 5, 9, 3, DIAMOND, 180, 1500, color(0.90, 0.90, 0.92)),
    (7, "Apex Phantom", 5, 250, 85, 85, 75, 10, 10, 3, DIAMOND, 350, 1800, color(0.80, 0.05, 0.35)),
]


def top_speed_kmh(power):
    return power * 0.9 + 84


def write_bikes():
    for i, (rank, name, star, top, acc, hand, brake, top_levels, other_levels, lives, method, cost, upgrade,
            paint) in enumerate(BIKES):
        motor_id = "Motor %d" % i
        write("Stats/Motor", motor_id, {
            "Type": 0,
            "Icon": "Sprites/Motor/" + motor_id,
            "Skin": "",
            "Color": color(1, 1, 1),
            "AllBuyProperties": [{"BuyMethod": method, "Cost": cost}],
            "rank": rank,
            "newName": name,
            "star": star,
            "requiredLevel": i * 3,
            "motorDefaultColor": paint,
            "lifeCount": lives,
            "GarageMotorPrefab": "Prefabs/GarageMotor/" + motor_id,
            "InGameMotorPrefab": "Prefabs/InGameMotor/" + motor_id,
            "soundEventName": "engine_motor_%d" % i,
            "baseUpgradePrice": upgrade,
            "perUpgradeIncrement": 5,
            "MotorEngines": [
                {"EngineType": TOP_SPEED, "BaseValue": top, "UpgradeIncrementMax": top_levels},
                {"EngineType": ACCELERATION, "BaseValue": acc, "UpgradeIncrementMax": other_levels},
                {"EngineType": HANDLING, "BaseValue": hand, "UpgradeIncrementMax": other_levels},
                {"EngineType": BRAKING, "BaseValue": brake, "UpgradeIncrementMax": other_levels},
            ],
        })


# --- Items -----------------------------------------------------------------
GLOVES = [(1, CASH, 0), (2, CASH, 1500), (3, REWARD_ADS, 3), (4, CASH, 4000), (5, DIAMOND, 15)]
SKINS = [(0, CASH, 0), (1, CASH, 2000), (2, REWARD_ADS, 4), (3, CASH, 5000), (4, DIAMOND, 25)]
COLORS = [
    (0, CASH, 0, color(1, 1, 1)),             # replaced by the shown bike's own paint
    (1, CASH, 500, color(0.95, 0.95, 0.95)),
    (2, CASH, 500, color(0.10, 0.10, 0.10)),
    (3, CASH, 750, color(0.90, 0.15, 0.15)),
    (4, CASH, 750, color(0.15, 0.35, 0.90)),
    (5, CASH, 1000, color(0.10, 0.75, 0.30)),
    (6, CASH, 1000, color(1.00, 0.80, 0.05)),
    (7, REWARD_ADS, 2, color(1.00, 0.45, 0.05)),
    (8, DIAMOND, 5, color(0.60, 0.15, 0.85)),
    (9, DIAMOND, 8, color(0.05, 0.85, 0.85)),
]


def write_items():
    for index, method, cost in GLOVES:
        item_id = "Glove %d" % index
        write("Stats/Glove", item_id, {
            "Type": 1, "Icon": "Sprites/Glove/" + item_id, "Skin": "Textures/Glove/" + item_id,
            "Color": color(1, 1, 1), "AllBuyProperties": [{"BuyMethod": method, "Cost": cost}]})
    for index, method, cost in SKINS:
        item_id = "Skin %d" % index
        write("Stats/Skin", item_id, {
            "Type": 2, "Icon": "Sprites/Skin/" + item_id, "Skin": "Textures/Skin/" + item_id,
            "Color": color(1, 1, 1), "AllBuyProperties": [{"BuyMethod": method, "Cost": cost}]})
    for index, method, cost, paint in COLORS:
        item_id = "Color %d" % index
        write("Stats/Color", item_id, {
            "Type": 3, "Icon": "", "Skin": "", "Color": paint,
            "AllBuyProperties": [{"BuyMethod": method, "Cost": cost}]})


# --- Game modes --------------------------------------------------------------
def write_modes():
    for mode, level in [(0, 1), (1, 2), (2, 4), (3, 6)]:
        write("GameModes", "GameMode %d" % mode, {"GameMode": mode, "RequireLevel": level})


# --- Missions ----------------------------------------------------------------
FINISH, OVERTAKES, COMBO, DISTANCE = 0, 1, 2, 3
HIGHWAY, DESERT, CITY, WINTER = 0, 1, 2, 3
LOCATION_NAMES = ["highway", "desert", "city", "winter"]
MISSIONS = 52
# Goals of each block of four missions, rotated so every goal meets every location.
GOAL_ORDER = [FINISH, OVERTAKES, DISTANCE, COMBO]


def f32(x):
    import struct
    return struct.unpack("f", struct.pack("f", x))[0]


def difficulty(m):
    """The game's difficulty formula (MissionStats::CalculateDifficulty)."""
    t = m["missionType"]
    if t == FINISH:
        seconds = m["duration"] + m["cpTimeIncrement"] * m["cpCount"]
        d = ((m["totalDistanceInMeters"] * 1.2) / seconds - 84) * 1.5 + 40
    elif t == OVERTAKES:
        d = max(20.0, m["targetCount"] / (m["duration"] - 5) * 700 - 330)
    elif t == COMBO:
        d = m["targetCount"] * 200 / (m["duration"] - 8)
    else:
        d = ((m["totalDistanceInMeters"] * 1.2) / m["duration"] - 84) * 1.5 + 40
    if m["difficultyMode"] == 1:
        d *= 1.2
    return d


def progress(i):
    return i / (MISSIONS - 1)


def expected_power(i):
    """Top-speed power of the bike a player typically rides at mission i."""
    return 80 + 200 * progress(i) ** 1.1


def counting_target(i):
    """Difficulty the counting goals follow: Easy for the first bike early on,
    Normal for it mid map 1, Hard at the end of map 2 for all but the best."""
    return 20 + 320 * progress(i) ** 1.15


def round_to(x, step):
    return int(round(x / step) * step)


def make_mission(i):
    goal = GOAL_ORDER[(i + i // 4) % 4]
    location = (i // 2 + (i // 8)) % 4
    two_way = 1 if (i % 3 == 2 or (i >= 26 and i % 2 == 1)) else 0
    p = progress(i)
    top_units = top_speed_kmh(expected_power(i)) * 0.4        # internal units per second
    average = top_units * (0.72 + 0.10 * p)                    # traffic and start cost the rest
    if two_way:
        average *= 0.95
    m = {
        "missionType": goal, "missionState": 0, "description": "",
        "totalDistanceInMeters": 0.0, "totalDistanceInKm": 0,
        "cpCount": 0, "cpTimeIncrement": 0, "duration": 0, "targetCount": 0,
        "goldReward": 1 + int(4 * p + 0.5), "cashReward": round_to(300 + 2700 * p ** 1.2, 50),
        "timeForGold": 0, "location": location, "difficultyMode": two_way, "missionDifficulty": 0.0,
    }
    road = "two-way " if two_way else ""
    where = LOCATION_NAMES[location]
    if goal == FINISH:
        cp = [0, 1, 2, 3][i % 4] if i > 0 else 0
        increment = 0 if cp == 0 else round_to(8 + 6 * p, 1)
        duration = round_to(50 + 60 * p, 5)
        meters = round_to(average * (duration + cp * increment), 100)
        m.update(cpCount=cp, cpTimeIncrement=increment, duration=duration, totalDistanceInMeters=float(meters),
                 timeForGold=round_to((duration + cp * increment) * (0.12 + 0.06 * p), 1))
        checkpoints = " with %d checkpoint%s" % (cp, "" if cp == 1 else "s") if cp else ""
        m["description"] = "Reach the finish %.1f km down the %s%s road%s before the clock runs out" % (
            meters / 1000, road, where, checkpoints)
    elif goal == DISTANCE:
        duration = round_to(45 + 75 * p, 5)
        meters = round_to(average * duration, 100)
        m.update(duration=duration, totalDistanceInMeters=float(meters),
                 timeForGold=round_to(duration * (0.10 + 0.05 * p), 1))
        m["description"] = "Ride %.1f km on the %s%s road in %d seconds" % (meters / 1000, road, where, duration)
    elif goal == OVERTAKES:
        duration = round_to(45 + 75 * p, 5)
        target = counting_target(i) / (1.2 if two_way else 1.0)
        rate = max(0.35, (target + 330) / 700)
        count = max(8, int(round(rate * (duration - 5))))
        m.update(duration=duration, targetCount=count, totalDistanceInMeters=float(round_to(average * duration, 100)),
                 timeForGold=round_to(duration * (0.15 + 0.05 * p), 1))
        m["description"] = "Overtake %d vehicles on the %s%s road in %d seconds" % (count, road, where, duration)
    else:
        duration = round_to(50 + 70 * p, 5)
        target = counting_target(i) / (1.2 if two_way else 1.0)
        count = max(4, int(round(target * (duration - 8) / 200)))
        m.update(duration=duration, targetCount=count, totalDistanceInMeters=float(round_to(average * duration, 100)),
                 timeForGold=round_to(duration * (0.15 + 0.05 * p), 1))
        m["description"] = "Chain a combo of %d close calls on the %s%s road in %d seconds" % (
            count, road, where, duration)
    m["totalDistanceInKm"] = int(round(m["totalDistanceInMeters"] / 1000))
    m["missionDifficulty"] = round(f32(difficulty(m)), 2)
    return m


def write_missions():
    for i in range(MISSIONS):
        write("Missions", "Mission %d" % i, make_mission(i))


# --- Daily login -------------------------------------------------------------
GOLD, MOTOR, SKIN, DIAMOND_REWARD = 0, 1, 2, 3
DAILY = [
    (GOLD, 200), (GOLD, 300), (GOLD, 400), (DIAMOND_REWARD, 2), (GOLD, 500), (GOLD, 600), (DIAMOND_REWARD, 5),
    (GOLD, 800), (GOLD, 1000), (DIAMOND_REWARD, 5), (GOLD, 1200), (GOLD, 1500), (DIAMOND_REWARD, 10), (MOTOR, 0),
]


def write_daily():
    for day, (kind, amount) in enumerate(DAILY, start=1):
        record = {"RewardType": kind, "Icon": "", "carId": "", "carSkin": "", "gold": amount}
        if kind == GOLD:
            record["Icon"] = "Sprites/Rewards/Gold"
        elif kind == DIAMOND_REWARD:
            record["Icon"] = "Sprites/Rewards/Diamond"
        else:
            record.update(Icon="Sprites/Motor/Motor 3", carId="Motor 3", gold=0)
        write("DailyLoginDatas", "Daily Login Day %d" % day, record)


# --- Graphics presets ------------------------------------------------------------
def write_graphics():
    for name, level, far, shadows in [("Low", 0, 300.0, 0), ("Medium", 1, 500.0, 1), ("High", 2, 800.0, 2),
                                      ("Ultra", 3, 1200.0, 2)]:
        write("GraphicDatas", name, {"QualityLevel": level, "FarClipPlane": far, "LightShadows": shadows})


if __name__ == "__main__":
    write_bikes()
    write_items()
    write_modes()
    write_missions()
    write_daily()
    write_graphics()
