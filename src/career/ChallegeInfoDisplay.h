#pragma once
#include <vector>

#include "engine/Component.h"

namespace Tern::TweenAnimation {
class TweenAnimationBase;
}
namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
struct Sprite;
} // namespace engine::ui

namespace game {

class ChallegeInfo;
class MissionStats;
class MotorStats;

// The career's info panel: the bike in use, the selected mission's goal and
// rewards, and the road it is ridden on.
class ChallegeInfoDisplay : public engine::Component {
public:
    engine::ui::Text* nameMotorTxt = nullptr;
    engine::ui::Button* btnGarage = nullptr;
    engine::ui::Image* imgMotor = nullptr;
    MotorStats* motorStats = nullptr;
    MissionStats* missionStats = nullptr;
    engine::GameObject* infoRecommended = nullptr;            // the bike is under-powered for it
    std::vector<const engine::ui::Sprite*> locationSpr;       // per Location
    std::vector<const engine::ui::Sprite*> difficultyModeSpr; // per DifficultyMode
    std::vector<ChallegeInfo*> challegeInfos;                 // 0 the road, 1 the traffic
    engine::ui::Text* missionNameTxt = nullptr;
    engine::ui::Text* missionDesTxt = nullptr;
    engine::ui::Text* missionCashTxt = nullptr;
    engine::ui::Text* bonusDesTxt = nullptr;
    engine::ui::Text* bonusGemsTxt = nullptr;
    Tern::TweenAnimation::TweenAnimationBase* animationPopUp = nullptr;
    Tern::TweenAnimation::TweenAnimationBase* animationInfo = nullptr;
    std::vector<engine::GameObject*> barsCompleteBonus; // mark the star bonus as taken
    bool isAnim = false;

    void SetUpInfo(MotorStats* motor, MissionStats* mission);

private:
    void SetUpBike();
    void SetUpMission();
    void SetUpBonus();
    static void SetTag(ChallegeInfo* tag, const std::vector<const engine::ui::Sprite*>& sprites, int index, const char* name);
};

} // namespace game
