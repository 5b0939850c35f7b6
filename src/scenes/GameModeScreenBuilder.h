#pragma once
#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class ChooseElement;
class ChooseGameModeManager;
struct ModeCard;

// Builds the garage's game mode screen: one card per mode (career, endless,
// time trial, free ride) in a row on a wide screen and two by two on a tall
// one. A card shows the mode's colour band and icon, its name and what it
// asks of the rider, and at its foot the career's progress or the mode's best
// score; a locked card is dimmed and its foot shows the level it opens at,
// with a bar of how far the player's level has come.
class GameModeScreenBuilder {
public:
    // On the garage's canvas; the screen is built inactive (the garage shows it).
    ChooseGameModeManager& Build(engine::Transform& canvas);

private:
    ChooseElement& BuildCard(engine::Transform& screen, const ModeCard& mode, engine::Vector2 widePosition,
                             engine::Vector2 tallPosition);
    void BuildBand(engine::Transform& card, const ModeCard& mode);
    void BuildStat(engine::Transform& card, ChooseElement& element);
    void BuildLock(engine::Transform& card, ChooseElement& element);

    ChooseGameModeManager* modes_ = nullptr;
};

} // namespace game
