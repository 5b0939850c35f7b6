#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace engine {
class MeshRenderer;
class Texture2D;
} // namespace engine

namespace game {

class MotorMover;

// The bike's gear readout: shows the motorbike's digital gear on its little
// display, in the day look at noon and the backlit look otherwise. The digit
// pictures are painted once by whoever builds the bike; a change of gear only
// swaps which one the display shows.
class BikeCockpit : public engine::Component {
public:
    MotorMover* motor = nullptr;
    engine::MeshRenderer* gearDisplay = nullptr;
    // One picture per gear reading (index 0 is neutral), for each look.
    std::vector<std::shared_ptr<engine::Texture2D>> dayDigits, nightDigits;

    int shownGear() const { return shownGear_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show(int gear);
    const std::vector<std::shared_ptr<engine::Texture2D>>* digits_ = nullptr;
    int shownGear_ = -1;
};

} // namespace game
