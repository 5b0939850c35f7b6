#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/BuyProperties.h"
#include "common/CatalogueKinds.h"
#include "common/RecordFields.h"
#include "engine/Math.h"

namespace game {

// One customisation item of the catalogue, and the base of the bike record.
// Records are authored JSON under resources/Stats/<kind>/; the identifier is
// the record's asset name ("Glove 1"), set by the loader, not by the file.
class ItemStats {
public:
    // Kind names double as catalogue folder names and as player-data keys.
    using EType = ItemType;

    virtual ~ItemStats() = default;

    EType Type = EType::Motor;
    std::string Icon; // picture resource; empty hides the picture
    std::string Skin; // texture resource for gloves (hands) and skins (bike body)
    engine::Color Color = engine::Color::White();
    std::vector<BuyProperties> AllBuyProperties;

    static constexpr auto Fields() {
        return record::AuthoredFields(record::Field("Type", &ItemStats::Type), record::Field("Icon", &ItemStats::Icon),
                                      record::Field("Skin", &ItemStats::Skin), record::Field("Color", &ItemStats::Color),
                                      record::Field("AllBuyProperties", &ItemStats::AllBuyProperties));
    }

    const std::string& GetId() const { return id_; }
    // The whole number after the last space of the identifier ("Motor 12" -> 12).
    int GetIndex() const;

    void SetId(std::string id) { id_ = std::move(id); }

    // The first way to buy, which is the one the garage offers; null when the
    // record lists none (it can then never be locked).
    const BuyProperties* FirstBuyProperties() const;

private:
    std::string id_;
};

// The index of an identifier of the form "<kind> <number>"; 0 when there is none.
int IndexOfId(const std::string& id);

} // namespace game
