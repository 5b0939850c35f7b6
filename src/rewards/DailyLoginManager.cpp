#include "rewards/DailyLoginManager.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "catalogue/DailyLoginStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "persistence/UserDaily.h"

namespace game {

void DailyLoginManager::Initialized() {
    UserDaily::CheckLastLogin();
    dailyLoginStats_.assign(ResourcesWrapper::GetAllDailyLoginStats().begin(),
                            ResourcesWrapper::GetAllDailyLoginStats().end());
    std::stable_sort(dailyLoginStats_.begin(), dailyLoginStats_.end(),
                     [](const DailyLoginStats* a, const DailyLoginStats* b) { return a->Day() < b->Day(); });
    UpdateAllElement();
}

bool DailyLoginManager::CanClaim() {
    UpdateAllElement();
    return isShowBtnClaim;
}

// A day is claimable once the player has opened the game on that many dates and
// has not claimed it yet; the earliest such day is the one offered.
void DailyLoginManager::UpdateAllElement() {
    UserDaily::CheckLastLogin();
    const int loginDays = UserDaily::GetCurrentDay();
    if (!isShowBtnClaim) {
        for (const DailyLoginStats* day : dailyLoginStats_) {
            if (day && loginDays >= day->Day() && !UserDaily::IsClaim(day->Day())) {
                claimStats = day;
                isShowBtnClaim = true;
                break;
            }
        }
    }
    if (statusTxt) {
        statusTxt->SetText(isShowBtnClaim && claimStats
                               ? "DAY " + std::to_string(claimStats->Day()) + " REWARD IS WAITING"
                               : "NEXT REWARD TOMORROW");
    }
}

void DailyLoginManager::Show() {
    UpdateAllElement();
    PlayShow(*this, animation);
}

void DailyLoginManager::Hide() { PlayHide(*this, animation); }

} // namespace game
