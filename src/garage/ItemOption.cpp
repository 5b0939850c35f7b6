/*
 * Fills one list entry from a catalogue record and switches its lock, frame, mark and price.
 * Initialized picks the row made for the record's kind, and ShowPicture then tints its picture and
 * lays the pattern over it. An entry can be set up again with another record, so what the former
 * one showed is replaced or hidden. SetPrice reads the stored record and therefore needs
 * Initialized first.
 */
#include "garage/ItemOption.h"

#include "catalogue/CatalogueIcons.h"
#include "catalogue/ItemLook.h"
#include "catalogue/MotorStats.h"
#include "engine/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
using Kind = ItemStats::EType;

// A black swatch would vanish into the dark tiles: it is drawn dark grey.
engine::Color SwatchColor(const engine::Color& c) {
    return c == engine::Color::Black() ? engine::Color::FromBytes(48, 48, 48) : c;
}

engine::Color Times(const engine::Color& a, const engine::Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
} // namespace

void ItemOption::Initialized(ItemStats& record, const engine::Color& paint) {
    itemStats_ = &record;
    if (button && !listening_) {
        // Guards against a second listener when the entry is reused, which would raise OnClick
        // twice for one tap.
        listening_ = true;
        button->onClick.AddListener([this] { OnClick.Invoke(*this); });
    }
    current_ = nullptr;
    for (const ItemParent& row : itemParents) {
        const bool mine = row.Type == record.Type;
        if (row.Parent) row.Parent->SetActive(mine);
        if (!mine) continue;
        // Points into itemParents, so that list must not be resized while current_ is in use.
        current_ = &row;
        ShowPicture(row, record, paint);
    }
    if (const auto* bike = dynamic_cast<const MotorStats*>(&record)) {
        if (nameTxt) nameTxt->SetText(bike->newName);
        if (rankTxt) rankTxt->SetText(MotoRankName(bike->rank));
    }
}

void ItemOption::ShowPicture(const ItemParent& row, const ItemStats& record, const engine::Color& paint) const {
    if (!row.Icon) return;
    if (record.Type == Kind::Color) {
        row.Icon->color = SwatchColor(record.Color);
        // A swatch has no pattern, and the row may still show one from before.
        if (row.pattern) row.pattern->gameObject().SetActive(false);
        return;
    }
    row.Icon->gameObject().SetActive(!record.Icon.empty());
    if (record.Icon.empty()) return;
    row.Icon->sprite = CatalogueIcons::Sprite(record.Icon);
    // Bikes in their paint; gloves in their own colours; skins over the bike's paint.
    const ItemLook* look = record.Type == Kind::Motor ? nullptr : ItemLook::Find(record.Type, record.Skin);
    const bool glove = record.Type == Kind::Glove;
    const engine::Color base = look ? look->base : engine::Color::White();
    // The tint is a product per channel: paint (1, 0.5, 0) over a base of 0.5 grey gives (0.5,
    // 0.25, 0), and a white base leaves the paint unchanged.
    row.Icon->color = record.Type == Kind::Motor ? paint : glove ? base : Times(paint, base);
    if (!row.pattern) return;
    const std::string overlay = look ? look->OverlaySprite(record.Type) : std::string();
    row.pattern->gameObject().SetActive(!overlay.empty());
    if (overlay.empty()) return;
    row.pattern->SetSprite(overlay);
    // look cannot be null here, because without a look the overlay is empty and the method has
    // already returned.
    row.pattern->color = glove ? look->accent : Times(paint, look->accent);
}

void ItemOption::ToggleUnlockItem(bool isEnable) {
    if (lock) lock->SetActive(!isEnable);
    if (priceTxt) priceTxt->gameObject().SetActive(!isEnable);
}

void ItemOption::ToggleSelectedItem(bool isEnable) {
    if (selectedObj) selectedObj->SetActive(isEnable);
}

void ItemOption::ToggleInUse(bool isEnable) {
    if (inUseObj) inUseObj->SetActive(isEnable);
}

void ItemOption::SetPrice(int advertsWatched) {
    const BuyProperties* price = itemStats_ ? itemStats_->FirstBuyProperties() : nullptr;
    // Without a record or a way to buy, the old text stays.
    if (!priceTxt || !price) return;
    switch (price->BuyMethod) {
    case BuyMethod::CASH:
    case BuyMethod::DIAMOND:
        priceTxt->inlineSprites = {price->BuyMethod == BuyMethod::CASH ? "cash" : "diamond"};
        // sprite=0 refers to the single inline sprite set above; a cost of 12500 reads 12,500.
        priceTxt->SetText(engine::text::Format("<sprite=0> {0:#,##0}", price->Cost));
        break;
    // After one of three adverts the text is "AD 1/3".
    case BuyMethod::REWARD_ADS: priceTxt->SetText(engine::text::Format("AD {0}/{1}", advertsWatched, price->Cost)); break;
    }
}

} // namespace game
