#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine::ui {

CanvasGroup::State CanvasGroup::Apply(const State& inherited) const {
    if (!enabled()) return inherited;
    if (ignoreParentGroups) return {alpha, interactable, blocksRaycasts};
    return {inherited.alpha * alpha, inherited.interactable && interactable, inherited.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::State CanvasGroup::EffectiveState(const GameObject& object) {
    // Every rule combines commutatively, so walking upwards gives the same result
    // as applying the groups from the top down.
    State s;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const auto* g = t->gameObject().GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        s.alpha *= g->alpha;
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        if (g->ignoreParentGroups) break;
    }
    return s;
}

} // namespace engine::ui
