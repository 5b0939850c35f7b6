#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/tween/Tween.h"
#include "persistence/UserInventory.h"

namespace engine::ui {
class Text;
}

namespace game {

// A counter of one currency: the stored amount at start, then every change
// the inventory announces. A gain waits `delayUpdate` seconds and counts up to
// the new amount in `runUpdate` seconds (real time: the garage's menus move
// while the game is paused); a loss shows at once.
class CurrencyDisplay : public engine::Component {
public:
    CurrencyType displayCurrency = CurrencyType::Gold;
    std::string textConvert = "{value}"; // "{value}" is replaced by the amount
    engine::ui::Text* valueTxt = nullptr;
    float delayUpdate = 0.3f;
    float runUpdate = 1.f;

    // The amount as the counter writes it while it changes: thousands grouped, at least three digits.
    static std::string CountText(int value);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCurrencyChanged(CurrencyType type, int before, int added);
    void Write(const std::string& amount);
    void StopCounting();

    int listener_ = 0;
    engine::tween::Tween delayTween_;
    engine::tween::Tween countTween_;
};

} // namespace game
