#pragma once
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class ChallegeManager;
class ChooseGameModeManager;
class DailyLoginManager;
class DragScreen;
class GameSettingManager;
class GarageManager;
class HomeGarageManager;
class MainGarageManager;
class MotorCustomizePopup;
class MotorInfoDisplay;
class ShopManager;
class TopBar;

// Builds the garage's interface on one canvas: the drag area over the scene,
// the seven screens (home, bike (BikeScreenBuilder), game modes
// (GameModeScreenBuilder), career, daily rewards, shop, settings
// (SettingsScreenBuilder)), the customisation popup (GaragePopupsBuilder) and
// the top bar, each laid out for landscape screens and for tall phone screens,
// with every button bound to the garage root (found when the button is
// pressed: the root comes last in the scene).
class GarageScreensBuilder {
public:
    // The entries of the garage's lists (once per process).
    static void RegisterTemplates();
    void Build();

    DragScreen* dragScreen = nullptr;
    TopBar* topBar = nullptr;
    engine::GameObject* levelText = nullptr;
    HomeGarageManager* home = nullptr;
    GarageManager* bikes = nullptr;
    MotorCustomizePopup* customizePopup = nullptr;
    ChooseGameModeManager* gameModes = nullptr;
    ChallegeManager* career = nullptr;
    DailyLoginManager* daily = nullptr;
    ShopManager* shop = nullptr;
    GameSettingManager* settings = nullptr;

private:
    void BuildDragArea(engine::Transform& canvas);
    void BuildHome(engine::Transform& canvas);
    void BuildBikes(engine::Transform& canvas);
    void BuildCareer(engine::Transform& canvas);
    void BuildDaily(engine::Transform& canvas);
    void BuildShop(engine::Transform& canvas);
    void BuildTopBar(engine::Transform& canvas);
    MotorInfoDisplay& BuildBikeInfo(engine::Transform& screen, engine::Vector2 wideAnchor, engine::Vector2 widePivot,
                                    engine::Vector2 widePosition, engine::Vector2 tallPosition);
};

} // namespace game
