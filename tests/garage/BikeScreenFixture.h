#pragma once
#include <string>

#include "catalogue/ResourcesWrapper.h"
#include "engine/ui/Button.h"
#include "garage/ButtonBuyMethod.h"
#include "garage/GarageFixture.h"
#include "garage/GarageManager.h"
#include "garage/ItemOption.h"
#include "garage/ListItemOptionManager.h"
#include "persistence/UserInventory.h"

// The real garage scene with the bike screen open, and the player's purse.
class BikeScreenFixture : public GarageFixture {
protected:
    void OpenBikeScreen(int gold = 0, int diamonds = 0) {
        if (gold) game::UserInventory::ChangeCurrency(game::CurrencyType::Gold, gold, false);
        if (diamonds) game::UserInventory::ChangeCurrency(game::CurrencyType::Diamond, diamonds, false);
        BuildGarage();
        Settle();
        garage->CallBack_OpenGarage();
        Settle();
        bikes = garage->garageManager;
    }
    game::ItemOption& Entry(const std::string& motorId) const {
        game::ItemOption* option = bikes->listItemOptionManager->OptionOf(motorId);
        EXPECT_NE(option, nullptr) << motorId;
        return *option;
    }
    // A tap on the bike's entry in the strip.
    void Select(const std::string& motorId) { bikes->listItemOptionManager->OnClickItem(Entry(motorId)); }
    // A press of the buy button, as a player's click reaches it.
    void PressBuy() { bikes->buttonBuyMethod->button->onClick.Invoke(); }

    // What the catalogue asks for the bike, in its one buy method's currency.
    static int Price(const std::string& motorId) {
        const game::MotorStats* stats = game::ResourcesWrapper::GetMotorStats(motorId);
        EXPECT_TRUE(stats && !stats->AllBuyProperties.empty()) << motorId;
        return stats && !stats->AllBuyProperties.empty() ? stats->AllBuyProperties[0].Cost : 0;
    }
    static int Gold() { return game::UserInventory::GetCurrencyValue(game::CurrencyType::Gold); }
    static int Diamonds() { return game::UserInventory::GetCurrencyValue(game::CurrencyType::Diamond); }

    game::GarageManager* bikes = nullptr;
};
