// The career map in the real garage: one point per waypoint and mission, the
// dots' grades from the bike's power, locks, completed and star-taken looks,
// the map shown and the point selected, and playing a mission.
#include <gtest/gtest.h>

#include <string>

#include "career/ChallegeElement.h"
#include "career/ChallegeInfo.h"
#include "career/ChallegeInfoDisplay.h"
#include "career/ChallegeManager.h"
#include "career/MapElement.h"
#include "career/PathManager.h"
#include "career/RoadMapScroll.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolylineImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "garage/GarageFixture.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserTracking.h"
#include "support/LogCapture.h"

namespace {

using game::ChallegeElement;
using game::ChallegeManager;
using game::UserProfileData;

// Each test prepares the player data and mission records first, then calls Open, which shows the
// career screen and fills in career, and finally reads the built points or drives the callbacks
// directly. The garage, world, adverts and analytics members come from GarageFixture. Changes made
// to the player data after Open are checked only after Reopen, since the map takes them in when it
// is shown.
class CareerMap : public GarageFixture {
protected:
    void TearDown() override {
        // Tests change cached mission records; the next test reads them afresh.
        game::ResourcesWrapper::ClearCache();
        GarageFixture::TearDown();
    }
    // Builds the garage only if the test has not done so itself, so a test can call BuildGarage
    // early and register scenes in between. The ASSERT leaves only this helper, not the calling
    // test, which would then go on with a null career.
    void Open() {
        if (!garage) BuildGarage();
        career = garage->challegeManager;
        ASSERT_NE(career, nullptr);
        garage->CallBack_CarrerMode(false);
        Settle();
    }
    // Back home and into the career again: the map is refreshed from the player data.
    void Reopen() {
        garage->CallBack_BackBtn();
        Settle();
        Open();
    }
    // Valid only after Open has set career. A bad id throws from at() instead of reading past the
    // list; a negative one becomes a huge size_t and throws too.
    ChallegeElement& Point(int id) { return *career->challegeElements.at(static_cast<size_t>(id)); }
    // Alpha is left out of the comparison. The tolerance only absorbs float rounding: one step of
    // an 8-bit channel is about 0.0039, well above 0.0001, so neighbouring shades still count as
    // different.
    static bool SameColour(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    }
    // Each call buys one level of top speed, the engine part the bike's power is read from, so the
    // levels add to whatever the bike already has.
    static void Upgrade(const std::string& bike, int levels) {
        for (int i = 0; i < levels; ++i)
            game::UserMotorData::UpgradeMotorEngine(game::MotorEngine::MotorEngineType::TOP_SPEED, bike);
    }

