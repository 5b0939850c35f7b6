/*
 * Builds the reward popup under a canvas and connects it to its logic component. An always active
 * holder carries the logic, and the panel below it carries the fade, the dimmed backdrop and the
 * card. The card has one picture group per kind of reward, a shared value text and the collect
 * button. The panel is switched off last, so the popup is returned hidden.
 */
#include "scenes/ReceivedRewardBuilder.h"

#include "common/RoundedImage.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/ReceivedReward.h"
#include "scenes/GarageUi.h"
#include "scenes/UiKit.h"
#include "uianim/TweenAnimation.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::ui::TextAlignment;

ReceivedReward& ReceivedRewardBuilder::Build(engine::Transform& canvas) {
    // The holder stays active so the panel is the scene's from the start; what shows is its child.
    GameObject& holder = UiKit::Stretched("ReceivedReward", canvas);
    auto& reward = holder.AddComponent<ReceivedReward>();
    GameObject& panel = UiKit::Stretched("ReceivedRewardPanel", holder.transform());
    reward.animation = &UiKit::Fade(panel, 0.2f);
    panel.GetComponent<engine::ui::CanvasGroup>()->alpha = 0.f;
    UiKit::Fill(panel, {0.f, 0.f, 0.f, 0.72f}); // takes every touch while shown

    GameObject& card = UiKit::Node("Card", panel.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {720.f, 600.f});
    UiKit::Rounded(card, UiKit::kPanel, 34.f).raycastTarget = false;
    UiKit::Decor("Rays", card.transform(), {1.f, 0.72f, 0.1f, 0.22f}, "halo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 60.f},
                 {330.f, 330.f});
    UiKit::Label("Title", card.transform(), "REWARD!", 64.f, UiKit::kAccent, TextAlignment::Center, {0.5f, 1.f}, {0.5f, 1.f},
                 {0.f, -26.f}, {700.f, 80.f});
    // The groups occupy the same rectangle and start hidden, so only one should be switched on at
    // a time.
    auto group = [&](const char* name) -> GameObject& {
        GameObject& g = UiKit::Node(name, card.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 60.f}, {400.f, 240.f});
        g.SetActive(false);
        return g;
    };
    reward.goldGroup = &group("Gold");
    UiKit::Decor("Icon", reward.goldGroup->transform(), Color::White(), "cash", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
                 {230.f, 170.f});
    reward.diamondGroup = &group("Diamond");
    UiKit::Decor("Icon", reward.diamondGroup->transform(), Color::White(), "diamond", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
                 {200.f, 200.f});
    reward.motorGroup = &group("Bike");
    // Only the bike's picture is handed to the logic; the cash and diamond pictures stay as set
    // here.
    reward.imgIcon = &UiKit::Decor("Icon", reward.motorGroup->transform(), Color::White(), "motorbike", {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {0.f, 30.f}, {270.f, 190.f});
    UiKit::Label("Caption", reward.motorGroup->transform(), "NEW BIKE", 30.f, UiKit::kAccent, TextAlignment::Center, {0.5f, 0.f},
                 {0.5f, 0.5f}, {0.f, 22.f}, {400.f, 40.f});
    // The text belongs to the card, so it is independent of the group shown. Measured from the
    // card's bottom, the button covers 34 to 144, this text 150 to 230 and the groups 240 to 480.
    reward.valueTxt = &UiKit::Label("Value", card.transform(), "", 62.f, UiKit::kText, TextAlignment::Center, {0.5f, 0.f},
                                    {0.5f, 0.f}, {0.f, 150.f}, {700.f, 80.f});

    engine::ui::Button& collect = UiKit::TextButton("CollectButton", card.transform(), "COLLECT", 48.f, UiKit::kAccent,
                                                    {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 34.f}, {420.f, 110.f}, "check");
    // The click handler outlives this call, so it captures a plain pointer by value. The component
    // must exist for as long as the button can be pressed.
    ReceivedReward* logic = &reward;
    GarageUi::Bind(collect, [logic] { logic->HidePanel(); });
    reward.panel = &panel;
    panel.SetActive(false);
    return reward;
}

} // namespace game
