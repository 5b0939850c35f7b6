#!/usr/bin/env python3
"""Writes the authored catalogue of Close Call under resources/.

Run from anywhere: python3 resources/tools/make_content.py
The JSON it writes is the shipped data; this script keeps the numbers consistent. Mission
targets and difficulties come from rides measured by mission_power.py (see write_missions):

    python3 resources/tools/mission_power.py build --probe   # each mission's road, goal out of reach
    python3 resources/tools/make_content.py                  # targets from those rides
    python3 resources/tools/mission_power.py build --write   # the power each mission asks
    python3 resources/tools/make_content.py                  # stored as the missions' difficulty

The unit tests check the written files against the game's formulas and the balance targets.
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
    (1, "Street Hopper", 1, 105, 46, 46, 36, 5, 6, 1, CASH, 1500, 800, color(0.15, 0.45, 0.85)),
    (2, "Neon Viper", 2, 130, 52, 52, 42, 5, 7, 2, REWARD_ADS, 4, 1200, color(0.10, 0.80, 0.35)),
    (3, "Road Falcon", 2, 155, 58, 58, 48, 5, 7, 2, CASH, 7000, 1400, color(0.95, 0.65, 0.10)),
    (4, "Storm Runner", 3, 180, 64, 64, 54, 5, 8, 2, DIAMOND, 40, 2000, color(0.55, 0.20, 0.75)),
    (5, "Night Blade", 4, 205, 70, 70, 60, 5, 8, 3, CASH, 18000, 2500, color(0.12, 0.12, 0.14)),
    (6, "Thunder GT", 4, 228, 77, 77, 67, 5, 9, 3, CASH, 24000, 3500, color(0.90, 0.90, 0.92)),
    (7, "Apex Phantom", 5, 250, 85, 85, 75, 10, 10, 3, DIAMOND, 200, 5000, color(0.80, 0.05, 0.35)),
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
FIRST_EASY = 6          # missions 0-5 are for the stock first bike
LAST_TEN = MISSIONS - 10

TOOLS = os.path.dirname(os.path.abspath(__file__))
# Rides of every mission's road and clock with a goal out of reach, on every rung of the bike
# ladder (mission_power.py --probe): how far, how many overtakes, how long a combo.
PROBES = os.path.join(TOOLS, "mission_probes.json")
# The power each mission asks, measured by riding it (mission_power.py --write).
POWERS = os.path.join(TOOLS, "mission_power.json")


def progress(i):
    return i / (MISSIONS - 1)


def design_power(i):
    """The top-speed power of the bike a mission is made for: the stock first bike (80) for
    the first six; from mission 6 the first bike fully upgraded (105); a steady climb through
    every bike to 245 at mission 41; in the last ten from 260, past any bike but an upgraded
    best one, to 288 for the finale."""
    if i < FIRST_EASY:
        return 80
    if i < LAST_TEN:
        return 105 + (i - FIRST_EASY) * (245 - 105) / (LAST_TEN - 1 - FIRST_EASY)
    return 260 + (i - LAST_TEN) * (288 - 260) / (MISSIONS - 1 - LAST_TEN)


def reach(i):
    """Of the probe rides of the bike a mission is made for, how many must reach its target,
    and the share of that target asked. The first six leave room for a new player's mistakes.
    Then a distance is a challenge for that bike, one it covers on two seeds of seven: the map
    calls it Normal for it and Easy some power later, the measured difficulty. Chains and
    overtakes are more luck than pace (a faster bike makes them little more often), so they ask
    what the bike makes on most seeds, as do the last ten, where the best bike tells little
    from the next ones, so that the fully upgraded best bike still wins each on most seeds."""
    if i < FIRST_EASY:
        return 6, 0.9
    return (2 if goal_of(i) in (FINISH, DISTANCE) and i < LAST_TEN else 4), 1.0


def round_down(x, step):
    return int(math.floor(x / step) * step)


def round_to(x, step):
    return int(round(x / step) * step)


def goal_of(i):
    # Chains and overtakes are luck as much as pace: in the last ten, where only the fastest
    # bikes should win, the goals are the ones the bike tells in, to a finish and for distance.
    if i >= LAST_TEN:
        return FINISH if (i - LAST_TEN) % 2 == 0 else DISTANCE
    return GOAL_ORDER[(i + i // 4) % 4]


def mission_road(i):
    """What a mission rides on, before its target: goal, scenery, traffic and clock."""
    p = progress(i)
    goal = goal_of(i)
    m = {
        "missionType": goal, "location": (i // 2 + (i // 8)) % 4,
        "difficultyMode": 1 if (i % 3 == 2 or (i >= 26 and i % 2 == 1)) else 0,
        "cpCount": 0, "cpTimeIncrement": 0,
    }
    if goal == FINISH:
        cp = [0, 1, 2, 3][i % 4] if i > 0 else 0
        m.update(cpCount=cp, cpTimeIncrement=0 if cp == 0 else round_to(8 + 7 * p, 1), duration=round_to(45 + 55 * p, 5))
    elif goal == DISTANCE:
        m["duration"] = round_to(45 + 95 * p, 5)
    elif goal == OVERTAKES:
        m["duration"] = round_to(45 + 105 * p, 5)
    else:
        m["duration"] = round_to(45 + 75 * p, 5)
    return m


def clock_of(m):
    return m["duration"] + m["cpTimeIncrement"] * m["cpCount"]


def probe_key(m):
    return {"missionType": m["missionType"], "location": m["location"], "difficultyMode": m["difficultyMode"],
            "clock": clock_of(m)}


def load(path):
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        return json.load(f)


def isotonic(values):
    """The closest non-decreasing sequence (pool adjacent violators): a faster bike does not
    do worse, whatever one rung's seeds drew."""
    blocks = []
    for v in values:
        blocks.append([v, 1])
        while len(blocks) > 1 and blocks[-2][0] / blocks[-2][1] > blocks[-1][0] / blocks[-1][1]:
            total, n = blocks.pop()
            blocks[-1][0] += total
            blocks[-1][1] += n
    fit = []
    for total, n in blocks:
        fit += [total / n] * n
    return fit


