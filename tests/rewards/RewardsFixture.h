#pragma once
#include <chrono>
#include <string>

#include "catalogue/DailyLoginStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "garage/GarageFixture.h"
#include "persistence/TimeWrapper.h"
#include "persistence/UserInventory.h"
#include "rewards/ReceivedReward.h"

// The real garage on a fresh store, with a calendar of our own: day 0 is the
// first launch, at noon; SetDay moves the clock to noon of a later date.
class RewardsFixture : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        firstDay_ = game::TimeWrapper::TodayAt(12);
    }

    void SetDay(int day, int hour = 12, int minute = 0, int second = 0) {
        using namespace std::chrono;
        game::TimeWrapper::SetNowForTests(firstDay_ + hours(24 * day + hour - 12) + minutes(minute) + seconds(second));
    }

    static int Gold() { return game::UserInventory::GetCurrencyValue(game::CurrencyType::Gold); }
    static int Diamonds() { return game::UserInventory::GetCurrencyValue(game::CurrencyType::Diamond); }
    static const game::DailyLoginStats& Record(int day) {
        for (const game::DailyLoginStats* stats : game::ResourcesWrapper::GetAllDailyLoginStats())
            if (stats->Day() == day) return *stats;
        ADD_FAILURE() << "no record for day " << day;
        return *game::ResourcesWrapper::GetAllDailyLoginStats().front();
    }
    static bool PanelShown() {
        const game::ReceivedReward* panel = game::ReceivedReward::Instance();
        return panel && panel->IsShown();
    }
    static std::string PanelText() {
        const game::ReceivedReward* panel = game::ReceivedReward::Instance();
        return panel && panel->valueTxt ? panel->valueTxt->text : std::string();
    }
    static void ClosePanel() {
        if (game::ReceivedReward* panel = game::ReceivedReward::Instance()) panel->HidePanel();
    }

    game::TimeWrapper::Time firstDay_;
};
