#pragma once
#include "engine/Component.h"

namespace engine::ui {

// Fades and locks a whole subtree. Values combine down the hierarchy: alpha
// multiplies, interactable and blocksRaycasts are and-ed, up to and including
// the first group that ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct State {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // Combines this group (when enabled) into the state inherited from above.
    State Apply(const State& inherited) const;
    // The combined state of every enabled group on `object` and its ancestors.
    static State EffectiveState(const GameObject& object);
};

} // namespace engine::ui
