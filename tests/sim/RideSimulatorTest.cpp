/*
 * Runs whole rides through the simulator and checks the summary each one returns, the store it
 * leaves behind and the scene it leads to. Most tests fill in a SimOptions, hand it to Ride and
 * judge the SimSummary; two call Start, StepFrame and Finish themselves, because they read live
 * scene objects before the ride is finished. Tests about saved cash, diamonds or progress give the
 * ride a folder of its own and open its prefs.db again afterwards. PlayerPrefs and the user data
 * read from it are global, so the order of opening, unloading, reading and closing matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "common/PlayerStats.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "motor/MotorMover.h"
#include "persistence/TimeWrapper.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserInventory.h"
#include "persistence/UserProfileData.h"
#include "ride/GameManager.h"
#include "screens/GameFinish.h"
#include "screens/UIContinuePopup.h"
#include "sim/RideSimulator.h"
#include "support/ScratchDir.h"

namespace {

using game::GameMode;
using game::RideSimulator;
using game::SimOptions;
using game::SimSummary;

// Takes the options by value, so the move leaves the caller's copy intact and the same options can
// be ridden twice. A run that fails is recorded with its error but does not stop the test: the
// caller then gets a default summary, and its own checks may fail after that first message.
SimSummary Ride(SimOptions options) {
    RideSimulator sim(std::move(options));
    std::string error;
    auto summary = sim.Run(error);
    EXPECT_TRUE(summary.has_value()) << error;
    return summary.value_or(SimSummary{});
}

TEST(RideSimulator, EndlessMinuteOnAutopilotRidesAndIsRepeatable) {
    SimOptions o;
    o.mode = GameMode::Endless;
    o.seconds = 60.f;
    o.autopilot = true;
    o.noTraffic = true; // the bike alone: nothing ends the ride early
    o.seed = 7;
    const SimSummary a = Ride(o);
    EXPECT_NEAR(a.seconds, 60.f, 0.05f);
    EXPECT_FALSE(a.finished);
    EXPECT_EQ(a.gameState, game::GameState::Running);
    EXPECT_GT(a.distanceInMeters, 1000.f);
    EXPECT_GT(a.topSpeedKmh, 100.f);
    EXPECT_GT(a.score, 0.f);
    // Of the 60 seconds ridden about 3 go to the countdown, so 57 come off a clock of 100 and
    // about 43 should be left.
    EXPECT_NEAR(a.timeLeft, 100.f - 57.f, 0.1f); // the clock starts after the countdown
    // Comparing the JSON text covers every field it reports at once, and exactly: the same options
    // and seed must give the same ride to the last digit, not just a similar one.
    EXPECT_EQ(Ride(o).ToJson(), a.ToJson());
}

TEST(RideSimulator, EndlessRideInTrafficHasCloseCallsAndIsRepeatable) {
    SimOptions o;
    o.mode = GameMode::Endless;
    o.seconds = 120.f;
    o.autopilot = true;
    o.seed = 1;
    const SimSummary a = Ride(o);
    EXPECT_GT(a.closeCalls, 0);
    // Two counters of the summary, checked against each other: in this ride each has to end on the
    // same number.
    EXPECT_EQ(a.closeCalls, a.overtakeCount);
    EXPECT_GT(a.distanceInMeters, 1000.f);
    EXPECT_EQ(Ride(o).ToJson(), a.ToJson());
}

// Zero close calls could also come from a ride that kept its distance, so touches and crashes are
// checked along with them.
TEST(RideSimulator, NoTrafficKeepsTheRoadEmpty) {
    SimOptions o;
    o.mode = GameMode::Endless;
    o.seconds = 40.f;
    o.autopilot = true;
    o.noTraffic = true;
    const SimSummary s = Ride(o);
    EXPECT_EQ(s.closeCalls, 0);
    EXPECT_EQ(s.vehicleTouches, 0);
    EXPECT_EQ(s.crashes, 0);
}

TEST(RideSimulator, ScriptedThrottleIsWhatMovesTheBike) {
    SimOptions idle;
    idle.mode = GameMode::FreeRider;
    idle.noTraffic = true;
    idle.seconds = 15.f;
    // The baseline for the second ride: without input the bike never goes above 20 km/h, so the 80
    // expected below has to come from the script.
    EXPECT_NEAR(Ride(idle).topSpeedKmh, 20.f, 0.01f); // manual throttle, nothing pressed

    // Copied from the idle ride, so mode, length and empty road are the same and the input is the
    // only difference.
    SimOptions o = idle;
    std::string error;
    auto events = RideSimulator::ParseInput(
        R"([{"t": 1, "key": "throttle", "down": true}, {"t": 12, "key": "throttle", "down": false},
            {"t": 12, "key": "brake", "down": true}])",
        error);
    // Must be fatal, since the next statement dereferences the parsed events.
    ASSERT_TRUE(events) << error;
    o.input = *events;
    const SimSummary s = Ride(o);
    EXPECT_GT(s.topSpeedKmh, 80.f);
    EXPECT_GT(s.distanceInMeters, 200.f);
}

TEST(RideSimulator, ScriptedTiltSteersTheBike) {
    SimOptions o;
    o.mode = GameMode::FreeRider;
    o.noTraffic = true;
    o.seconds = 8.f;
    std::string error;
    auto events = RideSimulator::ParseInput(R"([{"t": 0, "key": "throttle", "down": true}, {"t": 4, "tilt": 0.1}])", error);
    ASSERT_TRUE(events) << error;
    o.input = *events;
    // Stepped by hand instead of through Ride, because the summary is not enough here: the test
    // needs the bike's position at both ends of the ride.
    RideSimulator sim(o);
    ASSERT_TRUE(sim.Start(error)) << error;
    const float startX = sim.gameManager()->motorMover->GetPosX();
    // StepFrame returns false once the ride is over. The tilt comes at 4 of 8 seconds, which
    // leaves four seconds of steering before the position is read again, ahead of Finish.
    while (sim.StepFrame()) {}
    const float endX = sim.gameManager()->motorMover->GetPosX();
    sim.Finish();
    EXPECT_GT(endX, startX + 1.f); // half steering to the right for four seconds
}

TEST(RideSimulator, TimeTrialEndsWhenTheClockRunsOut) {
    SimOptions o;
    o.mode = GameMode::TimeTrial;
    o.seconds = 200.f;
    o.autopilot = true;
    o.noTraffic = true;
    const SimSummary s = Ride(o);
    EXPECT_TRUE(s.finished);
    // The two flags differ: finished says the ride came to its own end, isFinish that it was won.
    // A clock that runs out sets the first only.
    EXPECT_FALSE(s.isFinish);
    // About 3 seconds of countdown plus 100 on the clock. The limit of 200 seconds is far beyond
    // that, so it is the clock that ends the ride.
    EXPECT_NEAR(s.seconds, 103.f, 0.2f);
    EXPECT_FLOAT_EQ(s.timeLeft, 0.f);
}

TEST(RideSimulator, TheStoreKeepsWhatTheRideSaved) {
    testsupport::ScratchDir scratch("closecall-sim-store");
    const auto dir = scratch / "store";
    SimOptions o;
    o.mode = GameMode::Endless;
    o.seconds = 5.f;
    o.dataDir = dir;
    Ride(o);
    ASSERT_TRUE(std::filesystem::exists(dir / "prefs.db"));
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir / "prefs.db"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("UserMotorData"));
    engine::PlayerPrefs::Close();
}

TEST(RideSimulator, ARideOnAGivenDateStampsItAndLeavesTheClockAsItWas) {
    using namespace std::chrono;
    // Taken before the ride, to show afterwards that the date given to the simulator did not stay
    // behind in the global clock.
    const std::string today = game::TimeWrapper::GetCurrentDate();
    SimOptions o;
    o.mode = GameMode::Endless;
    o.seconds = 1.f;
    // Day and month are both 5, so the expected text does not depend on which of them is written
    // first.
    o.date = 2030y / May / 5d;
    Ride(o);
    // A new player's first start is stamped with the local date the ride was told.
    EXPECT_EQ(game::TimeWrapper::FormatDate(game::PlayerStats::firstTimeTheGameOpened), "05/05/2030");
    EXPECT_EQ(game::TimeWrapper::GetCurrentDate(), today);
}

TEST(RideSimulator, MalformedInputIsRefusedWithAReason) {
    // Each text breaks one rule: the top level must be an array, t must be present and not
    // negative, the key must be known, a key needs its down, a tilt must be in range, an event
    // needs a key or a tilt, the elements must be objects, and the text must be JSON at all.
    const char* bad[] = {
        "{}",
        "[{\"key\": \"throttle\", \"down\": true}]",
        "[{\"t\": -1, \"key\": \"throttle\", \"down\": true}]",
        "[{\"t\": 1, \"key\": \"jump\", \"down\": true}]",
        "[{\"t\": 1, \"key\": \"brake\"}]",
        "[{\"t\": 1, \"tilt\": 2}]",
        "[{\"t\": 1}]",
        "[1, 2]",
        "not json",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(RideSimulator::ParseInput(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // Given out of order on purpose: the tilt at 2 is listed before the wheelie at 1, so after
    // sorting by time the wheelie is element 0 and the tilt element 1.
    auto ok = RideSimulator::ParseInput(R"([{"t": 2, "tilt": -0.5}, {"t": 1, "key": "wheelie", "down": true}])", error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ok->size(), 2u);
    EXPECT_FLOAT_EQ((*ok)[0].t, 1.f); // in time order
    EXPECT_TRUE((*ok)[1].isTilt);
}

// A store folder of its own for one test, with what the player already has.
class StoreDir {
public:
    // With no diamonds nothing is written here, and the ride finds an empty folder, as for a new
    // player. Otherwise the store is closed again after the write, so that the ride can open it
    // itself.
    explicit StoreDir(const std::string& name, int diamonds = 0) : scratch_("closecall-sim-" + name), dir_(scratch_.path()) {
        if (diamonds == 0) return;
        EXPECT_TRUE(engine::PlayerPrefs::Open(dir_ / "prefs.db"));
        game::UserInventory::ChangeCurrency(game::CurrencyType::Diamond, diamonds, false);
        engine::PlayerPrefs::Close();
    }
    const std::filesystem::path& path() const { return dir_; }

    struct Held {
        int cash, diamonds, exp, missionId;
        bool missionZeroComplete;
    };
    // Reads what is on disk, not what is in memory: the user data cached by the ride is unloaded
    // after opening, so the getters load it afresh. The values are copied into Held before the
    // store closes, and the second unload keeps them from reaching the next ride.
    Held Read() const {
        EXPECT_TRUE(engine::PlayerPrefs::Open(dir_ / "prefs.db"));
        game::UserDataSave::UnloadAllUserData();
        Held held{game::UserInventory::GetCurrencyValue(game::CurrencyType::Gold),
                  game::UserInventory::GetCurrencyValue(game::CurrencyType::Diamond), game::UserProfileData::GetCurrentExp(),
                  game::UserProfileData::GetCurrentMissionId(), game::UserProfileData::GetCompleteMission(0)};
        engine::PlayerPrefs::Close();
        game::UserDataSave::UnloadAllUserData();
        return held;
    }

private:
    // Has to stay declared before dir_, which is initialised from its path; members are built in
    // order of declaration.
    testsupport::ScratchDir scratch_;
    std::filesystem::path dir_;
};

// The 400 seconds are an upper limit. With the autopilot the mission is won before it; without it
// nothing is pressed and the career clock runs out.
SimOptions CareerRide(int mission, bool autopilot) {
    SimOptions o;
    o.mode = GameMode::Career;
    o.mission = mission;
    o.autopilot = autopilot;
    o.seconds = 400.f;
    return o;
}

// The shipped advert service that never fills: no rewarded advert is ever ready.
const std::filesystem::path kNoFill = std::filesystem::path(CLOSECALL_RESOURCE_DIR) / "Ads" / "NoFill.json";

TEST(RideSimulator, AWonMissionGoesThroughItsResultsAndPaysIntoTheStore) {
    struct Case {
        game::SimFinishButton finish;
        bool toRide;
        int missionAfter;
        bool noFill;
        int cashTimes;
    };
    const Case cases[] = {
        {game::SimFinishButton::Home, false, 1, false, 1}, {game::SimFinishButton::Next, true, 1, false, 1},
        {game::SimFinishButton::Retry, true, 0, false, 1}, // the same mission again
        {game::SimFinishButton::X3, false, 1, true, 1},    // no advert ready: home, paid once
        {game::SimFinishButton::X3, true, 1, false, 3},    // watched to its end: tripled, on to the next ride
    };
    // Set by the rows that pay once, so the tripled row must come after one of them. If a single
    // payment were 1200, the last row would have to earn 3600.
    int singleCash = 0;
    for (const Case& c : cases) {
        // A new store for each row, so the cash read back can be compared directly with what this
        // one ride earned.
        StoreDir store("won");
        SimOptions o = CareerRide(0, true);
        o.finish = c.finish;
        o.dataDir = store.path();
        if (c.noFill) o.adsFile = kNoFill;
        const SimSummary s = Ride(o);
        if (c.cashTimes == 1) singleCash = s.cashEarned;
        EXPECT_EQ(s.cashEarned, c.cashTimes * singleCash) << "the same ride, its cash paid " << c.cashTimes << " times";
        ASSERT_TRUE(s.isFinish);
        EXPECT_TRUE(s.missionCompleted);
        EXPECT_EQ(s.mission, 0) << "the ride's mission, not the next one";
        EXPECT_EQ(s.expEarned, 5650);
        EXPECT_GT(s.cashEarned, 300) << "the mission's cash and the ride's";
        EXPECT_EQ(s.nextScene == "map1Day" || s.nextScene == "map2Day", c.toRide) << s.nextScene;
        // Together with the line above this pins the scene down: a row that does not go on to a
        // ride must end in the garage, not just anywhere else.
        EXPECT_EQ(s.nextScene == "MainGarage", !c.toRide) << s.nextScene;
        const StoreDir::Held held = store.Read();
        EXPECT_EQ(held.cash, s.cashEarned);
        EXPECT_EQ(held.diamonds, s.diamondsEarned);
        EXPECT_EQ(held.exp, 5650);
        EXPECT_TRUE(held.missionZeroComplete);
        EXPECT_EQ(held.missionId, c.missionAfter);
    }
}

TEST(RideSimulator, TheResultsScreenChangesNothingOfTheRideItself) {
    SimOptions home = CareerRide(0, true);
    SimOptions retry = home;
    retry.finish = game::SimFinishButton::Retry;
    nlohmann::json a = nlohmann::json::parse(Ride(home).ToJson());
    nlohmann::json b = nlohmann::json::parse(Ride(retry).ToJson());
    // A field absent from both summaries would still compare equal, so its presence is checked
    // before the comparison.
    for (const char* key : {"cashEarned", "expEarned", "levelUp", "missionCompleted", "star", "nextScene"})
        EXPECT_TRUE(a.contains(key)) << key;
    // Proves that the two buttons did lead to different places. The field is then erased, since it
    // is the one difference allowed.
    EXPECT_NE(a["nextScene"], b["nextScene"]);
    a.erase("nextScene");
    b.erase("nextScene");
    EXPECT_EQ(a, b);
}

TEST(RideSimulator, ContinueOffersAreAnsweredAsAsked) {
    struct Case {
        game::SimContinueAnswer answer;
        int diamonds;
        int continues;
        int diamondsLeft;
        bool noFill;
    };
    const Case cases[] = {
        {game::SimContinueAnswer::No, 5, 0, 5, false},
        {game::SimContinueAnswer::Diamond, 5, 1, 4, false}, // Motor 0 has one life
        {game::SimContinueAnswer::Diamond, 0, 0, 0, false}, // too few: the offer runs out
        {game::SimContinueAnswer::Ad, 5, 0, 5, true},       // no advert ready: the offer runs out
        {game::SimContinueAnswer::Ad, 5, 1, 5, false},      // watched to its end: the ride goes on, for free
    };
    for (const Case& c : cases) {
        StoreDir store("continue", c.diamonds);
        SimOptions o = CareerRide(0, false); // nothing pressed: the clock runs out
        o.continueAnswer = c.answer;
        o.dataDir = store.path();
        if (c.noFill) o.adsFile = kNoFill;
        const SimSummary s = Ride(o);
        EXPECT_TRUE(s.finished);
        EXPECT_FALSE(s.isFinish);
        EXPECT_EQ(s.continuesUsed, c.continues);
        // Holds after a continue too: still nothing is pressed, so the clock runs out a second
        // time.
        EXPECT_FLOAT_EQ(s.timeLeft, 0.f);
        EXPECT_EQ(s.nextScene, "MainGarage");
        // The ride may earn diamonds of its own, so they are added to what the offer leaves. In
        // the second row 5 less the price of 1 gives 4, plus diamondsEarned.
        EXPECT_EQ(store.Read().diamonds, c.diamondsLeft + s.diamondsEarned);
    }
}

// Every way a ride ends reaches the continue offer or the results screen, and
// from the results the garage or another ride. Motor 0 has one life: a second
// crash or time-out after a continue finds none left and goes straight to the
// results. The throttle held down rides into the traffic; nothing pressed lets
// the career's clock run out; the autopilot wins mission 0 with a star and
// mission 1 without.
TEST(RideSimulator, EveryWayARideEndsLeadsToTheOfferOrTheResultsAndOnToTheGarageOrARide) {
    std::string error;
    const auto throttle = RideSimulator::ParseInput(R"([{"t": 0, "key": "throttle", "down": true}])", error);
    ASSERT_TRUE(throttle) << error;
    struct Way {
        const char* name;
        GameMode mode;
        int mission;
        bool autopilot;
        bool holdThrottle;
        int diamonds;
        game::SimContinueAnswer answer;
        // What it leads to.
        int offers, continues, crashes;
        bool won, star;
    };
    using Answer = game::SimContinueAnswer;
    // In the second row the first crash brings the offer, one of the 5 diamonds buys the continue,
    // and the second crash gets no offer: 1 offer, 1 continue, 2 crashes. The fourth row goes the
    // same way with time-outs, so its crashes stay at 0.
    const Way ways[] = {
        {"crash, a life left", GameMode::Endless, 0, false, true, 0, Answer::No, 1, 0, 1, false, false},
        {"crash, no life left", GameMode::Endless, 0, false, true, 5, Answer::Diamond, 1, 1, 2, false, false},
        {"time out, a life left", GameMode::Career, 0, false, false, 0, Answer::No, 1, 0, 0, false, false},
        {"time out, no life left", GameMode::Career, 0, false, false, 5, Answer::Diamond, 1, 1, 0, false, false},
        {"win with a star", GameMode::Career, 0, true, false, 0, Answer::No, 0, 0, 0, true, true},
        {"win without a star", GameMode::Career, 1, true, false, 0, Answer::No, 0, 0, 0, true, false},
    };
    for (const Way& way : ways) {
        for (game::SimFinishButton button : {game::SimFinishButton::Home, game::SimFinishButton::Next}) {
            const bool home = button == game::SimFinishButton::Home;
            SCOPED_TRACE(std::string(way.name) + (home ? ", then home" : ", then next"));
            StoreDir store("ways", way.diamonds);
            SimOptions o;
            o.mode = way.mode;
            o.mission = way.mission;
            o.autopilot = way.autopilot;
            if (way.holdThrottle) o.input = *throttle;
            o.seconds = 400.f;
            o.dataDir = store.path();
            o.continueAnswer = way.answer;
            o.finish = button;
            // Stepped by hand so that the popup and the results screen can be examined after the
            // last frame, before Finish is called.
            RideSimulator sim(o);
            ASSERT_TRUE(sim.Start(error)) << error;
            while (sim.StepFrame()) {}
            const auto* offer = engine::FindObjectOfType<game::UIContinuePopup>(true);
            const auto* results = engine::FindObjectOfType<game::GameFinish>(true);
            ASSERT_NE(offer, nullptr);
            ASSERT_NE(results, nullptr);
            EXPECT_EQ(offer->timesShown(), way.offers);
            // An offer that was shown must have been answered or have run out by now; one left
            // open would mean that the ride stopped halfway to its results.
            EXPECT_FALSE(offer->IsOpen());
            EXPECT_TRUE(results->isShown());
            EXPECT_TRUE(results->hasLeft()) << "a button of the results was pressed";
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f) << "the results run at the normal pace";
            const SimSummary s = sim.Finish();
            EXPECT_TRUE(s.finished);
            EXPECT_EQ(s.isFinish, way.won);
            EXPECT_EQ(s.star, way.star);
            EXPECT_EQ(s.continuesUsed, way.continues);
            EXPECT_EQ(s.crashes, way.crashes);
            // The button alone decides, whether the ride was won or lost: home leads to the
            // garage, next to a ride on either map.
            if (home) EXPECT_EQ(s.nextScene, "MainGarage");
            else EXPECT_TRUE(s.nextScene == "map1Day" || s.nextScene == "map2Day") << s.nextScene;
        }
    }
}

TEST(RideSimulator, FinishAndContinueNamesAreParsed) {
    // Comparing with a value also checks that there is one, as an empty optional equals no value.
    EXPECT_EQ(RideSimulator::ParseFinish("x3"), game::SimFinishButton::X3);
    EXPECT_EQ(RideSimulator::ParseFinish("next"), game::SimFinishButton::Next);
    // Names are matched with their case, so a capital letter is enough to be refused, and a
    // refused name gives an empty result instead of a default button.
    EXPECT_FALSE(RideSimulator::ParseFinish("Home"));
    EXPECT_EQ(RideSimulator::ParseContinue("diamond"), game::SimContinueAnswer::Diamond);
    EXPECT_FALSE(RideSimulator::ParseContinue("yes"));
}

} // namespace
