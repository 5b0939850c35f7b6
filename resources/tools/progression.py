#!/usr/bin/env python3
"""Plays the whole career on the autopilot, spending as a sensible player would, and tells how
long the way is: rides and play time to each bike and to the last mission.

    python3 resources/tools/progression.py BUILD_DIR [--careers N] [--seed N] [--adverts]
            [--free-gold N] [--daily] [--minutes-a-day M] [--cash-bikes-only] [--continues]
            [--rides N] [--jobs N] [--verbose]

Every ride is a real `closecall sim --mode career --autopilot --finish home` ride of the current
mission from one store, which the results screen pays into (cash, experience, level awards,
star bonus); the mission moves on when it is won. Between rides the player, in the garage:
- claims the day's login reward (--daily) and, with --adverts, the shop's free packs, on the
  first ride of each play day (a day is --minutes-a-day of play, 30 by default);
- looks at the power the missions ask for (Power Needed on the map): when the bike in use
  cannot reach, even fully upgraded, what the current mission or one of the four after it
  asks, saves for the first newer bike that reaches the nearest of those (cash, diamonds, or
  with --adverts rewarded adverts; the newer of two as strong; and, when none of them is sold
  for cash, the strongest cash bike too) and buys it as soon as it is affordable; while saving
  it buys only the top speed the current mission asks, and that only when the bike in use can
  give it;
- otherwise upgrades the bike in use while the cash lasts: its top speed first while it is
  below what the current mission asks, then the cheapest upgrade (top speed, handling, braking,
  acceleration on a tie).
With --adverts the player also watches the results screen's advert after every ride, which
pays the ride's cash three times (the simulator has no advert to show, so the tool pays the
two more times of what the results screen paid), and --free-gold adverts a day of the shop's
unlimited 5,000 gold. --continues answers the continue offers with diamonds. Play time counts
the rides, 30 s around each ride (results, garage, loading) and 30 s for each advert.

It prints, for the first career, each bike with how and when it was got ("rides waited": rides
ridden while the current mission asked more than the bike in use gives fully upgraded), the
ride and play time of the last mission, the upgrades, and where the cash and diamonds came from
and went; with --careers N, a line of those figures for each of N careers (seeds from --seed).
"""
import argparse
import json
import os
import shutil
import statistics
import tempfile
from concurrent.futures import ThreadPoolExecutor

import simrides

CASH, DIAMOND, REWARD_ADS = 0, 1, 3
GOLD_REWARD, MOTOR_REWARD, SKIN_REWARD, DIAMOND_REWARD = 0, 1, 2, 3
LOOKAHEAD = 5                    # missions a player reads ahead on the map
SECONDS_AROUND_A_RIDE = 30.0     # results screen, garage, scene loads
SECONDS_AN_ADVERT = 30.0
FREE_GOLD = 5000                 # the shop's unlimited free pack
UPGRADE_ORDER = ("TOP_SPEED", "HANDLING", "BRAKING", "ACCELERATION")
METHOD_NAMES = {CASH: "cash", DIAMOND: "diamonds", REWARD_ADS: "adverts"}


