// The career mission in the ride's HUD: banner, goal panels, the progress bar
// with its checkpoint markers, and the counters.
#include <gtest/gtest.h>

#include <functional>

#include "catalogue/ResourcesWrapper.h"
#include "common/CustomText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/TextUtils.h"
#include "persistence/Globals.h"
#include "screens/EndScreensFixture.h"
#include "uianim/TweenAnimationBase.h"

namespace {

using game::GameMode;
using game::MissionStats;
using game::MissionType;

// Makes a catalogue mission a different one for the length of a test.
class MissionOverride {
public:
    // Keeps a pointer to the catalogue's own record and a copy of its contents, then edits the
    // record in place. It has to be created before BuildRide, so that the ride reads the changed
    // values, and the id must name an existing mission, as the record is dereferenced at once.
    MissionOverride(int id, MissionType type, float meters, int cpCount, int targetCount)
        : record_(game::ResourcesWrapper::GetMissionStats(id)), saved_(*record_) {
        record_->missionType = type;
        record_->totalDistanceInMeters = meters;
        record_->cpCount = cpCount;
        record_->cpTimeIncrement = 10;
        record_->targetCount = targetCount;
        record_->duration = 60;
    }
    ~MissionOverride() { *record_ = saved_; }
    // A copy would write the saved values back a second time, possibly over a later override.
    MissionOverride(const MissionOverride&) = delete;
    MissionOverride& operator=(const MissionOverride&) = delete;

private:
    // Declared before saved_, which is initialised by reading through it.
    MissionStats* record_;
    MissionStats saved_;
};

// A panel under a switched-off parent counts as hidden, and so does a null one.
bool Shown(const game::MissionManager::Animation* a) { return a && a->gameObject().activeInHierarchy(); }

class MissionPanel : public EndScreensFixture {
protected:
    // Moves the motor along the road and keeps its lane and height.
    void MoveTo(float z) {
        engine::Vector3 p = motor->transform().localPosition();
        motor->transform().SetLocalPosition({p.x, p.y, z});
    }
    std::string Counter(game::CustomText* text) const { return text->text->text; }
};

// The checkpoints divide the road into cpCount + 1 equal parts: 4000 m with three of them gives
// one every 1000 m, and the markers sit at the same shares of the bar's width.
TEST_F(MissionPanel, CheckpointsSitAtTheirRoadPositionsOnTheBar) {
    MissionOverride mission(7, MissionType::Finish_in_Time, 4000.f, 3, 0);
    BuildRide(GameMode::Career, 7);
    EXPECT_EQ(gm->checkPointZList, (std::vector<float>{1000.f, 2000.f, 3000.f}));
    ASSERT_EQ(missions->allCheckPoint.size(), 3u);
    const float width = missions->checkPointParent->rect().width;
    // With a width of zero each expected position would be zero and the comparison would prove
    // nothing.
    ASSERT_GT(width, 0.f);
    const float shares[] = {0.25f, 0.5f, 0.75f};
    for (size_t i = 0; i < 3; ++i) {
        auto* marker =
            missions->allCheckPoint[i]->gameObject().transform().parent()->gameObject().GetComponent<engine::ui::RectTransform>();
        EXPECT_NEAR(marker->anchoredPosition.x, width * shares[i], 1e-3f) << i;
        EXPECT_FALSE(missions->allCheckPoint[i]->gameObject().activeSelf()) << "unlit until passed";
    }

    Ride();
    MoveTo(1000.f);
    // The two ticks are called by hand, so reaching exactly 1000 m is judged without letting the
    // motor roll on. That distance already counts as passed.
    gm->ScoreTick(0.02f);
    gm->ModeCheck(0.02f);
    EXPECT_TRUE(missions->allCheckPoint[0]->gameObject().activeSelf()) << "lit when passed";
    EXPECT_FALSE(missions->allCheckPoint[1]->gameObject().activeSelf());
    EXPECT_EQ(gm->checkPointPassedList, (std::vector<bool>{true, false, false}));
}

// Zero checkpoints must leave the road list, the marker list and the bar's children empty, with no
// stray marker at the finish.
TEST_F(MissionPanel, ATimedFinishWithoutCheckpointsHasNoMarkers) {
    MissionOverride mission(7, MissionType::Finish_in_Time, 4000.f, 0, 0);
    BuildRide(GameMode::Career, 7);
    EXPECT_TRUE(gm->checkPointZList.empty());
    EXPECT_TRUE(missions->allCheckPoint.empty());
    EXPECT_TRUE(missions->checkPointParent->transform().children().empty());
}

// The texts are filled before the banner is visible. Mission 1 asks for overtakes, so of the four
// goal panels its own is the one to appear, some 4 s after GO.
TEST_F(MissionPanel, TheBannerThenTheGoalPanelAfterTheCountdown) {
    BuildRide(GameMode::Career, 1);
    EXPECT_EQ(missions->titleInfo->text->text, "MISSION");
    EXPECT_EQ(missions->missionInfoTxt->text->text, missions->currentMission->description);
    Ride();
    world.StepSeconds(1.8f);
    EXPECT_FALSE(Shown(missions->missionInfoAnimation));
    world.StepSeconds(0.3f);
    EXPECT_TRUE(Shown(missions->missionInfoAnimation)) << "2 s after GO";
    EXPECT_FALSE(Shown(missions->missionOverTake));
    world.StepSeconds(2.f);
    EXPECT_TRUE(Shown(missions->missionOverTake)) << "2 s after the banner";
    EXPECT_FALSE(Shown(missions->missionProgressionAnimation));
    EXPECT_FALSE(Shown(missions->missionRiderDistance));
    EXPECT_FALSE(Shown(missions->missionMaxCombo));
}

TEST_F(MissionPanel, NoMissionPanelOutsideTheCareer) {
    BuildRide(GameMode::Endless);
    Ride();
    world.StepSeconds(5.f);
    EXPECT_FALSE(Shown(missions->missionInfoAnimation));
    EXPECT_EQ(missions->GoalPanel(), nullptr);
}

// Counters run down to zero instead of counting up: 5 - 2 and 4 - 1 both leave 3, and 1300 m less
// the 300 m ridden leave 1.00 km or 0.62 miles.
TEST_F(MissionPanel, CountersShowWhatTheGoalStillAsksFor) {
    struct Case {
        MissionType type;
        float meters;
        int target;
        bool miles;
        std::function<void(game::GameManager&)> ride;
        std::string shown;
    };
    auto mono = [](const char* text) { return game::TextUtils::MSpaceText(text, '.', 36.f); };
    const Case cases[] = {
        {MissionType::Y_Overtakes_in_X_Secs, 2000.f, 5, false, [](game::GameManager& g) { g.overtakeCount = 2; }, mono("3")},
        {MissionType::Y_MaxCombo_in_X_Secs, 2000.f, 4, false, [](game::GameManager& g) { g.combo = 1; }, mono("3")},
        {MissionType::Y_Distance_in_X_Secs, 1300.f, 0, false, {}, mono("1.00")},
        {MissionType::Y_Distance_in_X_Secs, 1300.f, 0, true, {}, mono("0.62")},
    };
    for (const Case& c : cases) {
        // Lives for one pass, so the record is restored before the next row changes it again.
        MissionOverride mission(7, c.type, c.meters, 0, c.target);
        BuildRide(GameMode::Career, 7);
        game::Globals::speedUnit = c.miles ? game::SpeedUnit::Mph : game::SpeedUnit::Kmh;
        Ride();
        MoveTo(300.f);
        // The distance rows carry an empty function, and calling that would throw.
        if (c.ride) c.ride(*gm);
        missions->TrackMission();
        game::CustomText* counter = c.type == MissionType::Y_Overtakes_in_X_Secs  ? missions->missionOverTakeTxt
                                    : c.type == MissionType::Y_MaxCombo_in_X_Secs ? missions->missionMaxComboTxt
                                                                                  : missions->missionRiderTxt;
        EXPECT_EQ(Counter(counter), c.shown);
        if (c.type == MissionType::Y_Distance_in_X_Secs) {
            EXPECT_EQ(missions->distanceUnitTxt->text, c.miles ? "MILES TO GO" : "KM TO GO");
        }
    }
    // The unit is global and would otherwise stay in miles for later tests.
    game::Globals::speedUnit = game::SpeedUnit::Kmh;
}

// The filled width is the ridden share of the mission's distance: half the way gives half of the
// full width. Riding 5000 m, beyond the finish, stops at the full width.
TEST_F(MissionPanel, TheProgressBarFollowsTheDistance) {
    BuildRide(GameMode::Career, 0); // a ride to a finish
    Ride();
    const float full = missions->cacheFillRectSize_x;
    // A full width of zero would let both comparisons pass without a bar.
    ASSERT_GT(full, 0.f);
    gm->distanceInMeters = game::ResourcesWrapper::GetMissionStats(0)->totalDistanceInMeters * 0.5f;
    missions->TrackMission();
    EXPECT_NEAR(missions->fillRect->sizeDelta.x, full * 0.5f, 1e-3f);
    gm->distanceInMeters = 5000.f;
    missions->TrackMission();
    EXPECT_NEAR(missions->fillRect->sizeDelta.x, full, 1e-3f) << "never past the end";
}

} // namespace
