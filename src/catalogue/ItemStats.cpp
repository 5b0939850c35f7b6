#include "catalogue/ItemStats.h"

#include <charconv>

#include "garage/RecordJson.h"

namespace game {

int IndexOfId(const std::string& id) {
    size_t space = id.rfind(' ');
    if (space == std::string::npos) return 0;
    int index = 0;
    const char* first = id.data() + space + 1;
    const char* last = id.data() + id.size();
    auto [end, error] = std::from_chars(first, last, index);
    if (error != std::errc{} || end != last) return 0;
    return index;
}

int ItemStats::GetIndex() const { return IndexOfId(id_); }

const BuyProperties* ItemStats::FirstBuyProperties() const {
    return AllBuyProperties.empty() ? nullptr : &AllBuyProperties.front();
}

void to_json(nlohmann::json& j, const ItemStats& value) {
    j = nlohmann::json{
        {"Type", static_cast<std::int32_t>(value.Type)},
        {"Icon", value.Icon},
        {"Skin", value.Skin},
        {"Color", record::ColorToJson(value.Color)},
        {"AllBuyProperties", value.AllBuyProperties},
    };
}

void from_json(const nlohmann::json& j, ItemStats& value) {
    record::ReadEnum(j, "Type", value.Type);
    record::Read(j, "Icon", value.Icon);
    record::Read(j, "Skin", value.Skin);
    record::ReadColor(j, "Color", value.Color);
    record::Read(j, "AllBuyProperties", value.AllBuyProperties);
}

} // namespace game
