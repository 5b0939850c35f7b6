#pragma once
#include <ctime>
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

    // On the local calendar, so a daylight-saving change between the days moves no hour.
    void SetDay(int day, int hour = 12, int minute = 0, int second = 0) {
        std::time_t first = game::TimeWrapper::Clock::to_time_t(firstDay_);
        std::tm local{};
        localtime_r(&first, &local);
        local.tm_mday += day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        local.tm_isdst = -1;
        game::TimeWrapper::SetNowForTests(game::TimeWrapper::Clock::from_time_t(std::mktime(&local)));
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
