/*
 * Reads the number at the end of a record's name and picks the record's first way to buy.
 */
#include "catalogue/ItemStats.h"

#include <charconv>

namespace game {

int IndexOfId(const std::string& id) {
    size_t space = id.rfind(' ');
    if (space == std::string::npos) return 0;
    int index = 0;
    const char* first = id.data() + space + 1;
    const char* last = id.data() + id.size();
    auto [end, error] = std::from_chars(first, last, index);
    // The number must run to the end of the name: "Glove 2b" gives 0, and so does one too large
    // for an int.
    if (error != std::errc{} || end != last) return 0;
    return index;
}

int ItemStats::GetIndex() const { return IndexOfId(id_); }

const BuyProperties* ItemStats::FirstBuyProperties() const {
    return AllBuyProperties.empty() ? nullptr : &AllBuyProperties.front();
}

} // namespace game
