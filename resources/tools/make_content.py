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
# Share of the clock a star asks to keep, by goal (see make_mission).
STAR_SHARE = {FINISH: 0.12, DISTANCE: 0.12, OVERTAKES: 0.30, COMBO: 0.55}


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


# What the autopilot rider (`closecall sim --autopilot`) manages through traffic,
# at its lower quartile (three of four rides do at least this), as straight lines
# in the bike's top speed in km/h. Fitted to rides of every bike, stock and fully
# upgraded, on one-way and two-way roads of both segment kinds, six seeds each,
# 45 to 150 s of mission clock. Traffic, not the top speed, sets the pace: the
# best bike covers only about twice the ground of the first one.
#   distance:     speed(kmh) x (seconds - start loss(kmh)) metres; on two-way
#                 roads the first seconds, before the oncoming traffic, go faster
#   overtakes:    rate(kmh) x (seconds - lead-in), the first traffic is sparse
#   longest combo: 1.5 + seconds x (0.018 + 0.00027 x (kmh - 156)); chains are
#                 luck as much as pace, so the slope leans on the fast bikes' best
RIDE_SPEED = {0: (0.173, 8.8), 1: (0.145, 5.3)}         # units/s per km/h of top speed, offset; by two-way
CLOSE_CALL_RATE = {0: (0.0012, -0.054), 1: (0.0014, -0.146)}


def ride_speed(kmh, two_way):
    slope, offset = RIDE_SPEED[two_way]
    return slope * kmh + offset


def start_loss(kmh, two_way):
    return 0.04 * kmh - 15 if two_way else 0.035 * kmh - 5.5


def ride_distance(kmh, two_way, seconds):
    return ride_speed(kmh, two_way) * (seconds - start_loss(kmh, two_way))


def ride_overtakes(kmh, two_way, seconds):
    slope, offset = CLOSE_CALL_RATE[two_way]
    return (slope * kmh + offset) * (seconds - (5 if two_way else 15))


def ride_combo(kmh, seconds):
    return 1.5 + seconds * (0.018 + 0.00027 * (kmh - 156))


def expected_power(i):
    """Top-speed power of the bike a mission is made for: the stock first bike for
    the first six, then a steady climb to the fully upgraded best bike (300) from
    mission 46 on, so the end of map 2 wants that bike."""
    return 80 + 220 * min(1.0, max(0.0, (i - 5) / 41))


def margin(i):
    """Share of the rider's lower quartile asked for: the first missions leave
    room for a new player's mistakes."""
    return 0.8 if i < 6 else 0.97


def round_down(x, step):
    return int(math.floor(x / step) * step)


def round_to(x, step):
    return int(round(x / step) * step)


def make_mission(i):
    goal = GOAL_ORDER[(i + i // 4) % 4]
    # The finale is a long ride, where the bike tells most; chains are luck.
    if i == MISSIONS - 1 and goal == COMBO:
        goal = DISTANCE
    elif i == MISSIONS - 2 and goal == DISTANCE:
        goal = COMBO
    location = (i // 2 + (i // 8)) % 4
    two_way = 1 if (i % 3 == 2 or (i >= 26 and i % 2 == 1)) else 0
    p = progress(i)
    kmh = top_speed_kmh(expected_power(i))
    m = {
        "missionType": goal, "missionState": 0, "description": "",
        "totalDistanceInMeters": 0.0, "totalDistanceInKm": 0,
        "cpCount": 0, "cpTimeIncrement": 0, "duration": 0, "targetCount": 0,
        "goldReward": 1 + int(4 * p + 0.5), "cashReward": round_to(300 + 2700 * p ** 1.2, 50),
        "timeForGold": 0, "location": location, "difficultyMode": two_way, "missionDifficulty": 0.0,
    }
    road = "two-way " if two_way else ""
    where = LOCATION_NAMES[location]
    # Star times: the seconds a rider in the best third of the autopilot's rides
    # still has on the clock; the counting goals spread wider than the distances.
    if goal == FINISH:
        cp = [0, 1, 2, 3][i % 4] if i > 0 else 0
        increment = 0 if cp == 0 else round_to(8 + 7 * p, 1)
        duration = round_to(45 + 55 * p, 5)
        clock = duration + cp * increment
        meters = round_down(margin(i) * ride_distance(kmh, two_way, clock), 100)
        m.update(cpCount=cp, cpTimeIncrement=increment, duration=duration, totalDistanceInMeters=float(meters),
                 timeForGold=max(2, round_to(clock * STAR_SHARE[FINISH], 1)))
        checkpoints = " with %d checkpoint%s" % (cp, "" if cp == 1 else "s") if cp else ""
        m["description"] = "Reach the finish %.1f km down the %s%s road%s before the clock runs out" % (
            meters / 1000, road, where, checkpoints)
    elif goal == DISTANCE:
        duration = round_to(45 + 95 * p, 5)
        meters = round_down(margin(i) * ride_distance(kmh, two_way, duration), 100)
        m.update(duration=duration, totalDistanceInMeters=float(meters),
                 timeForGold=max(2, round_to(duration * STAR_SHARE[DISTANCE], 1)))
        m["description"] = "Ride %.1f km on the %s%s road in %d seconds" % (meters / 1000, road, where, duration)
    elif goal == OVERTAKES:
        duration = round_to(45 + 105 * p, 5)
        count = max(3, int(margin(i) * ride_overtakes(kmh, two_way, duration)))
        m.update(duration=duration, targetCount=count,
                 totalDistanceInMeters=float(round_to(ride_distance(kmh, two_way, duration), 100)),
                 timeForGold=max(2, round_to(duration * STAR_SHARE[OVERTAKES], 1)))
        m["description"] = "Overtake %d vehicles on the %s%s road in %d seconds" % (count, road, where, duration)
    else:
        duration = round_to(45 + 75 * p, 5)
        count = max(2, int(margin(i) * ride_combo(kmh, duration)))
        m.update(duration=duration, targetCount=count,
                 totalDistanceInMeters=float(round_to(ride_distance(kmh, two_way, duration), 100)),
                 timeForGold=max(2, round_to(duration * STAR_SHARE[COMBO], 1)))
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
