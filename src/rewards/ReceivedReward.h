#pragma once
#include <functional>
#include <string>

#include "catalogue/DailyLoginStats.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace Tern::TweenAnimation {
class TweenAnimationBase;
}
namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
struct Sprite;
} // namespace engine::ui

namespace game {

// The one panel that announces a reward (cash, diamonds or a bike) from the
// daily calendar and the shop. It sits over everything and takes every touch
// while shown; its close button runs the action its caller passed.
class ReceivedReward : public engine::Component {
public:
    using ERewardType = DailyLoginStats::ERewardType;

    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    engine::GameObject* panel = nullptr; // what shows and hides
    engine::GameObject* goldGroup = nullptr;
    engine::GameObject* diamondGroup = nullptr;
    engine::GameObject* motorGroup = nullptr;
    engine::ui::Image* imgIcon = nullptr; // the bike's picture
    engine::ui::Text* valueTxt = nullptr;
    std::function<void()> onHide;

    // The panel of the loaded scene, or null.
    static ReceivedReward* Instance();
    static void ShowReceivedReward(ERewardType rewardType, const std::string& rewardValue, std::function<void()> onHideAction);
    static void SetImageIcon(const engine::ui::Sprite* sprite, engine::Color tint = engine::Color::White());

    // The close button. The action runs once, however often the button is pressed.
    void HidePanel();
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(ERewardType rewardType, const std::string& rewardValue, std::function<void()> onHideAction);

    bool shown_ = false;
};

} // namespace game
