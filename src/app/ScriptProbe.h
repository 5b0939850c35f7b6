#pragma once
#include <optional>
#include <string>

namespace app {

// What a script's presses and expectations ask of the running game. Each
// answer that is not what the script wanted says in `why` what was there instead.
class ScriptProbe {
public:
    struct Point {
        int x = 0, y = 0; // window pixels from the top left
    };

    virtual ~ScriptProbe() = default;
    virtual std::string ActiveScene() = 0;
    // The centre of the active, visible, interactable UI object named `name`
    // (or a path ending in it, "HomeScreen/PlayButton"), where a click reaches it.
    virtual std::optional<Point> FindPressable(const std::string& name, std::string& why) = 0;
    // Whether an object of that name is active and not faded out.
    virtual bool IsShown(const std::string& name, std::string& why) = 0;
    // The current text of the text widget named `name` (or the first one inside it).
    virtual std::optional<std::string> TextOf(const std::string& name, std::string& why) = 0;
};

} // namespace app
