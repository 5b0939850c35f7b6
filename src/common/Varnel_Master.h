#pragma once
#include <functional>

#include "engine/ui/EventTrigger.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class CanvasGroup;
}

namespace game {

// Small UI helpers shared by every screen.
class Varnel_Master {
public:
    static void Show(engine::GameObject& obj);
    static void Hide(engine::GameObject& obj);
    // Fully visible, but neither catching touches nor interactive (a screen shown for looks only).
    static void InvCvg(engine::ui::CanvasGroup& group);
    // Adds `callback` to the trigger's entry for `eventType`, creating the entry when missing.
    static void AddEventTriggerListener(engine::ui::EventTrigger& trigger, engine::ui::EventTriggerType eventType,
                                        std::function<void(engine::ui::PointerEventData&)> callback);
};

} // namespace game
