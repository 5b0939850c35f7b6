#pragma once
#include <vector>

#include "catalogue/ItemStats.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

// One entry of a garage list: a bike card, a glove or skin tile or a colour
// swatch, with its lock (and price) while locked, the mark of the item in use
// and the selection frame of the entry last tapped.
class ItemOption : public engine::Component {
public:
    // The look of the entry for one kind of record: only the row of the
    // record's kind is shown. `pattern` lays a glove's or skin's pattern over its picture.
    struct ItemParent {
        ItemStats::EType Type = ItemStats::EType::Motor;
        engine::GameObject* Parent = nullptr;
        engine::ui::Image* Icon = nullptr;
        engine::ui::Image* pattern = nullptr;
    };

    engine::ui::Button* button = nullptr;
    Tern::TweenAnimation::TweenAnimationBase* showAnimation = nullptr;
    engine::GameObject* lock = nullptr;
    engine::GameObject* selectedObj = nullptr;
    engine::GameObject* inUseObj = nullptr;
    engine::ui::Text* nameTxt = nullptr;  // bike cards: the bike's name
    engine::ui::Text* rankTxt = nullptr;  // bike cards: the class letter
    engine::ui::Text* priceTxt = nullptr; // shown with the lock
    std::vector<ItemParent> itemParents;

    // Raised once per click, however often the entry is set up again.
    engine::ui::UiEvent<ItemOption&> OnClick;

    // Shows `record`; `paint` is the paint of the bike it is shown for (bike
    // cards and skins are drawn in it).
    void Initialized(ItemStats& record, const engine::Color& paint = engine::Color::White());
    // The lock (and the price) are hidden when `isEnable`.
    void ToggleUnlockItem(bool isEnable);
    void ToggleSelectedItem(bool isEnable);
    void ToggleInUse(bool isEnable);
    // The price under the lock: the record's first way to buy, with adverts watched so far.
    void SetPrice(int advertsWatched);

    ItemStats* itemStats() const { return itemStats_; }
    const ItemParent* currentParent() const { return current_; }

private:
    void ShowPicture(const ItemParent& row, const ItemStats& record, const engine::Color& paint) const;

    ItemStats* itemStats_ = nullptr;
    const ItemParent* current_ = nullptr;
    bool listening_ = false;
};

} // namespace game
