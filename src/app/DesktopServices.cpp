/*
 * Creates the outside services of one run, lends them to the game as raw pointers through
 * ServiceTransports, and keeps them going once per frame. Start sets up the transports, then the
 * service objects, then the reminders; StartTransports can also run alone, and then there are no
 * notifications. Update needs the transports to exist, and Drain repeats Update until the
 * analytics are sent or time is up.
 */
#include "app/DesktopServices.h"

#include <thread>

#include "ads/NetConfigsSO.h"
#include "ads/NotificationControl.h"
#include "ads/ServiceTransports.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/LocalTime.h"
#include "engine/Log.h"
#include "platform/services/AnalyticsSpool.h"
#include "platform/services/CrashHandler.h"
#include "platform/services/CrashReports.h"
#include "platform/services/CurlHttpClient.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/HttpRemoteConfigSource.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/NotificationDisplay.h"
#include "scenes/ServiceObjectsBuilder.h"

namespace app {

namespace services = platform::services;

DesktopServices::DesktopServices(ServicesConfig config) : config_(std::move(config)) {}

// The body of a destructor runs before the members are destroyed, so the lent pointers are
// withdrawn while the services behind them still exist.
DesktopServices::~DesktopServices() { game::ServiceTransports::Clear(); }

void DesktopServices::Start() {
    StartTransports();
    game::ServiceObjectsBuilder::Build();
    StartReminders();
}

void DesktopServices::StartTransports() {
    const auto folder = engine::DataFolder::Path();
    // The command line's address first, else the one the configuration asset ships with.
    const std::string remoteConfigUrl =
        config_.remoteConfigUrl.empty() ? Ombra_Library::NET::NetConfigsSO::Ins().remoteConfigUrl : config_.remoteConfigUrl;
    if (!services::CrashHandler::Install(folder, CLOSECALL_VERSION))
        engine::Debug::LogWarning("crash reports: the data folder's path is too long; crashes are not reported");
    // Without any address there is no HTTP client, and the services below are given a null
    // pointer. As the first of the service members it is destroyed last, after those that hold its
    // pointer.
    if (!config_.analyticsUrl.empty() || !remoteConfigUrl.empty()) http_ = std::make_unique<services::CurlHttpClient>();

    crashReports_ = std::make_unique<services::CrashReports>(folder, http_.get(), config_.analyticsUrl);
    crashReports_->CollectAtStart();
    analytics_ =
        std::make_unique<services::AnalyticsSpool>(services::AnalyticsSpoolSettings{folder, config_.analyticsUrl}, http_.get());
    // http_ cannot be null here: a remote configuration address is one of the two conditions that
    // create it.
    if (!remoteConfigUrl.empty()) remoteConfig_ = std::make_unique<services::HttpRemoteConfigSource>(*http_, remoteConfigUrl);
    attribution_ = std::make_unique<services::LocalAttribution>(config_.attributionNetwork);

    game::ServiceTransports::SetHttp(http_.get());
    game::ServiceTransports::SetAnalytics(analytics_.get());
    game::ServiceTransports::SetRemoteConfig(remoteConfig_.get());
    game::ServiceTransports::SetAttribution(attribution_.get());
}

void DesktopServices::StartReminders() {
    notifications_ = std::make_unique<services::DesktopNotifications>(
        engine::DataFolder::Path() / services::DesktopNotifications::kPlanFileName,
        services::MakeNotificationDisplay(Ombra_Library::NET::Noti::NotificationControl::kTitle), engine::LocalTime::Now);
    // Handed over before the reminders' object is created, so that the object finds the transport
    // already in place.
    game::ServiceTransports::SetNotifications(notifications_.get());
    // The reminders' object of the start-up; it keeps itself across scene loads.
    engine::CreateGameObject("NotificationControl").AddComponent<Ombra_Library::NET::Noti::NotificationControl>();
}

void DesktopServices::Update(bool inBackground) {
    if (http_) http_->Poll();
    attribution_->Poll();
    analytics_->Pump();
    if (notifications_) notifications_->Update(inBackground);
    // Flushes once, on the change from foreground to background, and not on each frame spent
    // there.
    if (inBackground && !wasInBackground_) analytics_->Flush(); // the game may not come back
    wasInBackground_ = inBackground;
}

// Returns at once when the analytics were never started or are not being delivered. Otherwise it
// works in rounds of about 5 ms, so a limit of 200 ms allows some 40 of them. The deadline is
// looked at between rounds, so the last one may run slightly past it.
void DesktopServices::Drain(std::chrono::milliseconds limit) {
    if (!analytics_ || !analytics_->delivering()) return;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while ((analytics_->unsentBytes() > 0 || analytics_->sending()) && std::chrono::steady_clock::now() < deadline) {
        Update(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace app