    // Borrowed from the garage, not owned; null until Open has run.
    ChallegeManager* career = nullptr;
};

TEST_F(CareerMap, OnePointPerWaypointAndMissionOnTheRoadDrawnThroughThem) {
    Open();
    const size_t missions = game::ResourcesWrapper::GetAllMissionData().size();
    // Both counts are asserted before the loop, because it indexes waypoints and points with the
    // same mission number.
    ASSERT_EQ(career->waypoints.size(), missions);
    ASSERT_EQ(career->challegeElements.size(), missions);
    for (size_t i = 0; i < missions; ++i) {
        const ChallegeElement& point = Point(static_cast<int>(i));
        EXPECT_EQ(point.id, static_cast<int>(i));
        EXPECT_EQ(point.gameObject().name(), "Challege " + std::to_string(i));
        EXPECT_EQ(point.GetComponent<engine::ui::RectTransform>()->anchoredPosition, career->waypoints[i]);
        EXPECT_EQ(point.missionIdTxt->text, "Mission " + std::to_string(i));
    }
    // Summing the vertices over the paths catches a waypoint left out of every path or drawn by
    // two of them, which the comparison within each path cannot see.
    size_t vertices = 0;
    for (const game::PathManager* path : career->pathManagers) {
        EXPECT_EQ(path->lineRenderer->positionCount(), static_cast<int>(path->waypoints.size()));
        vertices += path->waypoints.size();
    }
    EXPECT_EQ(vertices, missions) << "one vertex per waypoint";
    EXPECT_TRUE(UserProfileData::IsUnlockMission(0)) << "mission 0 opens with the first look";
    EXPECT_TRUE(Point(0).GetUnlock());
    // Only mission 0 is opened by showing the map, so the next one must still carry its lock.
    EXPECT_FALSE(Point(1).GetUnlock());
    EXPECT_TRUE(Point(1).imgIconLock->gameObject().activeSelf());
}

// Every bubble shows whole within the map's height: above its dot, or hanging below it
// where the map's top would cut it off, its pointer always poking out towards the dot.
TEST_F(CareerMap, EveryBubbleStaysInsideTheMapWithItsPointerTowardsTheDot) {
    Open();
    const engine::ui::Rect map = career->challegeParent->gameObject().GetComponent<engine::ui::RectTransform>()->screenRect();
    int hanging = 0;
    for (size_t i = 0; i < career->challegeElements.size(); ++i) {
        const ChallegeElement& point = Point(static_cast<int>(i));
        const engine::ui::Rect dot = point.iconObj->GetComponent<engine::ui::RectTransform>()->screenRect();
        // Both bubbles are measured for each point, whichever of them is showing, so a layout
        // fault in the hidden one is found as well.
        for (const engine::GameObject* bubble : {point.complete, point.inComplete}) {
            const engine::ui::Rect box = bubble->GetComponent<engine::ui::RectTransform>()->screenRect();
            const engine::Transform* pointerAt = bubble->transform().Find("Pointer");
            ASSERT_NE(pointerAt, nullptr);
            const engine::ui::Rect pointer = pointerAt->gameObject().GetComponent<engine::ui::RectTransform>()->screenRect();
            // The hundredth of a pixel allows for rounding in the screen rectangles; a bubble may
            // touch the map's edge but not cross it.
            EXPECT_LE(box.yMax(), map.yMax() + 0.01f) << "mission " << i << " " << bubble->name();
            EXPECT_GE(box.yMin(), map.yMin() - 0.01f) << "mission " << i << " " << bubble->name();
            // Screen y grows upwards, so a box whose top is under the dot's bottom hangs below.
            // The side is taken from the measured rectangles, and the checks that follow depend on
            // it.
            const bool below = box.yMax() < dot.yMin();
            hanging += below;
            if (below) {
                // The pointer's tip must lie strictly between bubble and dot: past the bubble's
                // top edge, yet short of the dot. The other branch checks the same thing mirrored.
                EXPECT_GT(pointer.yMax(), box.yMax()) << "mission " << i;
                EXPECT_LT(pointer.yMax(), dot.yMin()) << "mission " << i;
            } else {
                EXPECT_GT(box.yMin(), dot.yMax()) << "mission " << i << ": above the dot";
                EXPECT_LT(pointer.yMin(), box.yMin()) << "mission " << i;
                EXPECT_GT(pointer.yMin(), dot.yMax()) << "mission " << i;
            }
        }
    }
    // Without a hanging bubble the branch for them would never run and the test would pass without
    // checking it. The count is of bubbles, so one point can add two.
    EXPECT_GT(hanging, 0) << "the shipped maps have points near the top";
}

TEST_F(CareerMap, WaypointsAndMissionsThatDoNotAgreeAreLoggedAndTheMapStillOpens) {
    struct Case {
        int change;
        size_t points;
    };
    // The map makes as many points as the shorter list allows. With 52 missions, taking two
    // waypoints away leaves min(50, 52) = 50 points, and adding three gives min(55, 52) = 52.
    for (const Case& c : {Case{-2, 50}, Case{+3, 52}}) {
        // Each case loads the garage in a world of its own and drops the loaded player data, so
        // the waypoints changed for one case do not carry over into the next.
        engine::testing::World fresh;
        engine::PlayerPrefs::UseMemoryStore();
        game::UserDataSave::UnloadAllUserData();
        testsupport::LogCapture log;
        game::GameScenes::RegisterAll();
        fresh.engine.scenes().LoadNow("MainGarage");
        fresh.Step();
        game::MainGarageManager* root = game::MainGarageManager::Instance();
        // The waypoints have to be changed after the scene is loaded but before the career is
        // shown, because showing it is what matches them with the missions.
        game::PathManager* last = root->challegeManager->pathManagers.back();
        if (c.change < 0) last->waypoints.resize(last->waypoints.size() - 2);
        else
            for (int i = 0; i < c.change; ++i) last->waypoints.push_back({0.f, 0.f});
        root->CallBack_CarrerMode(false);
        fresh.StepSeconds(1.f);
        EXPECT_EQ(root->challegeManager->challegeElements.size(), c.points) << c.change;
        EXPECT_TRUE(log.Contains("career map: ")) << c.change;
        // The cast brings both sides to the same base pointer type; the check proves that the
        // career became the current screen despite the mismatch.
        EXPECT_EQ(root->currentShowManagerUI, static_cast<game::ManagerUI*>(root->challegeManager));
    }
}

// Grades from the bike's power (its top speed with its upgrades): Easy at
// exactly the difficulty, Normal down to 55 % of it, Hard below; colours,
// the upgrade button and the hint follow.
TEST_F(CareerMap, DotsAreGradedByTheBikesPower) {
    Upgrade("Motor 0", 5); // 80 + 5 x 5, its last level
    const int power = 105;
    struct Case {
        int mission;
        float difficulty;
        engine::Color colour;
        bool upgrade;
    };
    // 55 % of 190 is 104.5, of 191 is 105.05.
    const Case cases[] = {{1, 105.f, ChallegeElement::kEasy, false},
                          {2, 190.f, ChallegeElement::kNormal, true},
                          {3, 191.f, ChallegeElement::kHard, true}};
    for (const Case& c : cases) {
        // This writes into the cached record that the map reads too, so it must come before Open;
        // TearDown clears the cache afterwards.
        game::ResourcesWrapper::GetMissionStats(c.mission)->missionDifficulty = c.difficulty;
        UserProfileData::UnlockMission(c.mission);
    }
    Open();
    EXPECT_EQ(career->MotorPower(), power);
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        EXPECT_TRUE(SameColour(Point(c.mission).imgCheckPoint->color, c.colour));
        EXPECT_TRUE(SameColour(Point(c.mission).iconGlow->color, c.colour));
        // The upgrade button and the hint belong to the selected mission, so each point is
        // selected before they are read.
        career->CallBack_Challege(&Point(c.mission));
        EXPECT_EQ(career->btnUpgrade->activeSelf(), c.upgrade);
        EXPECT_EQ(career->challegeInfoDisplay->infoRecommended->activeSelf(), c.upgrade);
        // The grade only advises: an unlocked mission can be played even when it is Hard for the
        // bike.
        EXPECT_TRUE(career->btnPlay->interactable);
    }
}

