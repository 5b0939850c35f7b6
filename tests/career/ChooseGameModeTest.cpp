// The game mode screen as the garage builds it: locks by level with their
// fill, the career's progress and the other modes' best scores, and the ride
// that playing a mode starts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "career/ChooseElement.h"
#include "career/ChooseGameModeManager.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/GarageFixture.h"
#include "persistence/UserProfileData.h"

namespace {

using engine::SceneManager::GetActiveScene;
using game::ChooseElement;
using game::GameMode;
using game::UserProfileData;

class ModeScreen : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        BuildGarage();
        Settle();
        // The rides are stand-ins that only count their loads.
        for (const char* ride : {"map1Day", "map2Day"}) world.engine.scenes().Register(ride, [this] { ++rideLoads; });
    }

    // The screen as the player opens it from the home screen: filled for the player as they are now.
    game::ChooseGameModeManager& Open() {
        if (garage->currentShowManagerUI == garage->chooseGameModeManager) {
            garage->CallBack_BackBtn();
            Settle();
        }
        garage->CallBack_ChooseGameMode(false);
        Settle();
        return *garage->chooseGameModeManager;
    }
    game::ChooseGameModeManager& modes() { return *garage->chooseGameModeManager; }
    int IndexOf(GameMode mode) {
        for (size_t i = 0; i < modes().gameModeStats.size(); ++i)
            if (modes().gameModeStats[i].GameMode == mode) return static_cast<int>(i);
        ADD_FAILURE() << "no entry for mode " << static_cast<int>(mode);
        return 0;
    }
    ChooseElement& Entry(GameMode mode) { return *modes().chooseElements[static_cast<size_t>(IndexOf(mode))]; }
    static void CompleteMissions(const std::set<int>& ids) {
        for (int id : ids) UserProfileData::CompleteMission(id);
    }
    static int MissionCount() { return static_cast<int>(game::ResourcesWrapper::GetAllMissionData().size()); }

    int rideLoads = 0;
};

TEST_F(ModeScreen, HasTheFourModesInTheirOrderEachWithItsRecord) {
    game::ChooseGameModeManager& screen = Open();
    ASSERT_EQ(screen.chooseElements.size(), 4u);
    ASSERT_EQ(screen.gameModeStats.size(), 4u);
    const GameMode order[] = {GameMode::Career, GameMode::Endless, GameMode::TimeTrial, GameMode::FreeRider};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(screen.gameModeStats[i].GameMode, order[i]);
        EXPECT_EQ(screen.chooseElements[i]->gameModeStats.GameMode, order[i]) << "entry " << i << " has record " << i;
        for (const game::GameModeStats* record : game::ResourcesWrapper::GetAllGameModeStats()) {
            if (record->GameMode != order[i]) continue;
            EXPECT_EQ(screen.chooseElements[i]->gameModeStats.RequireLevel, record->RequireLevel);
        }
    }
}

// A player of level 4 sees a mode of level 6 locked, with 4/6 and the bar two
// thirds full; at level 6 it opens. The screen is filled each time it is shown.
TEST_F(ModeScreen, AModeIsLockedBelowItsLevelWithTheLevelAndItsFill) {
    struct Case {
        int level;
        int required;
        bool open;
        const char* text;
        float fill;
    };
    const Case cases[] = {
        {4, 6, false, "<color=#FFC700>4</color>/6", 4.f / 6.f},
        {5, 6, false, "<color=#FFC700>5</color>/6", 5.f / 6.f},
        {6, 6, true, "<color=#FFC700>6</color>/6", 1.f},
        {9, 6, true, "<color=#FFC700>9</color>/6", 1.f},
        {1, 1, true, "<color=#FFC700>1</color>/1", 1.f},
        {3, 0, true, "<color=#FFC700>3</color>/0", 1.f}, // a record that asks for no level
    };
    for (const Case& c : cases) {
        UserProfileData::GetData().currentLevel = c.level;
        modes().gameModeStats[static_cast<size_t>(IndexOf(GameMode::FreeRider))].RequireLevel = c.required;
        Open();
        const ChooseElement& entry = Entry(GameMode::FreeRider);
        const std::string what = "level " + std::to_string(c.level) + " of " + std::to_string(c.required);
        EXPECT_EQ(entry.lockParent->activeSelf(), !c.open) << what;
        EXPECT_EQ(entry.button->interactable, c.open) << what;
        EXPECT_EQ(entry.levelTxt->text, c.text) << what;
        EXPECT_NEAR(entry.fillLock->fillAmount, c.fill, 1e-6f) << what;
    }
}

