#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Canvas;
class Graphic;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

namespace game {

class DailyLoginStats;

// One day's card of the daily calendar: its title, its reward, and whether it
// is locked, claimable or claimed.
class DailyLoginElement : public engine::Component {
public:
    static constexpr float kClaimableScale = 1.05f;
    static constexpr float kRestingScale = 0.9f;

    engine::ui::Text* titleTxt = nullptr;
    engine::GameObject* line = nullptr;      // joins this card to the next
    engine::GameObject* completed = nullptr; // the joining line lit once claimed
    engine::GameObject* content = nullptr;   // the reward, scaled and culled
    engine::GameObject* goldGroup = nullptr;
    engine::ui::Text* goldTxt = nullptr;
    engine::ui::Image* goldIcon = nullptr;
    engine::GameObject* motorGroup = nullptr;
    engine::ui::Text* motorTitleTxt = nullptr;
    engine::ui::Text* skinTitleTxt = nullptr;
    engine::ui::Image* motorIcon = nullptr;
    engine::GameObject* lock = nullptr;
    engine::GameObject* claimMarker = nullptr;
    engine::GameObject* claimedMarker = nullptr;
    std::vector<engine::GameObject*> canClaims;
    std::vector<engine::GameObject*> cantClaims;
    engine::Color color{0.28f, 0.3f, 0.34f, 1.f}; // the tint of a claimed card
    std::vector<engine::ui::Graphic*> changeToBlackColors;
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    const DailyLoginStats* dailyLoginStats = nullptr;
    int dailyDay = 0;
    bool isLastDay = false;

    void Initialized(engine::ui::Canvas* parentCanvas, const DailyLoginStats& stats, bool lastDay);
    // True when the card can be claimed now.
    bool UpdateContent();
    // Shows the reward only while the card is within the canvas.
    void UpdateScale();

private:
    void SetUpReward();
    static void ShowAll(const std::vector<engine::GameObject*>& objects, bool shown);
};

} // namespace game
