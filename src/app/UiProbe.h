#pragma once
#include <string>
#include <vector>

#include "app/ScriptProbe.h"
#include "engine/ui/UiSystem.h"

namespace engine {
class GameObject;
}

namespace app {

// Answers a script's questions from the current engine's objects and UI: finds
// objects by name, tells whether they are shown, and where a click would reach
// one (the UI's own hit test decides, as it does for the player).
class UiProbe : public ScriptProbe {
public:
    // The window in window pixels and its drawable in pixels (they differ on
    // high-density screens). With none set (a headless run) nothing can be pressed.
    void SetSurface(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    std::string ActiveScene() override;
    std::optional<Point> FindPressable(const std::string& name, std::string& why) override;
    bool IsShown(const std::string& name, std::string& why) override;
    std::optional<std::string> TextOf(const std::string& name, std::string& why) override;

private:
    // Active objects whose name (and the names of their nearest parents) match the path.
    static std::vector<engine::GameObject*> Find(const std::string& path);
    static bool Visible(const engine::GameObject& object);
    std::string WhyNotPressable(engine::GameObject& object, engine::Vector2& centre);
    // The names of what a player could press now, to say what was there instead.
    std::string PressableNow();
    std::string ShownScreens();

    engine::ui::UiSystem ui_;
    bool hasWindow_ = false;
    int windowWidth_ = 1280, windowHeight_ = 720, pixelWidth_ = 1280, pixelHeight_ = 720;
};

} // namespace app
