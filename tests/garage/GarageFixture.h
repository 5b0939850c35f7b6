#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/testing/World.h"
#include "garage/MainGarageManager.h"
#include "persistence/FirstTimeManager.h"
#include "persistence/Globals.h"
#include "persistence/TimeWrapper.h"
#include "persistence/UserDataSave.h"
#include "scenes/GameScenes.h"
#include "support/RecordingServices.h"

// The real garage scene on a fresh in-memory store, on a fixed date.
class GarageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::UseMemoryStore();
        game::UserDataSave::UnloadAllUserData();
        game::Globals::isInitialized = false;
        game::TimeWrapper::SetNowForTests(game::TimeWrapper::TodayAt(12));
    }
    void TearDown() override {
        game::TimeWrapper::SetNowForTests(std::nullopt);
        engine::Time::SetTimeScale(1.f);
    }

    // A launch after the first one on this store (the first-open mark is there).
    static void MarkOpenedBefore() { engine::PlayerPrefs::SetInt("FirstTimeOpen", 1); }

    void BuildGarage() {
        game::GameScenes::RegisterAll();
        world.engine.scenes().LoadNow("MainGarage");
        world.Step();
        garage = game::MainGarageManager::Instance();
        ASSERT_NE(garage, nullptr);
    }
    // Long enough for any screen switch to finish (top bar, screen fade, back button).
    void Settle() { world.StepSeconds(1.f); }

    engine::testing::World world;
    testsupport::RecordingAdverts adverts;
    testsupport::RecordingAnalytics analytics;
    game::MainGarageManager* garage = nullptr;
};
