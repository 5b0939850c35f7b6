#pragma once
#include "catalogue/BuyProperties.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

// The buy button of a locked bike or item: its price in cash or diamonds, or
// the adverts to watch with how many have been watched. Each price text draws
// its own currency for <sprite=0> (the diamond text names the diamond picture).
class ButtonBuyMethod : public engine::Component {
public:
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    engine::ui::Button* button = nullptr;
    engine::GameObject* cashContent = nullptr;
    engine::ui::Text* cashTxt = nullptr;
    engine::GameObject* adsContent = nullptr;
    engine::ui::Text* adsTxt = nullptr;
    engine::GameObject* diamondContent = nullptr;
    engine::ui::Text* diamondTxt = nullptr;

    int currentValue = 0; // adverts already watched
    BuyProperties buyProperties;

    void Initialized(const BuyProperties& properties, int currentAdsValue);
    void SetupContent(int currentAdsValue);
    void Enable();
    void Disable();

    // Shown, or still fading out.
    bool IsShown() const;
};

} // namespace game
