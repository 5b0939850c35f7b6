#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/MissionStats.h"
#include "engine/GameObject.h"
#include "persistence/UserInventory.h"
#include "persistence/UserProfileData.h"
#include "screens/GameFinish.h"
#include "screens/HudFixture.h"
#include "screens/MissionManager.h"
#include "screens/UIContinuePopup.h"

// Records the scenes the screens ask for instead of loading them.
struct RecordingSceneLoader : game::ISceneLoader {
    struct Load {
        std::string scene;
        float delay;
    };
    std::vector<Load> loads;
    void LoadScene(const std::string& sceneName, float delayLoad) override { loads.push_back({sceneName, delayLoad}); }
};

// The real ride scene with its results screen, continue offer and mission
// panel, talking to the recording advert and analytics services and a recording scene-load link.
class EndScreensFixture : public HudFixture {
protected:
    void BuildRide(game::GameMode mode, int missionId = 0) {
        HudFixture::BuildRide(mode);
        // The scene was built for the store's mission; a test's mission is set and the scene built again.
        if (missionId != game::UserProfileData::GetCurrentMissionId()) {
            game::UserProfileData::SetCurrentMissionId(missionId);
            world.engine.scenes().LoadNow("map1Day");
            gm = game::GameManager::Instance();
            motor = gm->motorMover;
            hud = dynamic_cast<game::GamePlayManager*>(gm->gamePlayManager);
            pause = engine::FindObjectOfType<game::GamePause>(true);
        }
        results = engine::FindObjectOfType<game::GameFinish>(true);
        offer = engine::FindObjectOfType<game::UIContinuePopup>(true);
        missions = engine::FindObjectOfType<game::MissionManager>(true);
        ASSERT_NE(results, nullptr);
        ASSERT_NE(offer, nullptr);
        ASSERT_NE(missions, nullptr);
        results->sceneLoader = &loader;
    }

    // Past the opening countdown.
    void Ride() { world.StepSeconds(3.1f); }

    // The run controller's totals as the ride ends.
    void SetTotals(float meters, float highSpeed, float opposite, int overtakes) {
        gm->distanceInMeters = meters;
        gm->totalHighSpeedTimer = highSpeed;
        gm->totalOpposingLaneTimer = opposite;
        gm->overtakeCount = overtakes;
    }

    void Win(bool star) {
        gm->isMissionCompleted = true;
        gm->isMissionCompletedWithStar = star;
        gm->HandleFinish(true);
    }

    enum class Button { Next, Retry, Home };
    void Press(Button button) {
        switch (button) {
        case Button::Next: results->CallBack_Next(); break;
        case Button::Retry: results->CallBack_Retry(); break;
        case Button::Home: results->CallBack_BackToHome(); break;
        }
    }

    // Until the level bar has filled and the buttons work.
    void WaitForButtons() { world.StepSeconds(game::GameFinish::kBarDelay + game::GameFinish::kBarDuration + 0.1f); }

    static int Cash() { return game::UserInventory::GetCurrencyValue(game::CurrencyType::Gold); }
    static int Diamonds() { return game::UserInventory::GetCurrencyValue(game::CurrencyType::Diamond); }
    int Count(const std::vector<std::string>& list, const std::string& name) const {
        return static_cast<int>(std::count(list.begin(), list.end(), name));
    }

    RecordingSceneLoader loader;
    game::GameFinish* results = nullptr;
    game::UIContinuePopup* offer = nullptr;
    game::MissionManager* missions = nullptr;
};