def reached(probe, metric, power, seeds):
    """What at least `seeds` of the probe rides reach on a bike of `power`, along the ladder."""
    powers = [r[0] for r in probe["rungs"]]
    per_rung = isotonic([sorted(rides, reverse=True)[seeds - 1] for rides in probe[metric]])
    if power <= powers[0]:
        return per_rung[0]
    for k in range(1, len(powers)):
        if power <= powers[k]:
            t = (power - powers[k - 1]) / (powers[k] - powers[k - 1])
            return per_rung[k - 1] + t * (per_rung[k] - per_rung[k - 1])
    return per_rung[-1]


def make_mission(i, probes, powers):
    m = mission_road(i)
    goal, p = m["missionType"], progress(i)
    probe = probes.get("missions", {}).get(str(i))
    if not probe or probe["road"] != probe_key(m):
        raise SystemExit("mission %d has no probe rides for its road and clock: run "
                         "resources/tools/mission_power.py BUILD_DIR --probe" % i)
    probe = dict(probe, rungs=probes["rungs"])
    seeds, share = reach(i)
    power = design_power(i)
    distance = reached(probe, "distance", power, seeds) * share
    m.update(description="", missionState=0, totalDistanceInKm=0, targetCount=0,
             goldReward=1 + int(4 * p + 0.5), cashReward=round_to(300 + 2700 * p ** 1.2, 50))
    road = "two-way " if m["difficultyMode"] else ""
    where = LOCATION_NAMES[m["location"]]
    clock = clock_of(m)
    # Star times: a share of the clock to keep, wider for the counting goals.
    m["timeForGold"] = max(2, round_to(clock * STAR_SHARE[goal], 1))
    if goal in (FINISH, DISTANCE):
        m["totalDistanceInMeters"] = float(round_down(distance, 100))
    else:
        m["totalDistanceInMeters"] = float(max(100, round_to(distance, 100)))
        m["targetCount"] = max(3 if goal == OVERTAKES else 2, int(reached(probe, "count", power, seeds) * share))
    km = m["totalDistanceInMeters"] / 1000
    if goal == FINISH:
        cp = m["cpCount"]
        checkpoints = " with %d checkpoint%s" % (cp, "" if cp == 1 else "s") if cp else ""
        m["description"] = "Reach the finish %.1f km down the %s%s road%s before the clock runs out" % (
            km, road, where, checkpoints)
    elif goal == DISTANCE:
        m["description"] = "Ride %.1f km on the %s%s road in %d seconds" % (km, road, where, m["duration"])
    elif goal == OVERTAKES:
        m["description"] = "Overtake %d vehicles on the %s%s road in %d seconds" % (
            m["targetCount"], road, where, m["duration"])
    else:
        m["description"] = "Chain a combo of %d close calls on the %s%s road in %d seconds" % (
            m["targetCount"], road, where, m["duration"])
    m["totalDistanceInKm"] = int(round(km))
    # The grade's scale is the bike's top-speed power: the stored difficulty is what riding the
    # mission measured; until it is measured, the power it was made for.
    measured = powers.get("missions", {}).get(str(i))
    if measured and measured["ride"] == ride_fields(m) and measured["power"] is not None:
        m["missionDifficulty"] = float(measured["power"])
    else:
        print("mission %d: not measured as it is now (resources/tools/mission_power.py BUILD_DIR --write); "
              "stored as made, %.0f" % (i, power))
        m["missionDifficulty"] = float(round(power))
    return {k: m[k] for k in MISSION_FIELDS}


