#pragma once

namespace game {

class ManagerUI;

// One row of the garage's screen table: where back leads from a screen, and
// what the top bar and the 3D garage do while it is shown.
struct UIManagerHandle {
    ManagerUI* CurrentManager = nullptr;
    ManagerUI* BackToManager = nullptr;
    bool ShowBackButton = false; // the top bar shows back instead of settings
    bool ShowGarage = true;      // the garage camera draws the showroom behind the screen
};

} // namespace game
