#pragma once

namespace game {

// The checkpoint gates and the finish line of a career ride, registered under
// the template paths the run controller lays them from ("Prefabs/InGame/CheckPoint",
// "Prefabs/InGame/FinishLine"): posts beside the road edges, a lit banner over
// the road and a line across it. They are only looked at; nothing touches them.
struct GateTemplates {
    static constexpr const char* kCheckPoint = "Prefabs/InGame/CheckPoint";
    static constexpr const char* kFinishLine = "Prefabs/InGame/FinishLine";
    // Safe to call more than once.
    static void RegisterAll();
};

} // namespace game
