#pragma once
#include "engine/Component.h"

namespace game {

// A popup shown over a screen (the upgrade and customisation popups of the garage).
class ManagerPopup : public engine::Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace game
