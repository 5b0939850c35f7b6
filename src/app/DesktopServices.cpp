#include "app/DesktopServices.h"

#include <cstdlib>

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

namespace app {

namespace services = platform::services;

namespace {
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

ServicesConfig ServicesConfig::FromEnvironment() {
    return {Environment("CLOSECALL_ANALYTICS_URL"), Environment("CLOSECALL_REMOTE_CONFIG_URL"),
            Environment("CLOSECALL_ATTRIBUTION")};
}

DesktopServices::DesktopServices(ServicesConfig config) : config_(std::move(config)) {}

DesktopServices::~DesktopServices() {
    game::ServiceTransports::Clear();
}

void DesktopServices::Start() {
    const auto folder = engine::DataFolder::Path();
    if (!services::CrashHandler::Install(folder, CLOSECALL_VERSION))
        engine::Debug::LogWarning("crash reports: the data folder's path is too long; crashes are not reported");
    if (!config_.analyticsUrl.empty() || !config_.remoteConfigUrl.empty())
        http_ = std::make_unique<services::CurlHttpClient>();

    crashReports_ = std::make_unique<services::CrashReports>(folder, http_.get(), config_.analyticsUrl);
    crashReports_->CollectAtStart();
    analytics_ = std::make_unique<services::AnalyticsSpool>(services::AnalyticsSpoolSettings{folder, config_.analyticsUrl},
                                                            http_.get());
    if (!config_.remoteConfigUrl.empty())
        remoteConfig_ = std::make_unique<services::HttpRemoteConfigSource>(*http_, config_.remoteConfigUrl);
    attribution_ = std::make_unique<services::LocalAttribution>(config_.attributionNetwork);
    notifications_ = std::make_unique<services::DesktopNotifications>(
        folder / services::DesktopNotifications::kPlanFileName,
        services::MakeNotificationDisplay(Ombra_Library::NET::Noti::NotificationControl::kTitle), engine::LocalTime::Now);

    game::ServiceTransports::SetHttp(http_.get());
    game::ServiceTransports::SetAnalytics(analytics_.get());
    game::ServiceTransports::SetRemoteConfig(remoteConfig_.get());
    game::ServiceTransports::SetAttribution(attribution_.get());
    game::ServiceTransports::SetNotifications(notifications_.get());

    // The reminders' object of the start-up; it keeps itself across scene loads.
    engine::CreateGameObject("NotificationControl").AddComponent<Ombra_Library::NET::Noti::NotificationControl>();
}

void DesktopServices::Update(bool inBackground) {
    if (http_) http_->Poll();
    attribution_->Poll();
    analytics_->Pump();
    notifications_->Update(inBackground);
    if (inBackground && !wasInBackground_) analytics_->Flush();   // the game may not come back
    wasInBackground_ = inBackground;
}

} // namespace app