TEST_F(ModeScreen, TheCareerShowsItsProgressAndTheOtherModesTheirBestScores) {
    UserProfileData::SetCurrentMissionId(3);
    UserProfileData::SetHighScore(GameMode::Endless, 4021);
    UserProfileData::SetHighScore(GameMode::TimeTrial, 15230);
    Open();
    const ChooseElement& career = Entry(GameMode::Career);
    EXPECT_TRUE(career.careerTxt->gameObject().activeSelf());
    EXPECT_FALSE(career.highScoreTxt->gameObject().activeSelf());
    EXPECT_EQ(career.careerTxt->text, "<sprite=0>  <color=#FFDE00>3</color>/" + std::to_string(MissionCount()));

    struct Case {
        GameMode mode;
        const char* text;
    };
    for (const Case& c : {Case{GameMode::Endless, "<sprite=0>  4021"}, Case{GameMode::TimeTrial, "<sprite=0>  15230"},
                          Case{GameMode::FreeRider, "<sprite=0>  0"}}) {
        const ChooseElement& entry = Entry(c.mode);
        EXPECT_TRUE(entry.highScoreTxt->gameObject().activeSelf()) << c.text;
        EXPECT_FALSE(entry.careerTxt->gameObject().activeSelf()) << c.text;
        EXPECT_EQ(entry.highScoreTxt->text, c.text);
    }

    // A better score since the last visit shows the next time the screen is shown.
    UserProfileData::SetHighScore(GameMode::Endless, 5000);
    Open();
    EXPECT_EQ(Entry(GameMode::Endless).highScoreTxt->text, "<sprite=0>  5000");
}

// Career plays the lowest mission not yet won (a player who skipped back
// plays the gap first); with every mission won the number stays, unless it is
// past the last mission, which is then played again; other modes leave it alone. The ride scene loads a second later.
TEST_F(ModeScreen, PlayingAModeStartsItsRideAndTheCareerAtTheLowestMissionNotWon) {
    struct Case {
        const char* what;
        GameMode mode;
        std::set<int> won;
        int current;
        int expected;
    };
    std::set<int> all;
    for (int id = 0; id < MissionCount(); ++id) all.insert(id);
    const Case cases[] = {
        {"a gap below the current mission", GameMode::Career, {0, 1, 3}, 5, 2},
        {"nothing won yet", GameMode::Career, {}, 7, 0},
        {"every mission won", GameMode::Career, all, 17, 17},
        {"every mission won, the last one last", GameMode::Career, all, MissionCount(), MissionCount() - 1},
        {"another mode", GameMode::Endless, {0}, 5, 5},
    };
    for (const Case& c : cases) {
        UserProfileData::GetData() = UserProfileData::Data{};
        UserProfileData::GetData().currentLevel = 10;
        CompleteMissions(c.won);
        UserProfileData::SetCurrentMissionId(c.current);
        game::GameStateManager::gameMode = c.mode == GameMode::Career ? GameMode::Endless : GameMode::Career;
        rideLoads = 0;
        Open().PlayWithMode(IndexOf(c.mode));

        EXPECT_EQ(game::GameStateManager::gameMode, c.mode) << c.what;
        EXPECT_EQ(UserProfileData::GetCurrentMissionId(), c.expected) << c.what;
        world.StepSeconds(0.9f);
        EXPECT_EQ(rideLoads, 0) << c.what << ": the ride loads after a second";
        world.StepSeconds(0.3f);
        EXPECT_EQ(rideLoads, 1) << c.what;
        EXPECT_TRUE(GetActiveScene().name == "map1Day" || GetActiveScene().name == "map2Day") << GetActiveScene().name;
        // Back to the garage for the next case.
        world.engine.scenes().LoadNow("MainGarage");
        world.Step();
        garage = game::MainGarageManager::Instance();
        Settle();
    }
}

TEST_F(ModeScreen, PressingAgainBeforeTheRideLoadsStartsNoSecondRide) {
    game::ChooseGameModeManager& screen = Open();
    ChooseElement& career = Entry(GameMode::Career);
    career.button->onClick.Invoke();
    world.StepSeconds(0.5f);
    career.button->onClick.Invoke();
    screen.PlayWithMode(IndexOf(GameMode::Career));
    world.StepSeconds(2.f);
    EXPECT_EQ(rideLoads, 1);
}

} // namespace
