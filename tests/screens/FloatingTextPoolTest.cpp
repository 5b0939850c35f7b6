#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/FloatingTextPool.h"
#include "screens/GamePlayManager.h"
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
    world.StepSeconds(3.1f); // the countdown is over: the HUD shows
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

// A burst keeps the column of texts in view short: the older ones go early, back
// to the pool, so however fast they come nothing new is made.
TEST_F(HudFixture, ABurstOfFloatsMakesNothingNewAfterTheFirst) {
    BuildRide(GameMode::Endless);
    world.StepSeconds(3.1f);
    engine::GameObject& parent = *hud->scoreAddParent;
    hud->ShowAddScore("+100");
    const size_t objects = engine::AllGameObjects().size();
    const int burst = 3 * (1 + game::FloatingTextPool::kSpares);
    for (int i = 2; i <= burst; ++i) {
        hud->ShowAddScore("+" + std::to_string(i * 100));
        world.StepSeconds(0.1f);
    }
    EXPECT_EQ(engine::AllGameObjects().size(), objects);
    const auto shown = ShownTexts(parent);
    ASSERT_EQ(shown.size(), static_cast<size_t>(game::GamePlayManager::kFloatsInView));
    EXPECT_EQ(parent.transform().children().back(), &shown.back()->transform()) << "the newest on top";
    EXPECT_EQ(LookOf(*shown.back()).message, "+" + std::to_string(burst * 100));
}

// More texts out at once than the pool keeps resting: it makes one more.
TEST_F(HudFixture, APoolWithNoTextRestingMakesOneMore) {
    BuildRide(GameMode::Endless);
    world.StepSeconds(3.1f);
    engine::GameObject& holder = engine::CreateGameObject("Pool");
    holder.SetActive(false);
    game::FloatingTextPool& pool = holder.AddComponent<game::FloatingTextPool>();
    engine::GameObject& parent = *hud->scoreAddParent;
    ASSERT_NE(pool.Take(hud->scoreAddTemplate, parent), nullptr);
    const size_t objects = engine::AllGameObjects().size();
    for (int i = 0; i < game::FloatingTextPool::kSpares; ++i) ASSERT_NE(pool.Take(hud->scoreAddTemplate, parent), nullptr);
    EXPECT_EQ(engine::AllGameObjects().size(), objects) << "the spares made with the first";
    ASSERT_NE(pool.Take(hud->scoreAddTemplate, parent), nullptr);
    EXPECT_GT(engine::AllGameObjects().size(), objects);
    EXPECT_EQ(ShownTexts(parent).size(), static_cast<size_t>(2 + game::FloatingTextPool::kSpares));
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

// A chain of close calls faster than their texts fade: every text in view keeps
// clear of the others all along (the newest where they start, the one before a line
// on, any older gone early), and once the chain has gone a new text starts where the
// first did.
TEST_F(HudFixture, ChainedFloatsStackInsteadOfOverlapping) {
    BuildRide(GameMode::Endless);
    world.StepSeconds(3.1f);
    engine::GameObject& parent = *hud->scoreAddParent;
    auto box = [](engine::GameObject& floating) {
        return floating.GetComponentInChildren<engine::ui::Text>()->GetComponent<engine::ui::RectTransform>()->screenRect();
    };
    auto visible = [](engine::GameObject& floating) { return LookOf(floating).alpha > 0.f; };
    auto checkClear = [&](const std::string& when) {
        std::vector<engine::GameObject*> seen;
        for (engine::GameObject* floating : ShownTexts(parent))
            if (visible(*floating)) seen.push_back(floating);
        for (size_t i = 0; i < seen.size(); ++i)
            for (size_t j = i + 1; j < seen.size(); ++j) {
                const engine::ui::Rect both = box(*seen[i]).Intersect(box(*seen[j]));
                EXPECT_EQ(both.width * both.height, 0.f)
                    << when << ": '" << LookOf(*seen[i]).message << "' over '" << LookOf(*seen[j]).message << "'";
            }
        return seen.size();
    };

    hud->ShowAddScore("+100");
    const engine::ui::Rect firstPlace = box(*ShownTexts(parent).front());
    size_t most = 0;
    for (int i = 2; i <= 5; ++i) {
        for (int step = 0; step < 5; ++step) {
            world.StepSeconds(0.05f);
            most = std::max(most, checkClear("before text " + std::to_string(i)));
        }
        hud->ShowAddScore("+" + std::to_string(i * 100));
        EXPECT_EQ(box(*ShownTexts(parent).back()), firstPlace) << "the newest starts where the first did";
        most = std::max(most, checkClear("text " + std::to_string(i) + " shown"));
    }
    for (int step = 0; step < 40; ++step) {
        world.StepSeconds(0.05f);
        checkClear("after the chain");
    }
    EXPECT_EQ(most, static_cast<size_t>(game::GamePlayManager::kFloatsInView)) << "a chain fills the column, and no more";

    world.StepSeconds(5.f);
    ASSERT_TRUE(parent.transform().children().empty());
    hud->ShowAddScore("+600"); // a text from the pool, stepped aside in its last life
    ASSERT_EQ(ShownTexts(parent).size(), 1u);
    EXPECT_EQ(box(*ShownTexts(parent).front()), firstPlace);
}
