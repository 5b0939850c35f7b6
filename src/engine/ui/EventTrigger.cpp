#include "engine/ui/EventTrigger.h"

namespace engine::ui {

EventTrigger::Entry& EventTrigger::EntryFor(EventTriggerType type) {
    for (Entry& e : triggers)
        if (e.eventID == type) return e;
    Entry& e = triggers.emplace_back();
    e.eventID = type;
    return e;
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    // By index: a callback may add entries to this trigger.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(e);
}

} // namespace engine::ui
