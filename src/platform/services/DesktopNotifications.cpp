/*
 * Keeps the planned reminders in memory, mirrors them to a JSON file and handles each once when
 * the clock reaches its time. The constructor loads the last plan; CreateChannel, CancelAll and
 * Schedule change only memory and set dirty_, and the next Update writes the file, polls the
 * display and looks for due entries. plan_ and handled_ run in parallel, so whatever adds to or
 * removes from one must do the same to the other. A handled entry stays in the plan until it is
 * cancelled or replaced.
 */
#include "platform/services/DesktopNotifications.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/LocalTime.h"
#include "engine/Log.h"

namespace platform::services {

using engine::Debug::Format;
namespace fs = std::filesystem;

namespace {

// "2024-06-11T08:00:00" back to a local time; nothing unless exactly that form.
std::optional<std::chrono::local_seconds> ParseLocal(const std::string& text) {
    using namespace std::chrono;
    int y = 0;
    unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // Length alone would let "2024-06-11T8:00:00x" through, which also has 19 characters. There
    // the trailing %c matches too, sscanf returns 7 instead of 6, and the text is refused.
    if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    year_month_day date{year{y}, month{mo}, day{d}};
    // The date check refuses days the calendar lacks, such as 2024-02-30.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

} // namespace

DesktopNotifications::DesktopNotifications(fs::path planFile, std::unique_ptr<NotificationDisplay> display, LocalClock clock)
    : planFile_(std::move(planFile)), display_(std::move(display)), clock_(std::move(clock)) {
    // Loading comes last because it uses planFile_ and clock_.
    LoadPlan();
}

void DesktopNotifications::CreateChannel(const engine::services::NotificationChannel& channel) {
    // LoadPlan does not read the channel back, so it has to be created again in each run.
    channel_ = channel;
    dirty_ = true;
}

void DesktopNotifications::CancelAll() {
    // This empties the plan only; a reminder already handed to the display is not withdrawn.
    plan_.clear();
    handled_.clear();
    dirty_ = true;
}

void DesktopNotifications::Schedule(const engine::services::ScheduledNotification& notification) {
    // A notification scheduled under an id already planned replaces it, as the phone's does.
    for (size_t i = 0; i < plan_.size(); ++i) {
        if (plan_[i].id != notification.id) continue;
        plan_.erase(plan_.begin() + static_cast<std::ptrdiff_t>(i));
        handled_.erase(handled_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    plan_.push_back(notification);
    // A time already reached counts as handled, so it is saved but not shown. At 08:00:00 a
    // reminder for 08:00:00 is handled, one for 08:00:01 still waits.
    handled_.push_back(notification.fireAt <= clock_());
    dirty_ = true;
}

void DesktopNotifications::Update(bool inBackground) {
    // However many changes a frame made, they cost one write.
    if (dirty_) WritePlan();
    if (display_) display_->Poll();
    const std::chrono::local_seconds now = clock_();
    for (size_t i = 0; i < plan_.size(); ++i) {
        if (handled_[i] || plan_[i].fireAt > now) continue;
        // Marked before it is shown or logged, so an entry is dealt with once whatever the display
        // does with it.
        handled_[i] = true;
        if (inBackground && display_) display_->Show(plan_[i].title, plan_[i].text);
        else
            engine::Debug::Log(
                Format("notifications: reminder \"", plan_[i].id, "\" fell due while the game was in front; not shown"));
    }
}

void DesktopNotifications::LoadPlan() {
    std::ifstream in(planFile_, std::ios::binary);
    // No file, as on a first run, means an empty plan and no warning.
    if (!in) return;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto plan = ReadPlan(bytes);
    if (!plan) {
        engine::Debug::LogWarning(Format("notifications: ", planFile_.string(), " is not a plan; it is replaced"));
        // The plan stays empty and dirty_ unset, so the bad file remains until the next change
        // writes over it.
        return;
    }
    plan_ = std::move(*plan);
    // What fell due while the game was not running is past: nothing here shows it now.
    const auto now = clock_();
    for (const auto& n : plan_) handled_.push_back(n.fireAt <= now);
}

void DesktopNotifications::WritePlan() {
    // Cleared before the attempt, so a failed write is not repeated every frame; the next change
    // tries again.
    dirty_ = false;
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& n : plan_) {
        entries.push_back({{"id", n.id}, {"title", n.title}, {"text", n.text}, {"time", engine::LocalTime::Format(n.fireAt)}});
    }
    nlohmann::json plan = {{"channel", {{"id", channel_.id}, {"name", channel_.name}, {"description", channel_.description}}},
                           {"notifications", std::move(entries)}};
    const fs::path aside = planFile_.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        // With the replace handler, bytes that are not UTF-8 become a replacement character
        // instead of making dump throw.
        out << plan.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        if (!out) {
            engine::Debug::LogWarning(Format("notifications: cannot write ", aside.string()));
            return;
        }
    }
    std::error_code ec;
    fs::rename(aside, planFile_, ec);
    if (ec) engine::Debug::LogWarning(Format("notifications: cannot write ", planFile_.string(), ": ", ec.message()));
}

std::optional<std::vector<engine::services::ScheduledNotification>> DesktopNotifications::ReadPlan(std::string_view bytes) {
    // Without exceptions a failed parse yields a discarded value, which is not an object and so
    // fails the next check.
    nlohmann::json plan = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (!plan.is_object()) return std::nullopt;
    auto list = plan.find("notifications");
    if (list == plan.end() || !list->is_array()) return std::nullopt;
    std::vector<engine::services::ScheduledNotification> out;
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        auto text = [&](const char* key) -> std::optional<std::string> {
            auto it = entry.find(key);
            if (it == entry.end() || !it->is_string()) return std::nullopt;
            return it->get<std::string>();
        };
        auto id = text("id"), title = text("title"), body = text("text"), time = text("time");
        std::optional<std::chrono::local_seconds> at = time ? ParseLocal(*time) : std::nullopt;
        // An entry lacking any of the four texts, or with an unreadable time, is left out while
        // the others are kept.
        if (id && title && body && at) out.push_back({*id, *title, *body, *at});
    }
    return out;
}

} // namespace platform::services
