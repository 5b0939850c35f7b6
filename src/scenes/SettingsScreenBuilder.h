#pragma once
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class ButtonAnimtion;
class GameSettingManager;
class ImageToggle;

// Builds the settings screen: a column of three tabs (controls, graphics,
// sound) beside a card that holds the open tab: a card per control scheme, a
// card per graphics level with what it draws, and the music and sound sliders.
// In the garage it is a screen under the top bar; in a ride it has a canvas of
// its own over the pause panel, with a back button to the panel.
class SettingsScreenBuilder {
public:
    static constexpr const char* kScreenName = "SettingsScreen";

    GameSettingManager& BuildGarage(engine::Transform& canvas);
    // `back` runs when the screen's own back button is pressed.
    GameSettingManager& BuildRide(std::function<void()> back);

private:
    void BuildContent(engine::Transform& area, bool tallToo);
    engine::GameObject& BuildTab(engine::Transform& column, int index, const char* name, const char* caption, bool tallToo);
    void BuildControls(engine::Transform& page);
    void BuildGraphics(engine::Transform& page);
    void BuildSound(engine::Transform& page);
    void BuildVolumeRow(engine::Transform& page, float y, const char* name, const char* caption, bool music);
    engine::GameObject& BuildPage(engine::Transform& card, const char* name, const char* heading, const char* hint);
    ButtonAnimtion& BuildChoice(engine::Transform& row, const std::string& name, const char* caption, const char* text,
                                float anchorX, engine::Vector2 size, engine::GameObject*& iconArea);

    GameSettingManager* screen_ = nullptr;
    bool tallToo_ = false; // laid out for tall phone screens as well
};

} // namespace game
