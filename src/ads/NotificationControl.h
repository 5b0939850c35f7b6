#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ads/ReminderPlan.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/LocalTime.h"

namespace Ombra_Library::NET::Noti {

// Brings players back: at every start it replaces the scheduled reminders with
// a fresh plan for the next two months (see BuildReminderPlan), each with a
// text drawn at random from its slot's texts. Lives on the start-up object and
// survives scene changes; the first one is the instance, a later one removes
// itself.
class NotificationControl : public engine::Component {
public:
    static constexpr float kPlanDelaySeconds = 2.f;
    static constexpr const char* kTitle = "Close Call";

    // Null until the first one wakes, and again once it is gone.
    static NotificationControl* Ins();

    // Morning, noon and evening texts. Left empty, they come from the text table
    // in the language current when the plan is made ("Reminder_Morning_1", ...).
    std::vector<std::string> txt8h, txt12h, txt20h;
    // The device's local time (tests pin the day).
    std::function<std::chrono::local_seconds()> clock = engine::LocalTime::Now;

    // Every text of the slot in the current language, in key order.
    static std::vector<std::string> LocalizedTexts(game::ReminderSlot slot);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Co IESchedulePlan();
    void SchedulePlan();
    std::vector<std::string> TextsOf(game::ReminderSlot slot) const;
};

} // namespace Ombra_Library::NET::Noti
