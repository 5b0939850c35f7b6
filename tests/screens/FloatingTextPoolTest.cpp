#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/FloatingTextPool.h"
#include "screens/HudFixture.h"

namespace {

using game::GameMode;

// What a floating text shows at a moment: its message, where it has risen to, how faded it is.
struct Look {
    std::string message;
    float rise = 0.f;
    float alpha = 0.f;
    bool operator==(const Look&) const = default;
};

std::vector<engine::GameObject*> ShownTexts(engine::GameObject& parent) {
    std::vector<engine::GameObject*> shown;
    for (engine::Transform* child : parent.transform().children())
        if (child->gameObject().activeInHierarchy()) shown.push_back(&child->gameObject());
    return shown;
}

Look LookOf(engine::GameObject& floating) {
    auto* text = floating.GetComponentInChildren<engine::ui::Text>();
    auto* group = text->gameObject().GetComponent<engine::ui::CanvasGroup>();
    return {text->text, text->gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition.y,
            group ? group->alpha : 1.f};
}

// The look of one float over its life, sampled every 0.25 s.
std::vector<Look> LifeOf(engine::testing::World& world, engine::GameObject& floating) {
    std::vector<Look> looks;
    for (int i = 0; i < 8; ++i) {
        looks.push_back(LookOf(floating));
        world.StepSeconds(0.25f);
    }
    return looks;
}

} // namespace

TEST_F(HudFixture, AFinishedFloatingTextComesBackLookingNew) {
    BuildRide(GameMode::Endless);
    world.StepSeconds(3.1f);   // the countdown is over: the HUD shows
    engine::GameObject& parent = *hud->scoreAddParent;

    hud->ShowAddScore("+200");
    ASSERT_EQ(ShownTexts(parent).size(), 1u);
    const std::vector<Look> first = LifeOf(world, *ShownTexts(parent).front());
    world.StepSeconds(5.f);
    ASSERT_TRUE(parent.transform().children().empty());

    const size_t objects = engine::AllGameObjects().size();
    hud->ShowAddScore("+200");
    ASSERT_EQ(parent.transform().children().size(), 1u);
    EXPECT_EQ(engine::AllGameObjects().size(), objects) << "a finished text is reused";
    EXPECT_EQ(LifeOf(world, *ShownTexts(parent).front()), first) << "and plays as a new one would";
}

TEST_F(HudFixture, ABurstOfFloatsMakesNothingNewAfterTheFirst) {
    BuildRide(GameMode::Endless);
    world.StepSeconds(3.1f);
    engine::GameObject& parent = *hud->scoreAddParent;
    hud->ShowAddScore("+100");
    const size_t objects = engine::AllGameObjects().size();
    const int burst = 1 + game::FloatingTextPool::kSpares;
    for (int i = 2; i <= burst; ++i) {
        hud->ShowAddScore("+" + std::to_string(i * 100));
        world.StepSeconds(0.1f);
    }
    EXPECT_EQ(engine::AllGameObjects().size(), objects);
    const auto shown = ShownTexts(parent);
    ASSERT_EQ(shown.size(), static_cast<size_t>(burst));
    EXPECT_EQ(parent.transform().children().back(), &shown.back()->transform()) << "the newest on top";
    EXPECT_EQ(LookOf(*shown.back()).message, "+" + std::to_string(burst * 100));
    hud->ShowAddScore("+1");   // more at once than the pool holds: one more is made
    EXPECT_GT(engine::AllGameObjects().size(), objects);
    EXPECT_EQ(ShownTexts(parent).size(), static_cast<size_t>(burst + 1));
}

TEST_F(HudFixture, AFloatSwitchedOffWithItsHudStaysOffAndIsReused) {
    BuildRide(GameMode::Endless);
    world.StepSeconds(3.1f);
    engine::GameObject& parent = *hud->scoreAddParent;
    hud->ShowAddScore("+200");
    world.StepSeconds(0.5f);
    const size_t objects = engine::AllGameObjects().size();

    hud->HideAllGamePlayUI();
    world.StepSeconds(0.5f);
    hud->ShowAllGamePlayUI();
    world.StepSeconds(0.5f);
    ASSERT_TRUE(parent.activeInHierarchy());
    EXPECT_TRUE(ShownTexts(parent).empty()) << "a float cut short does not come back with its HUD";

    hud->ShowAddScore("+300");
    EXPECT_EQ(engine::AllGameObjects().size(), objects);
    ASSERT_EQ(ShownTexts(parent).size(), 1u);
    EXPECT_EQ(LookOf(*ShownTexts(parent).front()).message, "+300");
    world.StepSeconds(5.1f);
    EXPECT_TRUE(parent.transform().children().empty());
}
