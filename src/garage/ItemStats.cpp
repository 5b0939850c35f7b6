/*
 * Reads the index from the end of a record's id, and gives a record's first price and the text
 * name of an item type.
 */
#include "garage/ItemStats.h"

#include <charconv>

namespace game {

int IndexOfId(const std::string& id) {
    size_t space = id.rfind(' ');
    if (space == std::string::npos) return 0;
    int index = 0;
    const char* first = id.data() + space + 1;
    const char* last = id.data() + id.size();
    auto [end, error] = std::from_chars(first, last, index);
    // "Glove 12" gives 12. "Glove 12b" leaves a character unread and gives 0, as does a number too
    // large for int.
    if (error != std::errc{} || end != last) return 0;
    return index;
}

int ItemStats::GetIndex() const { return IndexOfId(id_); }

const BuyProperties* ItemStats::FirstBuyProperties() const {
    return AllBuyProperties.empty() ? nullptr : &AllBuyProperties.front();
}

std::string ItemTypeName(ItemStats::EType type) {
    switch (type) {
    case ItemStats::EType::Motor: return "Motor";
    case ItemStats::EType::Glove: return "Glove";
    case ItemStats::EType::Skin: return "Skin";
    case ItemStats::EType::Color: return "Color";
    }
    return {};
}

} // namespace game