// A locked mission's bubble tells the power it wants: how much more for a
// Hard one, the power recommended for a Normal one.
TEST_F(CareerMap, ALockedMissionsBubbleTellsThePowerItWants) {
    // The bike has no upgrades here, so its power is 80. 55 % of 120 is 66, which 80 reaches, so
    // Normal; 55 % of 250.5 is about 137.8, which it does not, so Hard.
    game::ResourcesWrapper::GetMissionStats(2)->missionDifficulty = 120.f;  // Normal for 80
    game::ResourcesWrapper::GetMissionStats(3)->missionDifficulty = 250.5f; // Hard for 80
    Open();
    career->CallBack_Challege(&Point(2));
    EXPECT_TRUE(Point(2).inComplete->activeSelf());
    EXPECT_FALSE(Point(2).complete->activeSelf());
    EXPECT_EQ(Point(2).recommendedPowerTxt->text, "power Recommended: 120");
    EXPECT_TRUE(Point(2).recommendedPowerTxt->transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(Point(2).powerNeededTxt->transform().parent()->gameObject().activeSelf());
    career->CallBack_Challege(&Point(3));
    // The shortfall, not the difficulty: 250.5 - 80 = 170.5. The half also shows that the fraction
    // is kept in the text.
    EXPECT_EQ(Point(3).powerNeededTxt->text, "power needed: 170.5");
    EXPECT_FALSE(Point(2).inComplete->activeSelf()) << "the other point let go";
    // Point 4 has not been selected, so its text still gives the whole difficulty, with a
    // differently written label, rather than the shortfall that selecting point 3 filled in.
    EXPECT_EQ(Point(4).powerNeededTxt->text,
              "Power Needed: " + engine::text::Format("{0}", game::ResourcesWrapper::GetMissionStats(4)->missionDifficulty));
    // Locked: inspected, not played.
    EXPECT_FALSE(career->btnPlay->interactable);
    EXPECT_TRUE(career->btnPlayLock->activeSelf());
    EXPECT_FALSE(career->btnPlayUnlock->activeSelf());
    EXPECT_FALSE(career->btnUpgrade->activeSelf());
    // Calling the callback directly goes round the disabled button, so this proves that the
    // callback itself refuses a locked mission.
    career->CallBack_Play();
    EXPECT_EQ(adverts.Count("carrermode"), 0);
}

TEST_F(CareerMap, CompletedMissionsAreGreyAndShowTheDiamondOnlyAfterTheirStar) {
    // 55 % of 1000 is 550, far above this bike's power, so mission 1 would be graded Hard if
    // completion did not take precedence over the grade.
    game::ResourcesWrapper::GetMissionStats(1)->missionDifficulty = 1000.f; // Hard for any bike
    UserProfileData::CompleteMission(0);
    UserProfileData::CompleteMission(1);
    UserProfileData::SetBonusMissionData(0);
    Open();
    for (int id : {0, 1}) {
        EXPECT_TRUE(SameColour(Point(id).imgCheckPoint->color, ChallegeElement::kCompleted)) << id;
        EXPECT_EQ(Point(id).challegeStatus, ChallegeElement::ChallegeStatus::Complete);
        EXPECT_EQ(Point(id).missionStats->missionState, game::MissionState::Completed);
    }
    EXPECT_TRUE(Point(0).iconGems->activeSelf());
    EXPECT_FALSE(Point(1).iconGems->activeSelf());
    EXPECT_EQ(Point(2).challegeStatus, ChallegeElement::ChallegeStatus::Incomplete);

    UserProfileData::SetBonusMissionData(1);
    Reopen();
    EXPECT_TRUE(Point(1).iconGems->activeSelf()) << "a later showing sees the star";
    career->CallBack_Challege(&Point(1));
    EXPECT_TRUE(career->challegeInfoDisplay->barsCompleteBonus.front()->activeSelf());
    EXPECT_FALSE(career->btnUpgrade->activeSelf()) << "completed: not ready, so no upgrade offered";
}

TEST_F(CareerMap, OpensOnTheMapOfTheFurthestMissionWithItSelectedAndInView) {
    // Missions 0 to 30 are open, so the furthest is 30. At 26 missions to a map, 30 / 26 = 1 gives
    // the second map.
    for (int id = 0; id <= 30; ++id) UserProfileData::UnlockMission(id);
    Open();
    EXPECT_EQ(career->currentMap(), 1);
    EXPECT_EQ(career->currentChallegeElement, &Point(30));
    EXPECT_TRUE(Point(30).isSelected);
    // 25 is the last point of the first map, while 26 and 51 are the first and last of the second,
    // so both edges of the split are covered.
    for (int id : {0, 25}) EXPECT_FALSE(Point(id).gameObject().activeSelf()) << id;
    for (int id : {26, 30, 51}) EXPECT_TRUE(Point(id).gameObject().activeSelf()) << id;
    EXPECT_TRUE(career->listSprMap[1]->activeSelf());
    EXPECT_FALSE(career->listSprMap[0]->activeSelf());
    EXPECT_TRUE(SameColour(career->listMapElements[1]->imgIcon->color, game::MapElement::kActive));
    EXPECT_TRUE(SameColour(career->listMapElements[0]->imgIcon->color, game::MapElement::kInactive));
    EXPECT_NEAR(career->roadMapScroll->scroll->horizontalNormalizedPosition(), career->roadMapScroll->TargetPosition(30), 1e-3f);
    // Keeps the check before it meaningful: if the target were 0, a list that had never scrolled
    // could match it.
    EXPECT_GT(career->roadMapScroll->TargetPosition(30), 0.f);
}

TEST_F(CareerMap, MapButtonsShowTheirMapAndAnIndexOutOfRangeChangesNothing) {
    Open();
    career->CallBack_Map(1);
    EXPECT_EQ(career->currentMap(), 1);
    // Choosing a map selects its first point, here 1 x 26, even though the player has not unlocked
    // it.
    EXPECT_EQ(career->currentChallegeElement, &Point(26));
    EXPECT_EQ(adverts.Count("select_map"), 1);
    // The capture starts after the valid press, so the message can only come from the calls with a
    // wrong index.
    testsupport::LogCapture log;
    career->CallBack_Map(2);
    career->CallBack_Map(-1);
    EXPECT_TRUE(log.Contains("Map index out of range"));
    EXPECT_EQ(career->currentMap(), 1);
    EXPECT_EQ(career->currentChallegeElement, &Point(26));
    EXPECT_TRUE(Point(26).gameObject().activeSelf());
}

// After the last mission the map opens on the last point, not on nothing.
TEST_F(CareerMap, WithEveryMissionCompletedTheMapOpensOnTheLastOne) {
    const int missions = static_cast<int>(game::ResourcesWrapper::GetAllMissionData().size());
    for (int id = 0; id < missions; ++id) UserProfileData::CompleteMission(id);
    Open();
    EXPECT_EQ(career->currentChallegeElement, &Point(missions - 1));
    EXPECT_EQ(career->currentMap(), (missions - 1) / ChallegeManager::kMissionsPerMap);
}

TEST_F(CareerMap, SelectingTheSelectedPointAgainReplaysNothing) {
    Open();
    ChallegeElement& first = Point(0);
    ASSERT_TRUE(first.isSelected);
    EXPECT_TRUE(first.iconGlow->gameObject().activeSelf());
    world.StepSeconds(1.f);
    const float turned = first.iconGlow->transform().localEulerAngles().z;
    EXPECT_GT(std::abs(turned), 1.f) << "the glow turns";
    EXPECT_NEAR(first.iconObj->transform().localScale().x, 1.2f, 1e-3f);
    // Selecting it again must leave the running turn alone. Only one step follows, so a glow
    // started over would still be near zero instead of past ten degrees.
    career->CallBack_Challege(&first);
    world.Step();
    EXPECT_GT(std::abs(first.iconGlow->transform().localEulerAngles().z), 10.f) << "not started over";
    EXPECT_NEAR(first.iconObj->transform().localScale().x, 1.2f, 1e-3f);

    career->CallBack_Challege(&Point(1));
    const engine::Transform& map = *Point(1).transform().parent();
    EXPECT_EQ(Point(1).transform().GetSiblingIndex(), map.childCount() - 1)
        << "the selected point is drawn after its neighbours, over their dots and captions";
    EXPECT_FALSE(first.isSelected);
    EXPECT_FALSE(first.iconGlow->gameObject().activeSelf());
    // No step runs between selecting the other point and this check, so the old point must drop
    // back to full size at once, not over an animation.
    EXPECT_FLOAT_EQ(first.iconObj->transform().localScale().x, 1.f);
    EXPECT_TRUE(first.mission->activeSelf());
}

TEST_F(CareerMap, TheInfoPanelShowsTheBikeTheGoalTheRewardsAndTheRoad) {
    Open();
    const game::MissionStats& mission = *game::ResourcesWrapper::GetMissionStats(0);
    const game::ChallegeInfoDisplay& info = *career->challegeInfoDisplay;
    EXPECT_EQ(info.nameMotorTxt->text, game::ResourcesWrapper::GetMotorStats("Motor 0")->newName);
    EXPECT_EQ(info.missionDesTxt->text, mission.description);
    EXPECT_EQ(info.bonusDesTxt->text, "complete the mission " + std::to_string(mission.timeForGold) + " seconds earlier");
    EXPECT_EQ(info.bonusGemsTxt->text, std::to_string(mission.goldReward));
    EXPECT_EQ(info.challegeInfos[0]->txtName->text, "Highway");
    EXPECT_EQ(info.challegeInfos[1]->txtName->text, mission.difficultyMode == game::DifficultyMode::TwoWay ? "TwoWay" : "OneWay");
    EXPECT_EQ(info.challegeInfos[0]->img->sprite, info.locationSpr[0]);
    EXPECT_TRUE(Point(0).complete->activeSelf()) << "a playable point shows its best score";
    // A dash stands for a mission without a score yet.
    EXPECT_EQ(Point(0).highestScoreTxt->text, "-");
}

// Play starts a career ride of the selected mission, whatever was ridden before.
TEST_F(CareerMap, PlayingAfterAnEndlessRideStartsACareerRideOfTheSelectedMission) {
    // Leaves a stale mission number and mode behind, so the test fails if Play keeps either
    // instead of taking the selected point's mission.
    game::UserProfileData::SetCurrentMissionId(7);
    game::GameStateManager::gameMode = game::GameMode::Endless;
    BuildGarage();
    for (const char* scene : {"map1Day", "map2Day"})
        engine::SceneManager::RegisterScene(scene, [] { engine::CreateGameObject("Ride"); });
    Open();
    ASSERT_EQ(career->currentChallegeElement, &Point(0));
    career->CallBack_Play();
    // The second press comes before the ride has loaded and must neither show another advert nor
    // report the step again.
    career->CallBack_Play();
    EXPECT_EQ(game::GameStateManager::gameMode, game::GameMode::Career);
    EXPECT_EQ(UserProfileData::GetCurrentMissionId(), 0);
    EXPECT_EQ(adverts.Count("carrermode"), 1) << "one ride per press";
    EXPECT_EQ(analytics.Count("gamestep_4_click_play"), 1);
    EXPECT_TRUE(game::UserTracking::IsTracking("gamestep_4_click_play"));
    // The ride loads after a delay, so time has to pass before the active scene is read. Either
    // map is accepted.
    world.StepSeconds(1.2f);
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    EXPECT_TRUE(scene == "map1Day" || scene == "map2Day") << scene;
}

// The map and the mission panel share the screen on every shape of it: side by
// side on a wide one (a 4:3 screen too), stacked on a tall one with no empty band
// between them on a long phone.
TEST_F(CareerMap, MapAndPanelShareEveryScreenShapeWithoutOverlapOrGap) {
    // The screen size outlives the test, so it is remembered here and put back at the end.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{1280, 720}, Case{1024, 768}, Case{2400, 1080}, Case{720, 1280}, Case{720, 1560}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The size is set before opening, so the layout settles for the new shape before it is
        // measured.
        engine::Screen::SetSize(c.w, c.h);
        Open();
        const engine::ui::Rect map = career->roadMapScroll->gameObject().GetComponent<engine::ui::RectTransform>()->screenRect();
        const engine::ui::Rect panel =
            career->challegeInfoDisplay->gameObject().GetComponent<engine::ui::RectTransform>()->screenRect();
        for (const engine::ui::Rect& r : {map, panel}) {
            EXPECT_GE(r.xMin(), 0.f);
            EXPECT_GE(r.yMin(), 0.f);
            EXPECT_LE(r.xMax(), static_cast<float>(c.w));
            EXPECT_LE(r.yMax(), static_cast<float>(c.h));
        }
        if (c.h > c.w) {
            EXPECT_LE(panel.yMax(), map.yMin()) << "the panel is below the map";
            // The gap allowed grows with the screen: 3 % of 1560 is 46.8 pixels, of 1280 it is
            // 38.4.
            EXPECT_LT(map.yMin() - panel.yMax(), 0.03f * static_cast<float>(c.h)) << "no band between them";
        } else {
            EXPECT_LE(map.xMax(), panel.xMin()) << "the map ends before the panel";
        }
        // Returns to the home screen so that the next shape opens the career afresh.
        garage->CallBack_BackBtn();
        Settle();
    }
    engine::Screen::SetSize(width, height);
}

} // namespace
