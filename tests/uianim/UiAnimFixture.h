#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "uianim/TweenAnimation.h"

namespace uianim_test {

using namespace Tern::TweenAnimation;

// Frames of 0.1 s; objects are built as a scene builds them, so Awake sees the
// fields a builder set.
struct UiAnimFixture : ::testing::Test {
    engine::testing::World world{1, 0.1f};
    std::vector<std::string> warnings;
    engine::Debug::Sink previousSink;

    UiAnimFixture() {
        previousSink = engine::Debug::SetSink([this](engine::LogType type, std::string_view m) {
            if (type != engine::LogType::Log) warnings.emplace_back(m);
        });
    }
    ~UiAnimFixture() override { engine::Debug::SetSink(previousSink); }

    template <class Build>
    void Built(Build build) {
        world.engine.BeginBuild();
        build();
        world.engine.EndBuild();
    }

    // A linear one-second MoveArchors animation from (0, 0) to (100, 0).
    static void Slide(TweenAnimation& a, float seconds = 1.f) {
        a._animation = EAnimation::MoveArchors;
        a._showOn = EShow::None;
        a._baseOptions.ShowEase = engine::tween::Ease::Linear;
        a._baseOptions.HideEase = engine::tween::Ease::Linear;
        a._baseOptions.Duration = seconds;
        a._vector3Options.From = {0, 0, 0};
        a._vector3Options.EndTo = {100, 0, 0};
    }

    // An object with a rectangle and a sliding animation on it.
    TweenAnimation& SlidingPanel(const std::string& name, engine::Transform* parent = nullptr, float seconds = 1.f) {
        TweenAnimation* a = nullptr;
        Built([&] {
            auto& go = world.Spawn(name, parent);
            go.AddComponent<engine::ui::RectTransform>();
            a = &go.AddComponent<TweenAnimation>();
            Slide(*a, seconds);
        });
        return *a;
    }

    static float X(const TweenAnimation& a) {
        return a.gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition.x;
    }
};

} // namespace uianim_test
