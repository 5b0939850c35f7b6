#include "persistence/UserInventory.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/StoredRange.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace game {

const char* CurrencyTypeName(CurrencyType type) {
    switch (type) {
    case CurrencyType::Gold: return "Gold";
    case CurrencyType::Diamond: return "Diamond";
    }
    return "";
}

std::string UserInventory::GetCurrencyId(CurrencyType currencyType) {
    switch (currencyType) {
    case CurrencyType::Gold: return "Player_TotalCash";
    case CurrencyType::Diamond: return "Player_TotalGem";
    }
    // Only a cast of a foreign number gets here; it is reported and the caller
    // then reads 0 and changes nothing, rather than ending the game.
    engine::Debug::LogError("Can't find id currency type " + std::to_string(static_cast<std::int32_t>(currencyType)));
    return {};
}

int UserInventory::GetCurrencyValue(CurrencyType currencyType) {
    std::string id = GetCurrencyId(currencyType);
    if (id.empty()) return 0;
    // Spending is checked against the balance, so a negative one is damage: it
    // reads (and is stored again) as 0, once warned about.
    const int stored = engine::PlayerPrefs::GetInt(id, 0);
    const int value = ClampStored(id, stored, {0, std::numeric_limits<int>::max()});
    if (value != stored) engine::PlayerPrefs::SetInt(id, value);
    return value;
}

void UserInventory::ChangeCurrency(CurrencyType currencyType, int value, bool raisedEvent) {
    std::string id = GetCurrencyId(currencyType);
    if (id.empty()) return;
    int old = GetCurrencyValue(currencyType);
    // Saturate instead of wrapping: a wrapped balance would turn a rich player broke.
    std::int64_t sum = static_cast<std::int64_t>(old) + value;
    sum = std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    engine::PlayerPrefs::SetInt(id, static_cast<int>(sum));
    if (raisedEvent && CurrencyChangedHandler.HasListeners()) CurrencyChangedHandler.Invoke(currencyType, old, value);
}

CurrencyType UserInventory::ConvertToCurrencyType(std::string_view id) {
    if (id == "Diamond") return CurrencyType::Diamond;
    return CurrencyType::Gold;
}

} // namespace game
