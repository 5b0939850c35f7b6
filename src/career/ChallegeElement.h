#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace game {

class MissionStats;

// One mission on the career map: a dot on the road coloured by how hard the
// mission is for the bike in use, a lock until it is unlocked, grey once
// completed with a diamond once its star bonus is taken, and a bubble with its
// details while it is selected.
class ChallegeElement : public engine::Component {
public:
    enum class ChallegeStatus { None, Incomplete, Complete };

    static constexpr engine::Color kEasy{66.f / 255.f, 236.f / 255.f, 96.f / 255.f, 1.f};
    static constexpr engine::Color kNormal{1.f, 138.f / 255.f, 0.f, 1.f};
    static constexpr engine::Color kHard{1.f, 35.f / 255.f, 52.f / 255.f, 1.f};
    static constexpr engine::Color kCompleted{0.5f, 0.5f, 0.5f, 1.f};
    // A bubble stands above its dot, its pointer turned down to it; where the top of the
    // map would cut it off, it hangs below the dot and its caption, its pointer turned up.
    static constexpr float kBubbleRise = 62.f; // from the dot's centre up to a standing bubble
    static constexpr float kBubbleDrop = 96.f; // from the dot's centre down to a hanging one

    int id = 0;
    engine::ui::Button* btn = nullptr;
    ChallegeStatus challegeStatus = ChallegeStatus::None;
    MissionStats* missionStats = nullptr;
    engine::ui::Text* powerNeededTxt = nullptr;
    engine::ui::Text* recommendedPowerTxt = nullptr;
    engine::ui::Text* missionIdTxt = nullptr;
    engine::ui::Text* missionId1Txt = nullptr;
    engine::ui::Text* highestScoreTxt = nullptr;
    engine::ui::Image* imgCheckPoint = nullptr; // the dot
    engine::ui::Image* imgIconLock = nullptr;
    engine::ui::Image* imgIconDone = nullptr; // a tick in a completed dot
    engine::GameObject* iconObj = nullptr;    // what grows when selected
    engine::GameObject* mission = nullptr;    // the caption under the dot
    engine::GameObject* inComplete = nullptr; // the bubble of a locked mission that wants more power
    engine::GameObject* complete = nullptr;   // the bubble of a playable mission
    engine::GameObject* iconGems = nullptr;
    engine::ui::Image* iconGlow = nullptr;
    bool isSelected = false;
    bool isUnlocked = false;

    void Initialized(MissionStats& stats);
    void SetUpText();
    // Places the point on the map, and its bubbles where the map shows them whole.
    void MovePoint(engine::Vector2 position);
    static void PlaceBubble(engine::GameObject& bubble, bool below);
    void SetUnlock(bool unlock);
    void ChangeChallegeStatus(bool isComplete);
    // Grows the dot and lights its glow; nothing when already selected.
    void Selected(int motoPower);
    void DeActive();
    bool GetUnlock() const { return isUnlocked; }
    engine::ui::Image* GetIconGlow() const { return iconGlow; }
    // Stops the glow's endless animations (when the mission is played).
    void StopGlow();

protected:
    void OnDestroy() override;

private:
    void ShowSelectionInfo(int motoPower);
    void Animate();
    void StopTweens();

    engine::tween::Tween iconTween_;
    engine::tween::Tween pulseTween_;
    engine::tween::Tween spinTween_;
};

} // namespace game
