/*
 * Passes each call to the notification service, looked up afresh every time and skipped when there
 * is none.
 */
#include "ads/MyNotification.h"

#include "ads/ServiceTransports.h"
#include "engine/services/INotificationService.h"

namespace Ombra_Library::NET::Noti {

void MyNotification::CreateChannel() {
    if (auto* service = game::ServiceTransports::Notifications())
        service->CreateChannel({kChannelId, "Reminders", "Reminders to come back and ride"});
}

void MyNotification::CancelAll() {
    if (auto* service = game::ServiceTransports::Notifications()) service->CancelAll();
}

void MyNotification::SendPush(const std::string& title, const std::string& des, std::chrono::local_seconds date,
                              const std::string& callBack) {
    // The identifier comes first in the record. Three of its entries come from strings, so a wrong
    // order would still compile.
    if (auto* service = game::ServiceTransports::Notifications()) service->Schedule({callBack, title, des, date});
}

} // namespace Ombra_Library::NET::Noti