# The record's fields in their order; the ones that decide how a mission rides.
MISSION_FIELDS = ("missionType", "missionState", "description", "totalDistanceInMeters", "totalDistanceInKm",
                  "cpCount", "cpTimeIncrement", "duration", "targetCount", "goldReward", "cashReward", "timeForGold",
                  "location", "difficultyMode", "missionDifficulty")
RIDE_FIELDS = ("missionType", "totalDistanceInMeters", "cpCount", "cpTimeIncrement", "duration", "targetCount",
               "location", "difficultyMode")


def ride_fields(m):
    return {k: m[k] for k in RIDE_FIELDS}


def write_missions():
    probes, powers = load(PROBES), load(POWERS)
    for i in range(MISSIONS):
        write("Missions", "Mission %d" % i, make_mission(i, probes, powers))


# --- Daily login -------------------------------------------------------------
GOLD, MOTOR, SKIN, DIAMOND_REWARD = 0, 1, 2, 3
# Mostly cash, about a ride's earnings at the point of the career a day of play reaches, some
# diamonds, and on the last day the best bike: after two weeks of play, or for diamonds.
DAILY = [
    (GOLD, 500), (GOLD, 800), (GOLD, 1000), (DIAMOND_REWARD, 3), (GOLD, 1500), (GOLD, 2000), (DIAMOND_REWARD, 5),
    (GOLD, 2500), (GOLD, 3000), (DIAMOND_REWARD, 8), (GOLD, 4000), (GOLD, 5000), (DIAMOND_REWARD, 10), (MOTOR, 0),
]
DAILY_BIKE = "Motor 7"


def write_daily():
    for day, (kind, amount) in enumerate(DAILY, start=1):
        record = {"RewardType": kind, "Icon": "", "carId": "", "carSkin": "", "gold": amount}
        if kind == GOLD:
            record["Icon"] = "Sprites/Rewards/Gold"
        elif kind == DIAMOND_REWARD:
            record["Icon"] = "Sprites/Rewards/Diamond"
        else:
            record.update(Icon="Sprites/Motor/" + DAILY_BIKE, carId=DAILY_BIKE, gold=0)
        write("DailyLoginDatas", "Daily Login Day %d" % day, record)


# --- Shop free packs -----------------------------------------------------------
# The shop's daily free packs, claimed one after another, each for a rewarded advert, anew
# every local day: (currency, amount), 0 Gold or 1 Diamond.
SHOP_FREE_PACKS = [(0, 1000), (1, 2), (0, 2000)]


def write_shop_packs():
    for index, (currency, amount) in enumerate(SHOP_FREE_PACKS):
        write("ShopFreePacks", "Shop Free Pack %d" % index, {"rewardCurrency": currency, "rewardValue": amount})


# --- Graphics presets ------------------------------------------------------------
def write_graphics():
    # (name, level, far clip, shadows, render scale, pixel lights)
    for name, level, far, shadows, scale, lights in [("Low", 0, 300.0, 0, 1.0, 1), ("Medium", 1, 500.0, 1, 1.0, 4),
                                                     ("High", 2, 800.0, 2, 1.0, 4), ("Ultra", 3, 1200.0, 2, 1.0, 4)]:
        write("GraphicDatas", name, {"QualityLevel": level, "FarClipPlane": far, "LightShadows": shadows,
                                     "RenderScale": scale, "PixelLightCount": lights})


if __name__ == "__main__":
    write_bikes()
    write_items()
    write_modes()
    write_missions()
    write_daily()
    write_shop_packs()
    write_graphics()
