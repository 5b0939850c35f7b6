#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/testing/World.h"
#include "motor/MotorMover.h"
#include "persistence/UserDataSave.h"
#include "ride/GameManager.h"
#include "ride/GameStateManager.h"
#include "ride/Globals.h"
#include "ride/RideLinks.h"
#include "scenes/RideSceneBuilder.h"
#include "screens/GamePause.h"
#include "screens/GamePlayManager.h"
#include "screens/IGameSettingScreen.h"
#include "engine/ui/Text.h"
#include "uianim/TweenAnimationBase.h"

// Records what the screens ask of the advert and analytics fronts.
struct RecordingServices : game::IAdverts, game::IAnalytics {
    std::vector<std::string> placements, events;
    bool rewardedReady = false;
    std::vector<std::function<void()>> pendingRewards;   // what a watched advert would pay
    void ShowInterstitial(std::string_view placement, std::function<void()> onDone) override {
        placements.emplace_back(placement);
        if (onDone) onDone();
    }
    void ShowRewardVideo(std::string_view placement, std::function<void()> onRewarded) override {
        placements.emplace_back(placement);
        if (rewardedReady) pendingRewards.push_back(std::move(onRewarded));
    }
    bool IsRewardedReady() const override { return rewardedReady; }
    void ShowNormalNative(engine::GameObject*) override { placements.emplace_back("native"); }
    void FinishNormalNative() override { placements.emplace_back("native_end"); }
    // The player watches every requested advert to its end.
    void Reward() {
        auto rewards = std::move(pendingRewards);
        pendingRewards.clear();
        for (auto& r : rewards) r();
    }
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    void LogEvent(std::string_view name, std::string_view, std::string_view) override { events.emplace_back(name); }
    void LogEvent(std::string_view name, std::string_view, int) override { events.emplace_back(name); }
};

// The real ride scene ("map1Day") with its HUD on a fresh in-memory store.
class HudFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Input::Reset(); }
    void TearDown() override {
        engine::Time::SetTimeScale(1.f);
        game::Globals::speedUnit = game::SpeedUnit::Kmh;
    }

    void BuildRide(game::GameMode mode) {
        engine::PlayerPrefs::UseMemoryStore();
        game::UserDataSave::UnloadAllUserData();
        game::Globals::isInitialized = false;
        game::Globals::InitializeSettings();
        game::GameStateManager::gameMode = mode;
        game::RideSceneBuilder::RegisterScenes();
        world.engine.scenes().LoadNow("map1Day");
        gm = game::GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(gm->motorMover, nullptr);
        motor = gm->motorMover;
        hud = gm->gamePlayManager;
        ASSERT_NE(hud, nullptr);
        pause = engine::FindObjectOfType<game::GamePause>(true);
        ASSERT_NE(pause, nullptr);
        pause->adverts = &services;
        pause->analytics = &services;
    }
    void SetKmh(float kmh) { motor->curSpeed = kmh * 0.4f; }
    std::string Digits() const {
        std::string s;
        for (auto* t : hud->speedTxts) s += t->text;
        return s;
    }

    engine::testing::World world;
    RecordingServices services;
    game::GameManager* gm = nullptr;
    game::MotorMover* motor = nullptr;
    game::GamePlayManager* hud = nullptr;
    game::GamePause* pause = nullptr;
};
