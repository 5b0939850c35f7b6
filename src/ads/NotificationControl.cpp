/*
 * Replaces the pending reminders at start-up. Awake settles which component is the instance, Start
 * clears the old schedule, and a coroutine later turns the plan into pushes. Texts come from the
 * component's own lists or, for an empty list, from numbered localization keys.
 */
#include "ads/NotificationControl.h"

#include "ads/MyNotification.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Ombra_Library::NET::Noti {

namespace {

engine::Ref<NotificationControl>& TheInstance() {
    static engine::Ref<NotificationControl> instance;
    return instance;
}

// The last return only serves a value outside the enum.
const char* KeyPrefix(game::ReminderSlot slot) {
    switch (slot) {
    case game::ReminderSlot::Morning: return "Reminder_Morning_";
    case game::ReminderSlot::Noon: return "Reminder_Noon_";
    case game::ReminderSlot::Evening: return "Reminder_Evening_";
    }
    return "Reminder_";
}

} // namespace

NotificationControl* NotificationControl::Ins() { return TheInstance().get(); }

// Keys are probed in the fallback language and read in the current one, so the number of texts
// doesn't depend on the player's language. Numbering must start at 1 without gaps: with keys 1, 2
// and 4, the result holds two texts.
std::vector<std::string> NotificationControl::LocalizedTexts(game::ReminderSlot slot) {
    namespace Localization = engine::Localization;
    std::vector<std::string> texts;
    for (int i = 1;; ++i) {
        std::string key = KeyPrefix(slot) + std::to_string(i);
        if (!Localization::TryGet(key, Localization::kFallbackLanguage)) break;
        texts.push_back(Localization::Get(key));
    }
    return texts;
}

void NotificationControl::Awake() {
    if (Ins() && Ins() != this) {
        engine::Destroy(gameObject());
        return;
    }
    TheInstance() = this;
    if (!transform().parent()) engine::DontDestroyOnLoad(gameObject());
}

void NotificationControl::Start() {
    // A duplicate must not cancel or double the instance's schedule.
    if (Ins() != this) return;
    MyNotification::CreateChannel();
    MyNotification::CancelAll();
    StartCoroutine(IESchedulePlan());
}

engine::Co NotificationControl::IESchedulePlan() {
    // Real time: a start-up that pauses at once still plans.
    co_await engine::WaitForSecondsRealtime{kPlanDelaySeconds};
    SchedulePlan();
}

void NotificationControl::SchedulePlan() {
    // Indexed by the enum's value, so the order here must match ReminderSlot. Each slot's texts
    // are gathered once, before the loop.
    const std::vector<std::string> slots[] = {TextsOf(game::ReminderSlot::Morning), TextsOf(game::ReminderSlot::Noon),
                                              TextsOf(game::ReminderSlot::Evening)};
    for (const game::PlannedReminder& reminder : game::BuildReminderPlan(clock())) {
        const std::vector<std::string>& texts = slots[static_cast<int>(reminder.slot)];
        if (texts.empty()) {
            engine::Debug::LogWarning(
                engine::Debug::Format("notifications: no text for reminder \"", reminder.id, "\"; it is not scheduled"));
            continue;
        }
        // The empty check above guarantees at least one index to draw.
        const std::string& text = texts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))];
        MyNotification::SendPush(kTitle, text, reminder.fireAt, reminder.id);
    }
}

// A filled list replaces the localized texts entirely; the two are not merged.
std::vector<std::string> NotificationControl::TextsOf(game::ReminderSlot slot) const {
    const std::vector<std::string>& set = slot == game::ReminderSlot::Morning ? txt8h
                                          : slot == game::ReminderSlot::Noon  ? txt12h
                                                                              : txt20h;
    return set.empty() ? LocalizedTexts(slot) : set;
}

} // namespace Ombra_Library::NET::Noti
