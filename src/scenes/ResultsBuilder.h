#pragma once
#include "common/RideLinks.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace game {

class GameFinish;
class MissionManager;
class RaceResultElement;
class UIContinuePopup;

// Builds the two screens at the end of a ride with the UI toolkit and wires
// them: the results screen (score, level bar, cash breakdown, the triple-cash,
// next, retry and home buttons, the level-up and star-bonus popups and the
// native advert slot) and the continue offer (title, draining ring, diamond
// and advert buttons, no). Authored at 1920 x 1080 and scaled.
class ResultsBuilder {
public:
    explicit ResultsBuilder(const RideLinks& links, MissionManager* missionManager)
        : links_(links), missionManager_(missionManager) {}

    void Build();

    GameFinish* gameFinish = nullptr;
    UIContinuePopup* continuePopup = nullptr;

private:
    void BuildResults();
    void BuildHeader(engine::Transform& screen);
    void BuildLevel(engine::Transform& screen);
    void BuildBreakdown(engine::Transform& screen);
    RaceResultElement& BuildRow(engine::Transform& box, const char* name, const char* caption, float y);
    void BuildLeavingButtons(engine::Transform& screen);
    engine::ui::Button& BuildTripleButton(engine::Transform& parent, const char* name, engine::Vector2 position,
                                          engine::Vector2 size);
    void BuildLevelUpPopup(engine::Transform& root);
    void BuildBonusPopup(engine::Transform& root);
    void BuildContinueOffer();
    engine::GameObject& NotReadyOverlay(engine::GameObject& button, const char* caption);

    RideLinks links_;
    MissionManager* missionManager_;
};

} // namespace game
