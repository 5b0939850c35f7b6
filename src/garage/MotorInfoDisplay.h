#pragma once
#include "engine/Component.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class MotorStats;
class StarGroup;

// The card of the bike on show: its picture in its paint, name, class letter,
// stars, and how far it has been upgraded over all four stats ("7/23" and a bar).
class MotorInfoDisplay : public engine::Component {
public:
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* nameTxt = nullptr;
    engine::ui::Text* rankTxt = nullptr;
    StarGroup* starGroup = nullptr;
    engine::ui::Text* countTxt = nullptr; // upgrade levels taken / levels there are
    engine::ui::Image* countFill = nullptr;

    void SetupInfo(const MotorStats* motorStats);
    const MotorStats* motorStats() const { return motorStats_; }

protected:
    // What a richer display adds once the card shows `motorStats()`.
    virtual void OnDisplay() {}

private:
    const MotorStats* motorStats_ = nullptr;
};

} // namespace game
