#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/Event.h"

namespace game {

enum class CurrencyType : std::int32_t { Gold = 0, Diamond = 1 };

const char* CurrencyTypeName(CurrencyType type);

// The two currencies, stored as plain integers on every change (no record to save).
struct UserInventory {
    // (currency, amount before the change, amount added); displays subscribe while they exist.
    static inline Event<CurrencyType, int, int> CurrencyChangedHandler;

    // "Player_TotalCash" for Gold, "Player_TotalGem" for Diamond. Any other value
    // logs the error "Can't find id currency type <n>" and gives the empty text.
    static std::string GetCurrencyId(CurrencyType currencyType);
    static int GetCurrencyValue(CurrencyType currencyType);
    static void ChangeCurrency(CurrencyType currencyType, int value, bool raisedEvent);
    // The currency whose name is `id`; Gold when none matches.
    static CurrencyType ConvertToCurrencyType(std::string_view id);
};

} // namespace game