def clock(seconds):
    minutes = int(seconds // 60)
    return "%d:%02d" % (minutes // 60, minutes % 60)


class Player:
    """The store of one career, read and changed between rides as the garage would."""

    def __init__(self, folder):
        self.folder = folder

    def read(self):
        values = simrides.read_store(self.folder, ["Player_TotalCash", "Player_TotalGem", "UserProfileData",
                                                   "UserMotorData"])
        self.cash = int(values["Player_TotalCash"] or 0)
        self.diamonds = int(values["Player_TotalGem"] or 0)
        self.profile = json.loads(values["UserProfileData"] or "{}")
        self.motors = json.loads(values["UserMotorData"] or "{}")

    def mission(self):
        return self.profile.get("currentMissionId", 0)

    def level(self):
        return self.profile.get("currentLevel", 1)

    def completed(self, mission):
        return self.profile.get("MissionDatas", {}).get(str(mission), {}).get("isComplete", False)

    def use_motor(self):
        return self.motors.get("useMotorId") or "Motor 0"

    def owns(self, bike):
        return bike.index == 0 or self.motors.get("motorDatas", {}).get(bike.id, {}).get("isUnlock", False)

    def upgrades(self, bike):
        levels = self.motors.get("motorDatas", {}).get(bike.id, {}).get("upgrades", {})
        return {stat: levels.get(stat, 0) for stat in simrides.STATS}

    def write(self, use_motor=None, motors=None):
        """Stores the currencies, and the bikes of `motors` (id -> stat levels) as owned."""
        simrides.write_store(self.folder, use_motor or self.use_motor(), motors or {}, cash=self.cash,
                             diamonds=self.diamonds)
        self.read()


class Career:
    def __init__(self, exe, args, seed):
        self.exe = exe
        self.args = args
        self.seed = seed
        self.bikes = simrides.bikes()
        self.missions = simrides.missions()
        self.daily = simrides.records("DailyLoginDatas", "Daily Login Day")
        self.packs = simrides.records("ShopFreePacks", "Shop Free Pack") if os.path.isdir(
            os.path.join(simrides.ROOT, "ShopFreePacks")) else []
        self.folder = tempfile.mkdtemp(prefix="closecall-career-")
        self.player = Player(self.folder)
        simrides.write_store(self.folder, "Motor 0", {"Motor 0": self.bikes[0].levels(0)}, cash=0, diamonds=0)
        self.player.read()
        self.rides = 0
        self.seconds = 0.0
        self.verbose = args.verbose and args.careers == 1
        self.finished = False
        self.day = 0
        self.adverts = 0
        self.ad_progress = {}           # bike id -> rewarded adverts watched toward it
        self.events = []                # (ride, seconds, text)
        self.bought = []                # (bike, how, ride, seconds, mission, rides waited)
        self.upgrade_rides = []         # the ride after which each upgrade was bought
        self.need_since = None          # ride from which the current mission wants a bike we lack
        self.last_reached = None
        self.earned = {"ride": 0, "mission": 0, "level": 0, "daily": 0, "x3": 0, "packs": 0, "free gold": 0}
        self.gems = {"stars": 0, "level": 0, "daily": 0, "packs": 0}
        self.spent = {"bikes": 0, "upgrades": 0, "bike diamonds": 0, "continues": 0}
        self.tries = {}                 # mission -> rides

    # --- the garage between rides ---

    def bike_in_use(self):
        return next(b for b in self.bikes if b.id == self.player.use_motor())

    def power_asked(self, mission):
        return self.missions[mission]["missionDifficulty"]

    def shortfall_ahead(self, best):
        """The power of the nearest of the next missions (the current one and the four after
        it) that asks more than `best`; None when none does."""
        here = self.player.mission()
        return next((self.power_asked(m) for m in range(here, min(len(self.missions), here + LOOKAHEAD))
                     if self.power_asked(m) > best), None)

    def obtainable(self, bike):
        if bike.method == CASH:
            return True
        if bike.method == DIAMOND:
            return not self.args.cash_bikes_only
        return bike.method == REWARD_ADS and self.args.adverts

    def next_bikes(self, power):
        """The bikes worth saving for, first first: the newer ones that reach `power` fully
        upgraded, the weakest of those first and the newer of two as strong."""
        current = self.bike_in_use()
        best = lambda b: b.power(b.max_level("TOP_SPEED"))
        candidates = [b for b in self.bikes if b.index > current.index and not self.player.owns(b)
                      and self.obtainable(b) and best(b) > best(current)]
        reaching = sorted((b for b in candidates if best(b) >= power), key=lambda b: (best(b), -b.index))
        # When no bike that reaches it can be had for cash, the strongest cash bike is still a
        # step closer, saved for while the diamonds or adverts come in.
        cash = [b for b in candidates if b.method == CASH and b not in reaching]
        if cash and not any(b.method == CASH for b in reaching):
            reaching.append(max(cash, key=lambda b: (best(b), b.index)))
        return reaching

    def shop(self):
        self.player.read()
        bike = self.bike_in_use()
        best = bike.power(bike.max_level("TOP_SPEED"))
        now, soon = self.power_asked(self.player.mission()), self.shortfall_ahead(best)
        # A bike for the nearest mission, seen on the map, that the bike in use cannot reach.
        targets = self.next_bikes(soon) if soon is not None else []
        if targets and best < now and self.need_since is None:
            self.need_since = self.rides
        if any(self.buy_bike(b) for b in targets):
            return
        if any(b.method == CASH for b in targets):
            # Saving for the bike; the top speed the current mission asks only when the bike in
            # use can give it.
            if best >= now:
                self.buy_upgrades(only_for=now)
            return
        self.buy_upgrades()

    def buy_bike(self, bike):
        p = self.player
        if bike.method == CASH and p.cash >= bike.cost:
            p.cash -= bike.cost
            self.spent["bikes"] += bike.cost
            how = "%s cash" % format(bike.cost, ",")
        elif bike.method == DIAMOND and p.diamonds >= bike.cost:
            p.diamonds -= bike.cost
            self.spent["bike diamonds"] += bike.cost
            how = "%d diamonds" % bike.cost
        elif bike.method == REWARD_ADS:
            watched = self.ad_progress.get(bike.id, 0)
            # A player watches a few a garage visit, not the whole lot at once.
            now = min(bike.cost - watched, 2)
            self.watch(now)
            self.ad_progress[bike.id] = watched + now
            if self.ad_progress[bike.id] < bike.cost:
                return False
            how = "%d adverts" % bike.cost
        else:
            return False
        p.write(use_motor=bike.id, motors={bike.id: p.upgrades(bike)})
        waited = 0 if self.need_since is None else self.rides - self.need_since
        self.bought.append((bike, how, self.rides, self.seconds, p.mission(), waited))
        self.event("bought %s (%s) for %s" % (bike.id, bike.name, how))
        self.need_since = None
        return True

    def buy_upgrades(self, only_for=None):
        """Upgrades of the bike in use while the cash lasts: top speed first while it is below
        what the current mission asks, then the cheapest. `only_for`: nothing but the top speed
        that power asks."""
        p = self.player
        bike = self.bike_in_use()
        asked = self.power_asked(p.mission())
        while True:
            levels = p.upgrades(bike)
            open_stats = [s for s in UPGRADE_ORDER if levels[s] < bike.max_level(s)]
            short = "TOP_SPEED" in open_stats and bike.power(levels["TOP_SPEED"]) < asked
            if only_for is not None and not short:
                return
            if short:
                stat = "TOP_SPEED"
            elif open_stats:
                stat = min(open_stats, key=lambda s: (bike.upgrade_price(levels[s]), UPGRADE_ORDER.index(s)))
            else:
                return
            price = bike.upgrade_price(levels[stat])
            if p.cash < price:
                return
            p.cash -= price
            self.spent["upgrades"] += price
            levels[stat] += 1
            p.write(motors={bike.id: levels})
            self.upgrade_rides.append(self.rides)
            self.event("upgraded %s %s to %d for %s" % (bike.id, stat, levels[stat], format(price, ",")))

    def watch(self, adverts):
        self.adverts += adverts
        self.seconds += adverts * SECONDS_AN_ADVERT

    def new_day(self):
        p = self.player
        self.day += 1
        if self.args.daily and self.day <= len(self.daily):
            reward = self.daily[self.day - 1]
            if reward["RewardType"] == GOLD_REWARD:
                p.cash += reward["gold"]
                self.earned["daily"] += reward["gold"]
            elif reward["RewardType"] == DIAMOND_REWARD:
                p.diamonds += reward["gold"]
                self.gems["daily"] += reward["gold"]
            elif reward["RewardType"] == MOTOR_REWARD:
                bike = next(b for b in self.bikes if b.id == reward["carId"])
                if not p.owns(bike):
                    use = bike.id if bike.index > self.bike_in_use().index else p.use_motor()
                    p.write(use_motor=use, motors={bike.id: p.upgrades(bike)})
                    self.bought.append((bike, "daily day %d" % self.day, self.rides, self.seconds, p.mission(), 0))
            self.event("day %d: claimed %s" % (self.day, json.dumps(reward)))
        if self.args.adverts:
            for pack in self.packs:
                self.watch(1)
                if pack["rewardCurrency"] == 1:
                    p.diamonds += pack["rewardValue"]
                    self.gems["packs"] += pack["rewardValue"]
                else:
                    p.cash += pack["rewardValue"]
                    self.earned["packs"] += pack["rewardValue"]
            self.watch(self.args.free_gold)
            p.cash += FREE_GOLD * self.args.free_gold
            self.earned["free gold"] += FREE_GOLD * self.args.free_gold
        p.write()

    # --- a ride ---

    def ride(self):
        p = self.player
        mission = p.mission()
        level_before = p.level()
        bike = self.bike_in_use()
        args = ["--mode", "career", "--autopilot", "--seed", self.seed * 100000 + self.rides, "--finish", "home",
                "--continue", "diamond" if self.args.continues else "no"]
        diamonds_before = p.diamonds
        s = simrides.sim(self.exe, args, self.folder)
        if "cashEarned" not in s:
            raise SystemExit("this closecall sim reports no payments (cashEarned): build one with the results screen")
        self.rides += 1
        self.tries[mission] = self.tries.get(mission, 0) + 1
        self.seconds += s["seconds"] + SECONDS_AROUND_A_RIDE
        p.read()
        level_cash = 100 * p.level() if s["levelUp"] else 0
        level_gems = p.level() // 3 + 1 if s["levelUp"] else 0
        mission_cash = self.missions[mission]["cashReward"] if s["isFinish"] else 0
        ride_cash = s["cashEarned"] - level_cash
        self.earned["level"] += level_cash
        self.earned["mission"] += mission_cash
        self.earned["ride"] += ride_cash - mission_cash
        self.gems["level"] += level_gems
        self.gems["stars"] += s["diamondsEarned"] - level_gems
        self.spent["continues"] += max(0, diamonds_before + s["diamondsEarned"] - p.diamonds)
        if self.args.adverts:
            self.watch(1)
            p.cash += 2 * ride_cash
            self.earned["x3"] += 2 * ride_cash
            p.write()
        if self.verbose:
            print("ride %3d  %s  mission %2d  %-8s L%-2d %s%s  +%d cash  +%d diamonds  -> %s cash, %d diamonds%s" % (
                self.rides, clock(self.seconds), mission, bike.id, p.upgrades(bike)["TOP_SPEED"],
                "won " if s["isFinish"] else "lost", "*" if s["star"] else " ", s["cashEarned"],
                s["diamondsEarned"], format(p.cash, ","), p.diamonds, "  level %d" % p.level() if s["levelUp"] else ""))
        return s

    def event(self, text):
        self.events.append((self.rides, self.seconds, text))
        if self.verbose:
            print("          %s" % text)

    def play(self):
        last = len(self.missions) - 1
        seconds_a_day = self.args.minutes_a_day * 60
        while self.rides < self.args.rides:
            if self.seconds >= self.day * seconds_a_day:
                self.new_day()
            self.shop()
            if self.player.mission() == last and self.last_reached is None:
                self.last_reached = (self.rides, self.seconds, self.day)
            self.ride()
            if self.player.completed(last):
                self.finished = True
                return

    def report(self):
        a = self.args
        finished = self.finished
        print("Career of %d missions on the autopilot (seed %d): %s." % (len(self.missions), self.seed, settings(a)))
        print("| bike | power | got with | after ride | play time | day | at mission | rides waited |")
        print("|---|---|---|---|---|---|---|---|")
        print("| Motor 0 %s | %d-%d | owned | 0 | 0:00 | 1 | 0 | |" % (
            self.bikes[0].name, self.bikes[0].power(), self.bikes[0].power(self.bikes[0].max_level("TOP_SPEED"))))
        for bike, how, ride, seconds, mission, waited in self.bought:
            print("| %s %s | %d-%d | %s | %d | %s | %d | %d | %d |" % (
                bike.id, bike.name, bike.power(), bike.power(bike.max_level("TOP_SPEED")), how, ride, clock(seconds),
                1 + int(seconds // (a.minutes_a_day * 60)), mission, waited))
        print()
        if self.last_reached:
            ride, seconds, day = self.last_reached
            print("Last mission reached after ride %d, %s of play (day %d)." % (ride, clock(seconds), day))
        if finished:
            print("Last mission won on ride %d, %s of play (day %d)." % (
                self.rides, clock(self.seconds), 1 + int(self.seconds // (a.minutes_a_day * 60))))
        else:
            print("Stopped after %d rides at mission %d, %s of play." % (self.rides, self.player.mission(),
                                                                          clock(self.seconds)))
        ups = len(self.upgrade_rides)
        print("Upgrades bought: %d, one every %.1f rides." % (ups, self.rides / ups if ups else float("inf")))
        tries = sorted(self.tries.items(), key=lambda kv: -kv[1])
        print("Rides per mission: median %g, most %d (mission %d)." % (
            statistics.median(self.tries.values()), tries[0][1], tries[0][0]))
        earned = sum(self.earned.values())
        print("Cash earned %s: %s." % (format(earned, ","), ", ".join(
            "%s %s" % (k, format(v, ",")) for k, v in self.earned.items() if v)))
        print("Cash spent: bikes %s, upgrades %s; left %s." % (
            format(self.spent["bikes"], ","), format(self.spent["upgrades"], ","), format(self.player.cash, ",")))
        print("Diamonds earned %d: %s; spent on bikes %d, on continues %d; left %d." % (
            sum(self.gems.values()), ", ".join("%s %d" % (k, v) for k, v in self.gems.items() if v),
            self.spent["bike diamonds"], self.spent["continues"], self.player.diamonds))
        print("Level %d. Adverts watched: %d." % (self.player.level(), self.adverts))

    def figures(self):
        """The balance figures of one career, for the table of several."""
        second = self.bought[0][2] if self.bought else None
        ups = len(self.upgrade_rides)
        return {"second bike": second, "rides per upgrade": round(self.rides / ups, 1) if ups else None,
                "most rides waited": max((b[5] for b in self.bought), default=0),
                "last reached": self.last_reached[0] if self.last_reached else None,
                "last won": self.rides if self.finished else None, "play time": clock(self.seconds),
                "days": 1 + int(self.seconds // (self.args.minutes_a_day * 60)),
                "diamonds earned": sum(self.gems.values()), "diamond bikes": self.spent["bike diamonds"],
                "bikes": " ".join(b[0].id.split()[1] for b in self.bought)}

    def close(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def settings(a):
    return "adverts %s, daily rewards %s, continues %s, %s; play time counts %d s around each ride and %d s an " \
           "advert, a play day is %d minutes" % (
               "yes (%d free gold a day)" % a.free_gold if a.adverts else "no", "yes" if a.daily else "no",
               "with diamonds" if a.continues else "no",
               "cash bikes only" if a.cash_bikes_only else "cash and diamond bikes",
               SECONDS_AROUND_A_RIDE, SECONDS_AN_ADVERT, a.minutes_a_day)


def play(exe, args, seed):
    career = Career(exe, args, seed)
    try:
        career.play()
        return career
    finally:
        career.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build")
    parser.add_argument("--adverts", action="store_true", help="watch rewarded adverts")
    parser.add_argument("--daily", action="store_true", help="claim the daily login rewards")
    parser.add_argument("--free-gold", type=int, default=0, help="unlimited free gold adverts a day (with --adverts)")
    parser.add_argument("--cash-bikes-only", action="store_true", help="never spend diamonds on a bike")
    parser.add_argument("--continues", action="store_true", help="answer continue offers with diamonds")
    parser.add_argument("--minutes-a-day", type=int, default=30)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--careers", type=int, default=1, help="careers to play, one per seed from --seed")
    parser.add_argument("--jobs", type=int, default=6, help="careers played at once")
    parser.add_argument("--rides", type=int, default=600, help="stop after this many rides")
    parser.add_argument("--verbose", action="store_true", help="a line per ride and purchase")
    args = parser.parse_args()
    if args.free_gold and not args.adverts:
        parser.error("--free-gold needs --adverts")
    exe = simrides.exe_of(args.build)
    seeds = list(range(args.seed, args.seed + args.careers))
    with ThreadPoolExecutor(args.jobs) as pool:
        careers = list(pool.map(lambda seed: play(exe, args, seed), seeds))
    careers[0].report()
    if len(careers) > 1:
        rows = [c.figures() for c in careers]
        print("\n%d careers: %s.\n" % (len(careers), settings(args)))
        print("| seed | " + " | ".join(rows[0]) + " |")
        print("|---" * (len(rows[0]) + 1) + "|")
        for seed, row in zip(seeds, rows):
            print("| %d | %s |" % (seed, " | ".join("-" if v is None else str(v) for v in row.values())))


if __name__ == "__main__":
    main()
