/*
 * Stateless helpers that switch objects on and off, make a CanvasGroup visible but untouchable,
 * and attach pointer callbacks to an EventTrigger.
 */
#include "common/Varnel_Master.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void Varnel_Master::Show(engine::GameObject& obj) { obj.SetActive(true); }

void Varnel_Master::Hide(engine::GameObject& obj) { obj.SetActive(false); }

void Varnel_Master::InvCvg(engine::ui::CanvasGroup& group) {
    // All three fields are written, so the result does not depend on whether the group was faded
    // out or interactive before.
    group.alpha = 1.f;
    group.interactable = false;
    group.blocksRaycasts = false;
}

void Varnel_Master::AddEventTriggerListener(engine::ui::EventTrigger& trigger, engine::ui::EventTriggerType eventType,
                                            std::function<void(engine::ui::PointerEventData&)> callback) {
    trigger.EntryFor(eventType).callback.AddListener(std::move(callback));
}

} // namespace game
