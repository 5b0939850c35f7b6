#pragma once
#include <string>
#include <vector>

#include "engine/SingleComponent.h"
#include "persistence/MotorProperties.h"

namespace game {

// The older bike list (set in the scene), looked up by position or by id.
class MotorManager : public engine::SingleComponent<MotorManager> {
public:
    std::vector<MotorProperties> motors;

    // Null for a position outside the list.
    MotorProperties* GetMotoByIndex(int index);
    // The older list always rides its first bike.
    int GetCurrentMotoDataIndex() const { return 0; }
    MotorProperties* GetMotoById(int uniqueId);
};

} // namespace game
